"""A friendly flame that stands on the origin."""

from art.motion import keys, wave
from art.rig import Rig

rig = Rig(bounds=(-95, 0, 190, 260), pixels_per_unit=1)

rig.bone("flame", "root", y=10)
rig.bone("core", "flame", y=10)
rig.bone("face", "flame", y=62)
rig.bone("ember", "root", x=-40, y=190)
for name in ("ember", "flame", "core", "face"):
    rig.slot(name, name)

burn = rig.animation("burn", 1.2)
burn.bone("flame", angle=wave(3), stretch=wave(0.06, 2))
burn.bone("core", angle=wave(6, lag=0.15), stretch=wave(0.08, 2, 0.2))
burn.bone("face", y=wave(3, 2, 0.15))
burn.bone("ember", x=wave(10, 1.5), y=keys({0: -20, 1: 90}), scale=keys({0: 1.2, 1: 0.5}))
burn.fade("ember", keys({0: 0, 0.2: 1, 0.6: 1, 1: 0}))
