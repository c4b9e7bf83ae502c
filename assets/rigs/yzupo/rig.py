"""Zupo faces right and stands on the origin. The game scales him by the height of the bounds."""

from art.motion import add, hop, keys, snap, times, wave
from art.rig import Rig

rig = Rig(bounds=(-190, 0, 380, 424), pixels_per_unit=2)

rig.bone("hips", "root", y=88)
rig.bone("leg_back", "hips", x=-44)
rig.bone("leg_front", "hips", x=40)
rig.bone("boot_back", "leg_back", y=-55)
rig.bone("boot_front", "leg_front", y=-55)
rig.bone("body", "hips", y=-16)
rig.bone("tank", "body", x=-128, y=128)
rig.bone("ear_back", "body", x=-76, y=222, angle=38)
rig.bone("ear_front", "body", x=82, y=218, angle=-40)
rig.bone("tuft", "body", y=256)
rig.bone("leaf", "tuft", x=4, y=30)
rig.bone("leaf_small", "tuft", x=1, y=24)
rig.bone("face", "body", x=16, y=132)
rig.bone("eyes", "face", y=18)
rig.bone("pupils", "eyes")
# The arms hang down; a positive angle swings either one away from the body.
rig.bone("shoulder_back", "body", x=-106, y=86, mirrored=True)
rig.bone("shoulder_front", "body", x=118, y=82)
rig.bone("arm_back", "shoulder_back", angle=15)
rig.bone("arm_front", "shoulder_front", angle=15)
rig.bone("thought", "hips", x=140, y=235)
rig.bone("candy", "face", x=4, y=-62)
SPARKLES = {"sparkle_left": (-215, 270), "sparkle_right": (220, 310),
            "sparkle_low": (205, 70), "sparkle_top": (-120, 410)}
for name, (x, y) in SPARKLES.items():
    rig.bone(name, "root", x, y)

rig.slot("water_tank", "tank")
for side in ("front", "back"):
    rig.slot(f"leg_{side}", f"leg_{side}", "leg")
    rig.slot(f"boot_{side}", f"boot_{side}", "boot")
    rig.slot(f"ear_{side}", f"ear_{side}", "ear")
rig.slot("stem", "tuft")
rig.slot("leaf_small", "leaf_small")
rig.slot("leaf", "leaf")
rig.slot("body", "body")
rig.slot("cheeks", "face")
rig.slot("eyes", "eyes", "eyes", "eyes_shut", "eyes_laughing")
rig.slot("pupils", "pupils")
rig.slot("expressions", "face", "happy", "angry", "pugg", "surprised", "ecstatic", "thinking", "zupo_final_happy1")
rig.slot("arm_back", "arm_back", "arm")
rig.slot("arm_front", "arm_front", "arm")
rig.slot("thought", "thought", hidden=True)
rig.slot("candy", "candy", hidden=True)
for name in SPARKLES:
    rig.slot(name, name, "sparkle", hidden=True)


def close_eyes(animation, spans, look="eyes_shut"):
    """Closes the eyes from the start to the end of each span. The faces leave the eyes to this."""
    lid = 0.06 / animation.seconds
    eyes, pupils, height = {0: "eyes"}, {0: "pupils"}, {0: 1}
    for start, end in spans:
        eyes |= {start: look, end: "eyes"}
        pupils |= {start: None, end: "pupils"}
        height |= {start - lid: 1, start: 0.55, start + lid / 2: 1, end - lid / 2: 1, end: 0.55, end + lid: 1}
    animation.show("eyes", eyes)
    animation.show("pupils", pupils)
    animation.bone("eyes", scale_y=keys(height))


def blink(animation, *moments, look="eyes_shut"):
    close_eyes(animation, [(moment, moment + 0.1 / animation.seconds) for moment in moments], look)


def trail(animation, degrees, cycles, lag, wind=0):
    """The tuft and the ears follow the body's beat, each a little later than what it hangs from."""
    animation.bone("tuft", angle=wave(degrees * 0.7, cycles, lag, wind))
    animation.bone("leaf", angle=wave(degrees, cycles, lag + 0.12, wind))
    animation.bone("leaf_small", angle=wave(-degrees, cycles, lag + 0.18, wind / 2))
    animation.bone("ear_back", angle=wave(-degrees * 0.8, cycles, lag + 0.08, wind))
    animation.bone("ear_front", angle=wave(degrees * 0.8, cycles, lag + 0.08, wind))


