# Something hops aside or is cleared away: a breath of air.
quieter(3)
noise(500, 0.36, to=2400, attack=0.12)
