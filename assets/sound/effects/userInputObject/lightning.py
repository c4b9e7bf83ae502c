# "Not this one": a ticklish fizz and a gentle "uh-oh".
quieter(1)
noise(3200, 0.2, to=1400, width=0.3, level=0.35, attack=0.02)
tone("B4", 0.26, REED, at=0.03, wobble=0.02, attack=0.02)
tone("G4", 0.42, REED, at=0.21, to="F#4", wobble=0.03, attack=0.02)
