# The drawing modules that scripts/make_art.py merges into what it writes.
