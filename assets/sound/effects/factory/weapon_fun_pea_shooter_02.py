# The pipe gives one more: a cork's pop.
noise(1300, 0.04, level=0.3)
tone(240, 0.15, ROUND, to=900)
