# The handle slides by a notch: a wooden ratchet.
quieter(3)
noise(700, 0.14, to=1100, level=0.25, attack=0.03)
for notch in range(3):
    tone(480 + 70 * notch, 0.06, WOOD, at=0.04 * notch, level=0.6 + 0.2 * notch)
