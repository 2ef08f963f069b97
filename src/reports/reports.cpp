// The reports folder's chief header comes with its first screen.
