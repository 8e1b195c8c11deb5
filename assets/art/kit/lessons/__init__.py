"""The tutorials' pages: their layout, and the pieces of the game's screens that illustrate them."""
