"""A cheeky cloud shakes its head and throws a bolt to each end of the gap, over which the game spreads the bounds."""

from art.motion import add, hop, keys, snap, times, wave
from art.rig import Rig

rig = Rig(bounds=(-400, -100, 800, 200), pixels_per_unit=1.5)
strike = rig.animation("strike", 0.95)

for side in ("left", "right"):
    bolt, spark = f"bolt_{side}", f"spark_{side}"
    rig.bone(side, "root", mirrored=side == "left")
    rig.bone(bolt, side, x=24)
    rig.bone(spark, side, x=376)
    rig.slot(bolt, bolt, "bolt", "bolt_flipped", hidden=True)
    rig.slot(spark, spark, "spark", hidden=True)

    strike.bone(bolt, scale_x=keys({0.06: 0.1, 0.2: 1}), scale_y=keys({0.06: 0.5, 0.2: 1.1, 0.6: 0.9, 0.78: 0.2}))
    strike.fade(bolt, keys({0.06: 0, 0.1: 1, 0.64: 1, 0.78: 0}))
    strike.show(bolt, {0: "bolt", 0.3: "bolt_flipped", 0.5: "bolt"})
    strike.bone(spark, y=hop(70, 0.18, 0.85), angle=keys({0.18: 0, 0.85: -200}), scale=keys({0.18: 0.2, 0.34: 1}, snap))
    strike.fade(spark, keys({0.17: 0, 0.2: 1, 0.68: 1, 0.85: 0}))

rig.bone("cloud", "root")
rig.bone("face", "cloud")
rig.slot("cloud", "cloud", hidden=True)
rig.slot("face", "face", hidden=True)

shaking = times(wave(1, 3.5, 0.6), keys({0.12: 0, 0.24: 1, 0.72: 1, 0.86: 0}))
strike.bone("cloud", angle=times(shaking, -5), y=keys({0.78: 0, 1: 36}),
            scale=add(keys({0: 0.2, 0.2: 1}, snap), keys({0.82: 0, 1: -0.7})))
strike.bone("face", x=times(shaking, 20))
for slot in ("cloud", "face"):
    strike.fade(slot, keys({0: 0, 0.05: 1, 0.88: 1, 1: 0}))
