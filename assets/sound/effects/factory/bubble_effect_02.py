# The pipe is empty: only bubbles come, each lower than the last.
for at, pitch, level in (0, 520, 1), (0.11, 410, 0.8), (0.24, 310, 0.7):
    tone(pitch, 0.13, at=at, to=pitch * 1.9, level=level, attack=0.01)
