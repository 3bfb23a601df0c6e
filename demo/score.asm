; The chip's octaves begin at C sharp, and its key codes skip every fourth number.
OCTAVE  macro number, do, re, mi, fa, sol, la, si
do      equ number * 16 - 2
re      equ number * 16 + 1
mi      equ number * 16 + 4
fa      equ number * 16 + 5
sol     equ number * 16 + 8
la      equ number * 16 + 10
si      equ number * 16 + 13
        endm

        OCTAVE 1, C1, D1, E1, F1, G1, A1, B1
        OCTAVE 2, C2, D2, E2, F2, G2, A2, B2
        OCTAVE 3, C3, D3, E3, F3, G3, A3, B3
        OCTAVE 4, C4, D4, E4, F4, G4, A4, B4
        OCTAVE 5, C5, D5, E5, F5, G5, A5, B5
        OCTAVE 6, C6, D6, E6, F6, G6, A6, B6

; Lengths, at 120 quarter notes a minute. L4D is a dotted quarter.
L16     equ 12
L8      equ 24
L8D     equ 36
L4      equ 48
L4D     equ 72
L2      equ 96
L2D     equ 144
L1      equ 192

VOICE   macro address
        db USE_VOICE
        dw address
        endm

JUMP    macro address
        db GO_TO
        dw address
        endm

; A track for each channel.
Pieces: dw Melody, MelodyEcho, Bells, BassLine, UpperStrings, LowerStrings, Drums, Cymbals
        dw FanfareTop, FanfareMiddle, FanfareBells, FanfareBass, Tacet, Tacet, Tacet, Tacet
        dw Tuning, Tacet, Tacet, Tacet, Tacet, Tacet, Tacet, Tacet
PIECE_COUNT equ ($ - Pieces) / (2 * CHANNELS)
        dw Tacet, Tacet, Tacet, Tacet, Tacet, Tacet, Tacet, Tacet

Tacet:  db FINISH

; ---- $80 First Light: sixteen bars, round and round ----
;
;       F  G  Em Am | F  G  C  C | Dm G  Em Am | Dm Em F  G

MelodyEcho:
        VOICE Echo
        db REST,L8D
        JUMP Tune
Melody: VOICE Lead
Tune:   db A4,L4,  C5,L8,  F5,L4D, E5,L8,  C5,L8
        db D5,L4D, B4,L8,  G4,L4,  A4,L8,  B4,L8
        db E5,L4,  B4,L8,  G5,L4D, E5,L8,  D5,L8
        db C5,L4D, B4,L8,  A4,L4D, REST,L8
        db A4,L4,  C5,L8,  F5,L4D, G5,L8,  A5,L8
        db G5,L4D, F5,L8,  D5,L4,  B4,L8,  D5,L8
        db E5,L4D, D5,L8,  C5,L2
        db REST,L2, G4,L8, C5,L8,  D5,L8,  E5,L8

        db F5,L4D, E5,L8,  D5,L4,  A4,L4
        db B4,L4,  D5,L4,  G5,L4D, F5,L8
        db E5,L4D, D5,L8,  B4,L4,  G5,L4
        db E5,L2D, C5,L8,  E5,L8
        db F5,L4,  A5,L4,  F5,L4,  D5,L4
        db G5,L4,  B5,L4,  G5,L4,  E5,L4
        db A5,L4D, G5,L8,  F5,L4,  E5,L4
        db D5,L2D, REST,L4
        JUMP Tune

; A bar of a chord, broken upward and back.
RIPPLE  macro n1, n2, n3, n4
        rept 2
        db n1,L16, n2,L16, n3,L16, n4,L16, n3,L16, n2,L16, n3,L8
        endm
        endm

Bells:  VOICE Bell
        RIPPLE F4, A4, C5, E5
        RIPPLE G4, B4, D5, G5
        RIPPLE E4, G4, B4, D5
        RIPPLE E4, A4, C5, E5
        RIPPLE F4, A4, C5, F5
        RIPPLE G4, B4, D5, G5
        RIPPLE E4, G4, C5, E5
        RIPPLE G4, C5, E5, G5

        RIPPLE D4, F4, A4, D5
        RIPPLE D4, G4, B4, D5
        RIPPLE E4, G4, B4, E5
        RIPPLE E4, A4, C5, E5
        RIPPLE F4, A4, D5, F5
        RIPPLE G4, B4, E5, G5
        RIPPLE A4, C5, F5, A5
        RIPPLE G4, B4, D5, G5
        JUMP Bells

WALK    macro root, fifth, top
        db root,L4D, root,L8, fifth,L4, top,L8, fifth,L8
        endm

BassLine:
        VOICE Bass
        WALK F2, C3, F3
        WALK G2, D3, G3
        WALK E2, B2, E3
        WALK A2, E3, A3
        WALK F2, C3, F3
        WALK G2, D3, G3
        WALK C2, G2, C3
        db C3,L4D, C3,L8, G2,L4, E2,L4

        WALK D2, A2, D3
        WALK G2, D3, G3
        WALK E2, B2, E3
        WALK A2, E3, A3
        WALK D2, A2, D3
        WALK E2, B2, E3
        WALK F2, C3, F3
        db G2,L4D, G2,L8, D3,L4, G2,L4
        JUMP BassLine

UpperStrings:
        VOICE RightStrings
        irp note, C4, D4, D4, E4,  F4, D4, E4, E4,  F4, D4, E4, E4,  F4, G4, F4, D4
        db note,L1
        endm
        JUMP UpperStrings

LowerStrings:
        VOICE LeftStrings
        irp note, A3, B3, G3, C4,  A3, B3, G3, C4,  A3, B3, G3, C4,  A3, B3, C4, B3
        db note,L1
        endm
        JUMP LowerStrings

Drums:  VOICE Drum
        db A1,L4D, A1,L8, A1,L2
        JUMP Drums

Cymbals:
        VOICE HiHat
        db REST,L8, C4,L4, C4,L4, C4,L4, C4,L16, C4,L16
        JUMP Cymbals

; ---- $81 Well Done: a fanfare ----

FanfareTop:
        VOICE Lead
        db G4,L16, C5,L16, E5,L8, G5,L8, E5,L8,  A5,L8D, F5,L16, B5,L8D, G5,L16,  C6,L2D, FINISH
FanfareMiddle:
        VOICE Horn
        db E4,L16, G4,L16, C5,L8, E5,L8, C5,L8,  F5,L8D, C5,L16, D5,L8D, B4,L16,  E5,L2D, FINISH
FanfareBells:
        VOICE Bell
        db REST,L1, C5,L16, E5,L16, G5,L16, C6,L16, E6,L16, G6,L2, FINISH
FanfareBass:
        VOICE Bass
        db C3,L4, G2,L4, F2,L4, G2,L4, C2,L2D, FINISH

; ---- $82 Tuning Fork: C, E, G and a long A of 440 Hz ----

Tuning: VOICE Fork
        db C4,L4, E4,L4, G4,L4, A4,L1, FINISH
