; Every voice is two pairs of a modulator and a carrier, side by side. The columns are the chip's operators M1, M2, C1
; and C2; the rows are detune and multiple, total level, attack, first decay, second decay, and the level between the
; two with the release.

LEFT    equ $40
RIGHT   equ $80
CENTRE  equ LEFT + RIGHT

PAIRS   macro speakers, feedback
        db speakers + feedback * 8 + 4
        endm

; A soft reed whose two halves beat slowly against each other.
REED    macro speakers, level
        PAIRS speakers, 5
        db $31, $72, $31, $71
        db 30, 38, level, level + 4
        db 22, 20, 20, 18
        db 6, 8, 4, 4
        db 0, 1, 2, 2
        db $17, $27, $18, $18
        endm

STRINGS macro speakers
        PAIRS speakers, 6
        db $31, $71, $31, $71
        db 33, 31, 32, 32
        db 14, 14, 11, 11
        db 0, 0, 0, 0
        db 0, 0, 0, 0
        db $05, $05, $07, $07
        endm

Lead:           REED CENTRE, 16
Echo:           REED RIGHT, 30
Horn:           REED LEFT, 22
LeftStrings:    STRINGS LEFT
RightStrings:   STRINGS RIGHT

Bell:   PAIRS LEFT, 0
        db $07, $31, $01, $71
        db 46, 36, 27, 27
        db 31, 31, 31, 31
        db 16, 10, 12, 10
        db 8, 6, 8, 6
        db $87, $47, $57, $47

Bass:   PAIRS CENTRE, 4
        db $01, $03, $01, $01
        db 24, 36, 17, 22
        db 31, 31, 31, 31
        db 12, 16, 7, 9
        db 4, 6, 4, 4
        db $38, $88, $29, $39

Drum:   PAIRS CENTRE, 6
        db $02, $01, $01, $01
        db 20, 30, 16, 20
        db 31, 31, 31, 31
        db 25, 22, 17, 16
        db 0, 0, 0, 0
        db $FF, $FF, $FB, $FB

; Full feedback turns the first modulator into noise.
HiHat:  PAIRS CENTRE, 7
        db $0F, $01, $0D, $01
        db 0, 127, 31, 127
        db 31, 31, 31, 31
        db 0, 0, 17, 0
        db 0, 0, 0, 0
        db $01, $FF, $FB, $FF

; One carrier alone: a sine wave.
Fork:   PAIRS CENTRE, 0
        db $01, $01, $01, $01
        db 127, 127, 127, 10
        db 31, 31, 31, 24
        db 0, 0, 0, 0
        db 0, 0, 0, 0
        db $0F, $0F, $0F, $0B
