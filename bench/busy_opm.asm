; For CUEBRICK's board (title 63): a Z80 that never rests, and a YM2151 whose 32 operators all sound all the time.
; It needs no command. The notes are struck again four times a second, so that the envelopes keep moving.

OPM_ADDRESS     equ 0C000h
OPM_DATA        equ 0C001h
TRACKS          equ 8000h
STACK           equ 8800h
PASSES          equ 800                 ; over the tracks, between two chords

                org 0
                ld sp,STACK
                ld hl,voice
                ld c,20h
nextRow:        ld b,8                  ; a row of the voice goes to all eight channels
nextChannel:    ld a,(hl)
                call write
                inc c
                djnz nextChannel
                inc hl
                ld a,c
                or a
                jr nz,nextRow

chord:          ld b,8
note:           ld a,b
                add a,27h
                ld c,a                  ; KC
                ld a,b
                add a,a
                add a,a
                add a,30h
                call write
                ld c,08h                ; KON
                ld a,b
                dec a
                call write
                or 78h
                call write
                djnz note

                ld bc,PASSES
pass:           push bc
                ld hl,TRACKS
                ld b,8
track:          call step
                djnz track
                pop bc
                dec bc
                ld a,b
                or c
                jr nz,pass
                jr chord

; What a sound driver does for a track: it counts, looks something up and works on it.
step:           inc (hl)
                ld a,(hl)
                and 0Fh
                ld e,a
                ld d,0
                ld a,(de)
                inc l
                add a,(hl)
                jr nc,keep
                cpl
keep:           srl a
                ld (hl),a
                inc hl
                ret

; Writes A to register C.
write:          push af
                ld a,c
                ld (OPM_ADDRESS),a
wait:           ld a,(OPM_DATA)
                rla
                jr c,wait
                pop af
                ld (OPM_DATA),a
                ret

voice:          db 0ECh, 0, 0, 0        ; both sides, feedback 5, two pairs of operators; KC; KF; PMS and AMS
;                  M1   M2   C1   C2
                db 31h, 72h, 01h, 11h   ; DT1, MUL
                db 20h, 24h, 14h, 14h   ; TL
                db 1Ch, 1Ch, 1Ah, 1Ah   ; KS, AR
                db 0Ah, 0Ah, 08h, 08h   ; D1R
                db 05h, 05h, 04h, 04h   ; DT2, D2R
                db 47h, 47h, 47h, 47h   ; D1L, RR
