; Orrund's commands, and the attacks that they lead to. data/common.cns turns the commands into
; the stick and the wish.
;
; F, B, U and D are directions and a, b and c the keys Z, X and C. A mark before one means: / held,
; ~ released, $ or a diagonal next to it. `time` is the ticks that the whole command may take.

[Command]
name = "forward"
command = /$F

[Command]
name = "back"
command = /$B

[Command]
name = "up"
command = /$U

[Command]
name = "down"
command = /$D

[Command]
name = "light"
command = a

[Command]
name = "heavy"
command = b

[Command]
name = "throw"
command = c

[Command]
name = "special"
command = ~D, DF, F, a
time = 22

[Command]
name = "super"
command = ~D, DF, F, b
time = 22

; Complete whenever start is not being pressed, keys or no keys: see "on guard" in common.cns.
[Command]
name = "holdback"
command = ~s


; The first change of state that fires ends the list. A second trigger lets a move cut short an
; attack that has touched the opponent.
[Statedef -1]

[State -1, Furnace Bell]
type = ChangeState
triggerall = Var(2) = 5 && Power >= 2000
trigger1 = Ctrl && StateType != A
trigger2 = (MoveHit || MoveGuarded) && !HitPauseTime && (StateNo = 1010 || StateNo = 1110)
value = 3000

[State -1, Ember Tide]
type = ChangeState
triggerall = Var(2) = 4 && NumHelper = 0
trigger1 = Ctrl && StateType != A
trigger2 = (MoveHit || MoveGuarded) && !HitPauseTime && (StateNo = 1010 || StateNo = 1110)
value = 2000

[State -1, throw]
type = ChangeState
trigger1 = Var(2) = 3 && Ctrl && StateType != A
value = 1300

[State -1, light attack]
type = ChangeState
trigger1 = Var(2) = 1 && Ctrl
value = IfElse(StateType = A, 1210, IfElse(Var(1) > 0, 1110, 1010))

[State -1, heavy attack]
type = ChangeState
trigger1 = Var(2) = 2 && Ctrl
value = IfElse(StateType = A, 1220, IfElse(Var(1) > 0, 1120, 1020))
