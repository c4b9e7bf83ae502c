# Any button, and each point that the result counts: a small round blip.
quieter(9)
tone("E5", 0.09, ROUND, to="A5", attack=0.006)
