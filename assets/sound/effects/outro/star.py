# A star lights up: a rising chime. The next follows half a second later.
for step, note in enumerate(["G5", "B5", "D6", "G6"]):
    tone(note, 0.5 + 0.2 * step, CHIME, at=0.06 * step, level=0.7 + 0.1 * step)
noise(5000, 0.6, at=0.1, to=7000, level=0.05, attack=0.1)
