#!/usr/bin/env python3
"""A comparison with real X input: usage compare_e2e.py ZQ_EDIT DATA_DIR ZQ_LEVELS

Starts its own Xvfb and the built Zq_Edit with --compare B.PRG, a copy of the shipped game with a few
cells of levels 1 and 7 changed (one of them under a wall) and level 3 renamed. The playfield's pixels
are compared with zq-levels render's plain drawing of the level: they differ inside the differing cells
between the walls and nowhere else. F7 and Shift+F7 go round the differing levels, Ctrl+Shift+T takes
level 7 from B.PRG and Ctrl+S saves exactly that; B.PRG is never written. All input is xdotool's, all
results are read from outside. Exit 77 when a tool is missing.
"""
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (CONVERT, EMPTY, GREY, GRID_TOP, NAME_OFFSET, SCREEN_COLUMNS,  # noqa: E402
                        SCREEN_HEIGHT, SCREEN_ROWS, SCREEN_WIDTH, TILE_H, TILE_W, CaseFailure, Editor, GameFile,
                        check, name_code, put_cell, read_picture, run_script, say, wait_until)

# The cells of B.PRG that differ from the shipped game: grid (row, column) by level.
CHANGED = {1: [(0, 1), (5, 7), (15, 14)], 7: [(2, 3), (10, 12)]}
UNDER_A_WALL = (1, (9, 0))     # told in the status line, never marked
RENAMED = (3, "DIFFS")


def flipped(code):
    return GREY if code == EMPTY else EMPTY


def make_other(sample, path):
    data = bytearray(sample.data)
    for level, cells in list(CHANGED.items()) + [(UNDER_A_WALL[0], [UNDER_A_WALL[1]])]:
        for row, column in cells:
            put_cell(data, level, row, column, flipped(sample.cell(level, row, column)))
    level, name = RENAMED
    for k, character in enumerate(name):
        data[NAME_OFFSET + k * 32 + level - 1] = name_code(character)
    with open(path, "wb") as out:
        out.write(data)
    return bytes(data)


def render(companion, game, level, folder):
    """zq-levels render's picture of a level, drawn with the tiles of folder."""
    png = os.path.join(folder, f"render-{os.path.basename(game)}-{level}.png")
    subprocess.run([companion, "render", game, str(level), "-o", png, "--tiles", folder], check=True, timeout=60,
                   capture_output=True)
    return read_picture([CONVERT, png, "-depth", "8", "ppm:-"])


def cells_differing(editor, drawing):
    """The screen cells (row, column) in which the playfield on the screen differs from the drawing."""
    shot = editor.session.screenshot()
    x0, y0 = editor.origin
    def differs(r, c):
        return any(shot.row(x0 + c * TILE_W, y0 + r * TILE_H + k, TILE_W) !=
                   drawing.row(c * TILE_W, r * TILE_H + k, TILE_W) for k in range(TILE_H))
    return {(r, c) for r in range(SCREEN_ROWS) for c in range(SCREEN_COLUMNS) if differs(r, c)}


def marked(level):
    return {(GRID_TOP + row, column) for row, column in CHANGED.get(level, [])}


def wait_marks(editor, drawing, level, what):
    expected = marked(level)
    last = []

    def matches():
        last[:] = [cells_differing(editor, drawing)]
        return last[0] == expected
    try:
        wait_until(what, matches, interval=0.1)
    except CaseFailure:
        shown = sorted(last[0]) if last else "nothing"
        raise CaseFailure(f"{what}: the screen differs from the drawing in {shown}, "
                             f"expected in {sorted(expected)}") from None


def run(session, companion):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    elsewhere = session.new_folder()
    other_path = os.path.join(elsewhere, "B.PRG")
    other_bytes = make_other(sample, other_path)

    say("Zq_Edit --compare B.PRG: the playfield differs from the plain drawing of level 1 in its marked cells only")
    editor = Editor(session, arguments=["--compare", other_path]).wait_ready()
    # The pointer off the window: no outline of a cell under it.
    session.xdotool("mousemove", SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
    for name in os.listdir(session.data_dir):
        if name.upper().endswith(".BMP"):
            shutil.copy(os.path.join(session.data_dir, name), elsewhere)
    drawings = {level: render(companion, editor.file("ZELMO.PRG"), level, editor.folder) for level in (1, 3, 7)}
    check(drawings[1].pixels != drawings[3].pixels and drawings[3].pixels != drawings[7].pixels,
          "levels 1, 3 and 7 of the sample are drawn alike: the steps below would not tell them apart")
    wait_marks(editor, drawings[1], 1, "the marks of level 1's differing cells")

    say("F7 and Shift+F7 go round the levels that differ: 3 (its name only), 7, back to 1, back to 7")
    for key, level in [("F7", 3), ("F7", 7), ("shift+F7", 3), ("F7", 7), ("F7", 1), ("shift+F7", 7)]:
        editor.keys(key)
        wait_marks(editor, drawings[level], level, f"level {level} and its marks after {key}")

    say("Ctrl+Shift+T takes level 7 from B.PRG: no mark left, the playfield as B.PRG's level 7 is drawn")
    editor.keys("ctrl+shift+t")
    wait_marks(editor, render(companion, other_path, 7, elsewhere), 0, "level 7 as B.PRG draws it, unmarked")

    say("Ctrl+S writes exactly the level taken; B.PRG stays as it was")
    expected = bytearray(sample.saved_unchanged())
    for row, column in CHANGED[7]:
        put_cell(expected, 7, row, column, flipped(sample.cell(7, row, column)))
    path = editor.file("ZELMO.PRG")
    original = open(path, "rb").read()
    editor.keys("ctrl+s")
    data = wait_until("Ctrl+S to write ZELMO.PRG",
                      lambda: (lambda d: d if d != original else None)(open(path, "rb").read()))
    check(len(data) == len(expected), f"the saved file has {len(data)} bytes, expected {len(expected)}")
    wrong = [i for i in range(len(data)) if data[i] != expected[i]]
    check(not wrong, "the saved file differs at offsets " +
          ", ".join(f"{i} ({data[i]:#04x}, expected {expected[i]:#04x})" for i in wrong[:12]))
    check(open(other_path, "rb").read() == other_bytes, "B.PRG was written")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-compare-failure.png", arguments=1))
