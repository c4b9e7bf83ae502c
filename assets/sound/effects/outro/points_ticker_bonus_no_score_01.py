# A level is not won yet. It sounds beneath the voice, steps down, and turns up again as if to say "once more".
quieter(3)
for at, note, seconds in (0, "G4", 0.5), (0.22, "E4", 0.5), (0.44, "D4", 0.5), (0.74, "G4", 0.9):
    tone(note, seconds, MARIMBA, at=at, attack=0.01)