def breathe(animation, cycles):
    animation.bone("body", stretch=wave(0.022, cycles))
    animation.bone("tank", angle=wave(1.5, cycles, 0.15))
    trail(animation, 6, cycles, 0.12)


idle = rig.animation("idle_breathing", 2.6)
breathe(idle, 1)
idle.bone("face", y=wave(2.5, lag=0.08))
idle.bone("arm_back", angle=wave(5, lag=0.1))
idle.bone("arm_front", angle=wave(5, lag=0.1))

blink(rig.animation("blinking_angry_zupo", 4.6), 0.8)
blink(rig.animation("blinking_pugg_zupo", 3.4), 0.6)
blink(rig.animation("blinking_happy_zupo", 3.8), 0.45, look="eyes_laughing")
blink(rig.animation("blinking_surprised_zupo", 4.2), 0.7, 0.78)
close_eyes(rig.animation("blinking_ecstatic_zupo", 3.2), [(0.65, 0.8)], "eyes_laughing")
blink(rig.animation("blinking_thinking_zup", 4.4), 0.35, 0.85)

# He peers down at the puzzle, wonders with a hand at his chin and a tapping foot, then turns to the child.
wait = rig.animation("idle_waiting_thinking", 7.8)
breathe(wait, 3)
wondering = keys({0.3: 0, 0.36: 1, 0.68: 1, 0.74: 0})
peering = keys({0.03: 0, 0.09: 1, 0.24: 1, 0.31: 0})
wait.bone("body", angle=add(times(peering, -8), times(wondering, 5)))
wait.bone("face", x=add(times(peering, 12), times(wondering, 3), keys({0.74: 0, 0.79: -10, 0.94: -10, 1: 0})),
          y=add(wave(2.5, 3, 0.08), times(peering, -9), times(wondering, 7)))
wait.bone("pupils", x=keys({0.02: 0, 0.04: 6, 0.7: 6, 0.72: -3, 0.96: -3, 0.98: 0}),
          y=keys({0.02: 0, 0.04: -7, 0.28: -7, 0.3: 9, 0.7: 9, 0.72: 0}))
wait.bone("arm_front", x=times(wondering, -16), y=times(wondering, -34),
          angle=add(wave(4, 3, 0.1), times(wondering, wave(7, 14, about=-100))))
wait.bone("arm_back", angle=add(wave(4, 3, 0.1), times(peering, 26)))
wait.bone("boot_front", angle=hop(20, 0.38, 0.68, 5), y=hop(7, 0.38, 0.68, 5))
wait.bone("thought", scale=keys({0.37: 0.01, 0.41: 1}, snap), y=wave(4, 4), angle=wave(4, 3))
wait.fade("thought", keys({0.37: 0, 0.38: 1, 0.66: 1, 0.69: 0}))
blink(wait, 0.17, 0.71, 0.86, 0.9)


def run(name, seconds, strides, bounce):
    """One stride is two steps, each a small leap."""
    animation, steps = rig.animation(name, seconds), 2 * strides
    animation.bone("hips", y=add(hop(bounce, count=steps), -2))
    animation.bone("body", angle=wave(2.5, strides, 0.1, -8), stretch=wave(0.05, steps, 0.3))
    animation.bone("face", x=12, y=wave(4, steps, 0.42))
    animation.bone("pupils", x=5)
    animation.bone("tank", y=wave(7, steps, 0.5), angle=wave(4, steps, 0.55))
    for side, inwards, lag in (("back", 40, 0), ("front", -34, 0.5)):
        # The foot is lifted while the leg swings forwards.
        animation.bone(f"leg_{side}", x=wave(26, strides, lag, inwards), y=wave(9, strides, lag - 0.25, 0),
                       angle=wave(46, strides, lag, -2))
        animation.bone(f"boot_{side}", angle=wave(14, strides, lag + 0.2, 0))
    animation.bone("arm_back", angle=wave(52, strides, 0.04, 4))
    animation.bone("arm_front", angle=wave(42, strides, 0.04, 34))
    trail(animation, 14, steps, 0.42, wind=12)
    blink(animation, 0.6)


# Four strides last as long as the sound of his footsteps.
run("running2", 1.822, strides=4, bounce=24)
run("run_cycle4", 1.822, strides=3, bounce=34)

