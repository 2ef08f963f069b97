// The entry folder's chief header comes with its first screen.
