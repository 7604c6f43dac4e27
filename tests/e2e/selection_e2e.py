#!/usr/bin/env python3
"""Selected cells under a real X server with real input: a selection spanned with the Select tool by a
drag, moved down one row with the arrow key and put down with Esc, then the whole level flipped from the
Edit menu and saved; the saved file holds exactly the result.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from outside: screenshots and the saved bytes).

Usage: selection_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (EMPTY, IMAGE_SIZE, Editor, GameFile, check, expected_playfield, put_cell,  # noqa: E402
                        run_script, say, wait_until)

FIRST_EDITABLE, LAST_EDITABLE = 1, 14


def moved(grid, top, left, bottom, right, rows):
    """The grid after the cells of a rectangle moved down by rows: they replace the cells under them, and
    the place they left is empty."""
    result = [row[:] for row in grid]
    for r in range(top, bottom + 1):
        for c in range(left, right + 1):
            result[r][c] = EMPTY
    for r in range(top, bottom + 1):
        for c in range(left, right + 1):
            result[r + rows][c] = grid[r][c]
    return result


def flipped_horizontally(grid):
    """Every editable cell mirrored left to right; the outer columns stay."""
    return [row[:FIRST_EDITABLE] + row[FIRST_EDITABLE:LAST_EDITABLE + 1][::-1] + row[LAST_EDITABLE + 1:]
            for row in grid]


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = Editor(session).wait_ready()
    grid = sample.grid(1)

    say("Tools, Select; a drag spans grid rows 1 to 2, columns 2 to 5")
    editor.menu("t", "s")
    editor.drag([editor.cell_point(1, 2), editor.cell_point(2, 3), editor.cell_point(2, 5)])

    say("Down moves the selected cells one row down; Esc puts them down")
    editor.keys("Down")
    editor.keys("Escape")
    grid = moved(grid, 1, 2, 2, 5, 1)
    editor.wait_playfield(expected_playfield(grid), "the cells moved down one row")

    say("Edit, Transform, Flip horizontally without a selection flips the whole level")
    editor.menu("e", "f", "h")
    grid = flipped_horizontally(grid)
    editor.wait_playfield(expected_playfield(grid), "the level flipped")

    say("File, Save: the saved file holds exactly the result")
    path = editor.file("ZELMO.PRG")
    editor.menu("f", "s")
    expected = sample.saved_unchanged()
    for r in range(16):
        for c in range(16):
            put_cell(expected, 1, r, c, grid[r][c])
    wait_until("the save", lambda: open(path, "rb").read()[:IMAGE_SIZE] != sample.data[:IMAGE_SIZE])
    saved = open(path, "rb").read()
    check(saved[:IMAGE_SIZE] == bytes(expected[:IMAGE_SIZE]),
          "the saved level bytes differ from the moved and flipped level: " +
          ", ".join(str(i) for i in range(IMAGE_SIZE) if saved[i] != expected[i])[:200])
    check(saved[IMAGE_SIZE:] == sample.data[IMAGE_SIZE:], "the saved game past the level area changed")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-selection-failure.png", arguments=0))
