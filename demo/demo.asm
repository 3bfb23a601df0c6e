; A sound program for the CUEBRICK board: a Z80 at 4 MHz, a YM2151 at 3.58 MHz and a command latch that interrupts.
; It plays a track on each of the chip's eight channels, and takes its beat from timer A.

RAM             equ $8000
STACK_TOP       equ $8800
LATCH           equ $A000
OPM_ADDRESS     equ $C000
OPM_DATA        equ $C001               ; reads as the status

OPM_KEY         equ $08
OPM_TIMER_A     equ $10
OPM_TIMER_A_LOW equ $11
OPM_TIMERS      equ $14
OPM_CONNECTION  equ $20                 ; this and the following: plus the channel
OPM_KEY_CODE    equ $28
OPM_OPERATORS   equ $40                 ; six groups of four operators, eight registers apart

ALL_OPERATORS   equ $78
RUN_TIMER_A     equ $15                 ; run, raise the flag, and clear it now
TIMER_A_COUNT   equ 1024 - 583          ; 96 ticks a second

CHANNELS        equ 8
FIRST_COMMAND   equ $80                 ; any command that names no piece is a stop
KEY_GAP         equ 3                   ; a note is let go so many ticks before the next

; A track is a row of events. One below $80 is a key code, and is followed by its length in ticks.
REST            equ $80                 ; followed by its length
USE_VOICE       equ $81                 ; followed by the voice's address
GO_TO           equ $82                 ; followed by an address in a track
FINISH          equ $83

TRACK_NEXT      equ 0                   ; the address of the next event
TRACK_TICKS     equ 2                   ; until then; 0 when the track has finished
TRACK_SIZE      equ 3

command         equ RAM
hasCommand      equ RAM + 1
tracks          equ RAM + 2

        org $0000
        di
        im 1
        ld sp, STACK_TOP
        jr Start

        org $0038
        push af
        ld a, (LATCH)
        ld (command), a
        ld a, 1
        ld (hasCommand), a
        pop af
        ei
        reti

Start:  ld de, OPM_TIMER_A * 256 + TIMER_A_COUNT / 4
        call WriteOpm
        ld de, OPM_TIMER_A_LOW * 256 + (TIMER_A_COUNT & 3)
        call WriteOpm
        xor a
        ld (hasCommand), a
        call StartPiece
        ei

NextTick:
        ld de, OPM_TIMERS * 256 + RUN_TIMER_A
        call WriteOpm
        ld hl, hasCommand
        srl (hl)                        ; tests and clears it in one step
        ld a, (command)
        call c, StartPiece
        ld hl, StepTrack
        call ForEachTrack
AwaitTimer:
        ld a, (OPM_DATA)
        rrca
        jr nc, AwaitTimer
        jr NextTick

; Writes E to register D. Changes A only.
WriteOpm:
        ld a, (OPM_DATA)
        rlca
        jr c, WriteOpm                  ; busy
        ld a, d
        ld (OPM_ADDRESS), a
        ld a, e
        ld (OPM_DATA), a
        ret

; Calls the routine at HL with each channel in C and its track at IX.
ForEachTrack:
        ld ix, tracks
        ld c, 0
EachTrack:
        push hl
        call JumpToHl
        pop hl
        ld de, TRACK_SIZE
        add ix, de
        inc c
        ld a, c
        cp CHANNELS
        jr nz, EachTrack
        ret
JumpToHl:
        jp (hl)

; Ends what is playing and starts the piece of command A.
StartPiece:
        sub FIRST_COMMAND
        cp PIECE_COUNT
        jr c, KnownPiece
        ld a, PIECE_COUNT               ; the row of silence
KnownPiece:
        ld l, a
        ld h, 0
        rept 4
        add hl, hl
        endm
        ex de, hl
        ld iy, Pieces
        add iy, de
        ld hl, StartTrack
        jr ForEachTrack

; Starts the track whose address is at IY, and steps IY.
StartTrack:
        ld a, (iy + 0)
        ld (ix + TRACK_NEXT), a
        ld a, (iy + 1)
        ld (ix + TRACK_NEXT + 1), a
        ld (ix + TRACK_TICKS), 1
        inc iy
        inc iy
KeyOff: ld d, OPM_KEY
        ld e, c
        jr WriteOpm

StepTrack:
        ld a, (ix + TRACK_TICKS)
        or a
        ret z
        dec a
        ld (ix + TRACK_TICKS), a
        cp KEY_GAP
        jr z, KeyOff
        or a
        ret nz
        ld l, (ix + TRACK_NEXT)
        ld h, (ix + TRACK_NEXT + 1)
NextEvent:
        ld a, (hl)
        inc hl
        cp REST
        jr c, PlayNote
        jr z, Wait
        cp FINISH
        ret z
        ld e, (hl)
        inc hl
        ld d, (hl)
        inc hl
        ex de, hl
        cp GO_TO
        jr z, NextEvent
        push de
        call LoadVoice
        pop hl
        jr NextEvent

PlayNote:
        ld e, a
        ld a, OPM_KEY_CODE
        add a, c
        ld d, a
        call WriteOpm
        ld a, ALL_OPERATORS
        or c
        ld e, a
        ld d, OPM_KEY
        call WriteOpm
Wait:   ld a, (hl)
        inc hl
        ld (ix + TRACK_TICKS), a
        ld (ix + TRACK_NEXT), l
        ld (ix + TRACK_NEXT + 1), h
        ret

; Gives channel C the voice at HL.
LoadVoice:
        ld a, OPM_CONNECTION
        call WriteFromTable
        ld a, OPM_OPERATORS
NextParameter:
        ld b, a
        call WriteFromTable
        ld a, b
        add a, 8
        jr nc, NextParameter
        ret

; Writes the byte at HL to register A of channel C, and steps HL.
WriteFromTable:
        add a, c
        ld d, a
        ld e, (hl)
        inc hl
        jp WriteOpm

        include "voices.asm"
        include "score.asm"
