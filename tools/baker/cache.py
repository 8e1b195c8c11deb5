"""Finished work, kept under a hash of whatever it was made from."""

import hashlib
import os
import time
import uuid
from pathlib import Path

_KEEP_SECONDS = 7 * 24 * 60 * 60


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def default_directory():
    """The user's cache, so that every build directory and checkout shares one."""
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zivrel-art"


def write_atomically(file, data):
    """Neither a reader nor an interrupted bake ever finds half a file."""
    scratch = file.with_name(f".{uuid.uuid4().hex}.part")
    scratch.write_bytes(data)
    scratch.replace(file)


class Cache:
    def __init__(self, directory):
        self._directory = directory
        directory.mkdir(parents=True, exist_ok=True)

    def fetch(self, key, make):
        """The file kept under `key`. `make()` supplies its bytes the first time."""
        file = self._directory / key
        if file.exists():
            file.touch()
        else:
            write_atomically(file, make())
        return file

    def prune(self):
        """Forgets what no bake has used for a week."""
        for file in self._directory.glob("*.p*"):
            try:
                if time.time() - file.stat().st_mtime > _KEEP_SECONDS:
                    file.unlink()
            except FileNotFoundError:
                continue  # Another bake is at work in the same cache.
