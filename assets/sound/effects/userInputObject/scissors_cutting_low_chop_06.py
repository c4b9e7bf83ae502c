# Logs are cut or joined: the slide of blades, and a chop.
noise(2200, 0.11, to=4200, width=0.35, level=0.55, attack=0.05)
tone(1250, 0.05, TIN, at=0.07, level=0.35)
tone(370, 0.15, WOOD, at=0.08)
