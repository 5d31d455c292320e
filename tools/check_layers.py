#!/usr/bin/env python3
"""Checks that every #include "..." under src/ runs down the layers.

A file may include headers of its own folder and of folders in lower layers;
folders of one layer stand side by side and do not include each other.
Usage: check_layers.py SRC_DIR. Exit status 1 names each wrong include.
"""
import pathlib
import re
import sys

# Lowest layer first.
LAYERS = [
    ["ui", "scene/pictures"],  # widget model, scheduler, file checks; built pictures
    ["ui/qt", "ui/qt/sound", "scene"],  # the Qt view and sound output; the layout
    ["app"],  # forms, counters, Game; the runner and the windowed program
    ["race", "sound"],  # the handlers of TForm1
    ["screens"],  # handlers that also use the music's settings
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def problems(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = path.parent.relative_to(src).as_posix()
        if own not in RANK:
            yield f"{path}: folder {own} has no layer in {__file__}"
            continue
        for name in INCLUDE.findall(path.read_text(errors="replace")):
            target = str(pathlib.PurePosixPath(name).parent)
            if target in (".", own):
                continue
            if target not in RANK:
                yield f"{path}: includes {name} from a folder with no layer"
            elif RANK[target] >= RANK[own]:
                yield f"{path}: {own} includes {name}, which is not in a lower layer"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = list(problems(pathlib.Path(sys.argv[1])))
    for p in found:
        print(p)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
