#!/usr/bin/python3
"""Bakes the vector art in assets/art/ into the sheets and loose pictures that the game loads."""

import argparse
import fnmatch
import functools
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BAKER = Path(__file__).resolve().parent
ASSETS = BAKER.parent.parent / "assets"

sys.dont_write_bytecode = True
sys.path.insert(1, str(ASSETS / "art"))

import sheet
from cache import Cache, default_directory, digest, write_atomically
from catalog import BakeError, Catalog, family_items
from contact import contact_sheet
from kit.picture import LOOSE, SHEETS

MANIFEST = ".baked.json"


def in_parallel(work, items):
    """`work(item)` for every item, in order. Threads will do, as the time goes to librsvg and Pillow."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))


def render(catalog, names, cache):
    """The named pictures as PNG files in the cache, by name."""

    def rasterise(name, document):
        result = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=False)
        if result.returncode != 0:
            raise BakeError(f"{name}: {result.stderr.decode().strip()}")
        return result.stdout

    def render_one(name):
        document = catalog.document(catalog.pictures[name])
        return cache.fetch(f"{digest(document)}.png", lambda: rasterise(name, document))

    return dict(zip(names, in_parallel(render_one, names)))


def outputs(catalog, cache):
    """Everything that the game loads, as files in the cache, by the name that the game uses."""
    rendered = render(catalog, list(catalog.pictures), cache)
    packer = Path(sheet.__file__).read_bytes()

    def pictures_on(name):
        return {picture: file for picture, file in rendered.items() if catalog.pictures[picture].sheet == name}

    def pack_one(name):
        members = pictures_on(name)
        key = digest(packer, name, sorted((picture, file.name) for picture, file in members.items()))
        packed = functools.cache(lambda: sheet.pack(name, members))
        return {
            f"{name}.png": cache.fetch(f"{key}.png", lambda: packed()[0]),
            f"{name}.plist": cache.fetch(f"{key}.plist", lambda: packed()[1]),
        }

    files = pictures_on(LOOSE)
    for pair in in_parallel(pack_one, SHEETS):
        files.update(pair)
    for name, item in catalog.text_files.items():
        files[name] = cache.fetch(f"{digest(item.text)}.plain", item.text.encode)
    return files


def sources_digest():
    """Changes with anything that a family may read: the art, the tables, the grounds, or the baker itself."""
    files = sorted(file for root in (ASSETS, BAKER) for file in root.rglob("*") if file.is_file())
    return digest([(str(file), file.stat().st_size, file.stat().st_mtime_ns) for file in files])


def bake(out, cache, items, sources):
    """Brings `out` up to date with `items()`, touching only the files that changed. Returns how many did."""
    manifest_file = out / MANIFEST
    manifest = json.loads(manifest_file.read_text()) if manifest_file.exists() else {"sources": None, "files": {}}
    present = {name: key for name, key in manifest["files"].items() if (out / name).exists()}
    if manifest["sources"] == sources and present == manifest["files"]:
        return 0

    files = outputs(Catalog(items()), cache)
    changed = [name for name, file in files.items() if present.get(name) != file.name]
    out.mkdir(parents=True, exist_ok=True)
    manifest_file.unlink(missing_ok=True)  # An interrupted bake must not pass for the one before it.
    for name in changed:
        write_atomically(out / name, files[name].read_bytes())
    for name in present.keys() - files.keys():
        (out / name).unlink()
    manifest = {"sources": sources, "files": {name: file.name for name, file in files.items()}}
    write_atomically(manifest_file, json.dumps(manifest, indent=1).encode())
    cache.prune()
    return len(changed)


def preview(arguments, cache):
    """Renders the chosen pictures alone: to a contact sheet, as untrimmed files, or both."""
    catalog = Catalog(family_items())
    chosen = {
        name: None
        for pattern in arguments.only or ["*"]
        for name, picture in catalog.pictures.items()
        if any(fnmatch.fnmatchcase(key, pattern) for key in (name, name.removesuffix(".png"), picture.sheet or ""))
    }
    if not chosen:
        raise BakeError("no picture matches")
    rendered = render(catalog, list(chosen), cache)
    if arguments.contact:
        contact_sheet(rendered, arguments.scale).save(arguments.contact, compress_level=1)
    if arguments.out:
        arguments.out.mkdir(parents=True, exist_ok=True)
        for name, file in rendered.items():
            write_atomically(arguments.out / name, file.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, metavar="DIR", help="where the baked files go")
    parser.add_argument(
        "--only",
        nargs="+",
        action="extend",
        metavar="GLOB",
        help="render only the pictures whose name or sheet matches, each to a file of its own, and pack nothing",
    )
    parser.add_argument("--contact", type=Path, metavar="PNG", help="lay the pictures out on one page")
    parser.add_argument("--scale", type=float, default=1, help="the size of the pictures on that page")
    parser.add_argument("--cache", type=Path, default=default_directory(), metavar="DIR", help="default: %(default)s")
    arguments = parser.parse_args()
    if not arguments.out and not arguments.contact:
        parser.error("give --out or --contact")

    try:
        if arguments.only or arguments.contact:
            preview(arguments, Cache(arguments.cache))
        elif changed := bake(arguments.out, Cache(arguments.cache), family_items, sources_digest()):
            print(f"Baked {changed} files into {arguments.out}")
    except BakeError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
