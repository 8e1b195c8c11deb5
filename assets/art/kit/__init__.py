"""The drawing kit. Everything in it returns SVG text; see ../README.md."""
