# The last three seconds of a challenge: a clock's tick and tock for each.
for second, note in enumerate(["G5", "A5", "B5"]):
    tone(note, 0.35, MARIMBA, at=second)
    tone("D5", 0.12, WOOD, at=second + 0.5, level=0.45)
