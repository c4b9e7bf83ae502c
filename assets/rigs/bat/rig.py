"""The bat carries a number, which the game writes at the origin, 70 units tall.

The game shrinks the bounds to the height of one log, number and all. So that the number stays readable the bounds are
small: the bat sits curled up inside them in the set-up pose and takes its full size in flight. Fires stretch the
bounds to twice as wide as high, so that is their shape.
"""

from art.motion import wave
from art.rig import Rig

CURLED = 0.4
HEAVIEST = 11  # stands for every larger number too, so its tummy is wide enough for three digits
SIDES = {"left": -1, "right": 1}

rig = Rig(bounds=(-116, -58, 232, 116), pixels_per_unit=1.25)

rig.bone("size", "root", scale=CURLED)
rig.bone("bat", "size")
rig.bone("body", "bat")
rig.bone("face", "bat", y=65)
rig.bone("feet", "bat", y=-66)
for side, sign in SIDES.items():
    rig.bone(f"side_{side}", "bat", mirrored=sign < 0)
    rig.bone(f"wing_{side}", f"side_{side}", x=62, y=18)
    rig.bone(f"ear_{side}", f"side_{side}", x=38, y=82, angle=-24)
    rig.slot(f"wing_{side}", f"wing_{side}", "wing")
    rig.slot(f"ear_{side}", f"ear_{side}", "ear")
rig.slot("feet", "feet")
rig.slot("body", "body")
rig.slot("face", "face", "face", "face_blinking", "face_puffing")

for number in range(HEAVIEST + 1):
    load = number / HEAVIEST
    girth = 1.36 if number == HEAVIEST else 0.9 + 0.025 * number

    hover = rig.animation(f"up_down_{number}", 4.2 - 1.2 * load)
    hover.bone("size", scale=1 / CURLED)
    hover.bone("bat", y=wave(4, 3, about=2), angle=wave(2.5, 1))
    hover.bone("body", scale_x=girth, stretch=wave(0.015, 3, 0.2))
    hover.bone("face", y=wave(1.5, 3, 0.15))
    hover.bone("feet", y=wave(3, 3, 0.2), angle=wave(5, 3, 0.3))
    for side, sign in SIDES.items():
        hover.bone(f"side_{side}", x=sign * 56 * (girth - 1))
    puffing = {0.1: "face_puffing", 0.1 + 0.35 * load: "face"} if number >= 7 else {}
    hover.show("face", {0: "face", 0.7: "face_blinking", 0.75: "face"} | puffing)

    flap = rig.animation(f"fast_flapping_{number}", 0.72 - 0.4 * load)
    for side in SIDES:
        flap.bone(f"wing_{side}", angle=wave(20 + 18 * load, about=6), scale=0.86,
                  scale_x=wave(0.12, lag=0.45, about=0.95))
        flap.bone(f"ear_{side}", angle=wave(3 + 5 * load, lag=0.25))
