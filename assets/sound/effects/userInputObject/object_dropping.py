# A log lands: hollow wood, and its little bounce.
quieter(2)
tone(230, 0.17, WOOD)
noise(800, 0.05, level=0.25)
tone(260, 0.12, WOOD, at=0.11, level=0.4)