jump = rig.animation("jump", 0.9)
airborne = hop(1, 0.2, 0.76)
jump.bone("hips", y=times(airborne, 130))
jump.bone("body", stretch=keys({0: 0, 0.16: -0.16, 0.28: 0.14, 0.5: 0, 0.72: 0.07, 0.8: -0.15, 0.92: 0.04, 1: 0}))
for side, outwards in (("back", -1), ("front", 1)):
    jump.bone(f"arm_{side}", angle=keys({0: 0, 0.16: -15, 0.36: 115, 0.66: 125, 0.86: -8, 1: 0}))
    jump.bone(f"leg_{side}", angle=times(airborne, 30 * outwards))
    jump.bone(f"ear_{side}", angle=times(keys({0.16: 0, 0.34: -30, 0.7: 22, 0.86: -24, 1: 0}), outwards))
jump.bone("leaf", angle=keys({0.16: 0, 0.36: -30, 0.72: 35, 0.88: -22, 1: 0}))

eat = rig.animation("eating_candy", 1.5)
eat.bone("candy", x=keys({0: 150, 0.3: 0}), y=hop(110, 0, 0.3), angle=keys({0: 0, 0.3: 300}),
         scale=keys({0.24: 1, 0.34: 0.2}))
eat.fade("candy", keys({0: 0, 0.04: 1, 0.3: 1, 0.34: 0}))
eat.show("expressions", {0: "surprised", 0.34: "zupo_final_happy1", 0.84: "pugg"})
eat.bone("body", angle=keys({0: 0, 0.2: 7, 0.36: -3, 0.5: 0}),
         stretch=add(hop(0.08, 0, 0.32), hop(-0.07, 0.34, 0.84, 3)))
eat.bone("face", y=hop(-7, 0.34, 0.84, 3))
eat.bone("arm_front", angle=keys({0: 0, 0.08: 90, 0.3: 0}))
close_eyes(eat, [(0.36, 0.86)], "eyes_laughing")

# Eight beats: four side hops with waving arms, a pose to each side, and a twirling leap.
dance = rig.animation("dab6", 3.6)
hopping = keys({0: 1, 0.47: 1, 0.52: 0, 0.96: 0, 1: 1})
left = add(keys({0.5: 0, 0.55: 1}, snap), keys({0.61: 0, 0.65: -1}))
right = add(keys({0.625: 0, 0.675: 1}, snap), keys({0.74: 0, 0.78: -1}))
leap = hop(1, 0.8, 0.97)
dance.bone("hips", x=times(hopping, wave(34, 4)), y=add(hop(38, 0, 0.5, 4), times(leap, 105)),
           scale_x=keys({0.82: 1, 0.885: -1, 0.95: 1}))
dance.bone("body", angle=add(times(hopping, wave(-11, 4, 0.06)), times(left, -15), times(right, 15)),
           stretch=add(times(hopping, wave(0.07, 8, 0.3)), hop(-0.07, 0.5, 0.75, 2),
                       hop(-0.16, 0.75, 0.81), times(leap, 0.08)))
dance.bone("face", x=add(-10, times(left, 20), times(right, -20)), y=add(times(add(left, right), -14), times(leap, 8)))
for side, raised, folded, lag, outwards in (("back", left, right, 0, -1), ("front", right, left, 0.5, 1)):
    dance.bone(f"arm_{side}", scale_y=add(1, times(raised, 0.35), times(folded, 0.25)),
               angle=add(times(hopping, wave(40, 4, lag, 80)), times(raised, 100),
                         times(folded, -130), times(leap, 115)))
    kick = add(times(hopping, wave(16, 4, lag, 12)), times(raised, 24), times(leap, 28))
    dance.bone(f"leg_{side}", angle=times(kick, outwards))
trail(dance, 17, 8, 0.42)
dance.show("expressions", {0: "ecstatic", 0.5: "happy", 0.78: "ecstatic"})
close_eyes(dance, [(0.25, 0.37), (0.52, 0.76)], "eyes_laughing")
for index, name in enumerate(SPARKLES):
    dance.bone(name, scale=wave(0.4, 4, index / 4, 0.75), angle=wave(25, 2, index / 4))
    dance.fade(name, wave(1, 4, index / 4, 0.5))
