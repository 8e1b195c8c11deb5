"""One module for each family of pictures. The baker calls `pictures()` in every module that has it."""
