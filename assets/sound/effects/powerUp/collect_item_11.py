# A power-up is picked up: a quick run and a twinkle.
for step, note in enumerate(["D5", "E5", "G5", "A5", "B5"]):
    tone(note, 0.16, ROUND, at=0.045 * step, level=0.7)
tone("D6", 0.6, CHIME, at=0.24, wobble=0.008)
