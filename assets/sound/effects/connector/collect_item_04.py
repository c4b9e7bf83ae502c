# Units hop over the handle and land on its other side.
quieter(3)
tone("G5", 0.14, MARIMBA, level=0.7)
tone("D6", 0.25, MARIMBA, at=0.06)
