"""The parts that the men are made of. families/men.py draws a whole one with `man()`."""
