"""The women: one posable figure, her faces and hair, and the clothes that follow her poses."""
