# Zupo's pattering feet. The game starts this anew every 1.822 seconds, so the steps divide that time evenly.
quieter(7)
STEPS = 8
for step in range(STEPS):
    at = 1.822 * step / STEPS
    pitch = (300, 250)[step % 2] + 9 * (step % 3)
    tone(pitch, 0.08, ROUND, at=at, to=pitch * 0.7, attack=0.006)
    noise(1400, 0.07, at=at, to=900, level=0.3, attack=0.008)
