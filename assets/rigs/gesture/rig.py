"""The pointing hand. The tips place the origin below what they show, by a share of the height of the bounds."""

from art.motion import add, keys, linear, snap, times
from art.rig import Rig

WIDTH, HEIGHT = 256, 300
# How far above the origin the fingertip must land.
DRAG_REACH = HEIGHT / 1.2
TAP_REACH = HEIGHT
SLICE_REACH = HEIGHT * 0.93

rig = Rig(bounds=(-108, 0, WIDTH, HEIGHT), pixels_per_unit=1.25)

rig.bone("target", "root", y=DRAG_REACH)
rig.bone("ring", "target")
rig.bone("hand", "target")
rig.bone("finger", "hand")
rig.bone("palm", "hand", y=-88)
rig.bone("cuff", "palm", x=32, y=-104)

rig.slot("ring", "ring", hidden=True)
rig.slot("palm", "palm")
rig.slot("finger", "finger")
rig.slot("cuff", "cuff")


def touch(animation, lifted, tilt=22):
    """`lifted` is 0 with the fingertip pressed on its target and 1 with the hand drawn back, nearer to the eye."""
    animation.bone("hand", x=times(lifted, 20), y=times(lifted, -34), angle=add(tilt, times(lifted, -7)),
                   scale=add(0.9, times(lifted, 0.1)))
    animation.bone("finger", scale_y=add(0.86, times(lifted, 0.14)))
    animation.bone("palm", y=add(15, times(lifted, -15)))
    animation.bone("cuff", angle=times(lifted, 4))


tap = rig.animation("tap", 1)
tap.bone("target", y=TAP_REACH - DRAG_REACH)
touch(tap, keys({0: 1, 0.16: 1.15, 0.34: 0, 0.52: 0, 0.86: 1}))
tap.bone("ring", scale=keys({0.3: 0.25, 0.85: 1.25}))
tap.fade("ring", keys({0.3: 0, 0.36: 1, 0.55: 1, 0.88: 0}))

# The hand sets off half a second after this begins.
grab = rig.animation("drag_start_3", 0.5)
touch(grab, keys({0: 1.3, 0.65: 0}))
grab.bone("ring", scale=keys({0.55: 0.2, 1: 0.68}, snap))
grab.fade("ring", keys({0.55: 0, 0.7: 1}))

drop = rig.animation("drag_end_3", 0.5)
touch(drop, keys({0.2: 0, 0.9: 1}))
drop.bone("ring", scale=keys({0.15: 0.68, 1: 1.3}))
drop.fade("ring", keys({0.3: 1, 1: 0}))

# The tip turns the hand a quarter clockwise, so x runs down the screen. The fingertip keeps pace with the tip's trail,
# which sweeps from a sixth of the window above the block to 0.16 of it below; the bounds are an eighth of it wide.
CYCLE, SWEEP_START, SWEEP_END = 3.985, 0.203 / 3.985, 2.8 / 3.985
WINDOW = 8 * WIDTH
cut = rig.animation("slice", CYCLE)
cut.bone("target", y=SLICE_REACH - DRAG_REACH,
         x=add(keys({SWEEP_START: -WINDOW / 6, SWEEP_END: WINDOW * 0.16}, linear),
               keys({0.77: 0, 0.97: -WINDOW * (1 / 6 + 0.16)})))
touch(cut, keys({0: 1, SWEEP_START: 0, SWEEP_END: 0, 0.78: 2.4, 0.94: 2.4, 1: 1}), tilt=14)
cut.bone("ring", scale=0.5)
cut.fade("ring", keys({0.02: 0, SWEEP_START: 1, SWEEP_END: 1, 0.74: 0}))
