# A weight lands: a tin, and its little bounce.
quieter(2)
tone(430, 0.35, TIN)
tone(170, 0.08, level=0.5)
tone(445, 0.25, TIN, at=0.13, level=0.35)
