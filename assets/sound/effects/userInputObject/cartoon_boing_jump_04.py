# Two things will not join, and one springs back.
quieter(1)
tone(190, 0.55, REED, to=400, wobble=0.16, attack=0.008)
