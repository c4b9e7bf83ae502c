# Something settles on the burning logs: a rustle of twigs.
noise(900, 0.35, to=500, level=0.35, attack=0.04)
for at, pitch, level in (0, 330, 1), (0.07, 520, 0.5), (0.12, 410, 0.7), (0.21, 610, 0.3):
    tone(pitch, 0.1, WOOD, at=at, level=level)
