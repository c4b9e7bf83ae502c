# A log fits its gap: a snug knock and a bright "yes".
tone(290, 0.13, WOOD)
tone("D5", 0.3, MARIMBA, at=0.07, level=0.7)
tone("G5", 0.55, MARIMBA, at=0.17, level=0.9)
tone("B5", 0.55, CHIME, at=0.17, level=0.35)
