#!/usr/bin/env python3
"""The tools of the playfield under a real X server with real input: a line chosen from the Tools menu, a
filled rectangle chosen by its key, a flood fill, Esc during a rectangle, a brush stroke with mirror
drawing on, a help window opened during a held rectangle ending it, and the saved game file holding
exactly the result.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from screenshots against the tiles and from the saved bytes).

Usage: tools_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (COLOURED, EMPTY, EMPTY_BUTTON, GREY, Editor, GameFile, check,  # noqa: E402
                        expected_playfield, put_cell, run_script, say, wait_until)


def line_cells(start, end):
    """Bresenham's cells from start to end, walked from the smaller (row, column) end."""
    (r0, c0), (r1, c1) = sorted([start, end])
    dx, dy = abs(c1 - c0), -abs(r1 - r0)
    sx, sy = (1 if c0 < c1 else -1), (1 if r0 < r1 else -1)
    error, cells = dx + dy, []
    while True:
        cells.append((r0, c0))
        if (r0, c0) == (r1, c1):
            return cells
        doubled = 2 * error
        if doubled >= dy:
            error, c0 = error + dy, c0 + sx
        if doubled <= dx:
            error, r0 = error + dx, r0 + sy


def rectangle_cells(corner, opposite):
    rows = range(min(corner[0], opposite[0]), max(corner[0], opposite[0]) + 1)
    columns = range(min(corner[1], opposite[1]), max(corner[1], opposite[1]) + 1)
    return [(r, c) for r in rows for c in columns]


def drag_cells(editor, cells, modifiers=()):
    editor.drag([editor.cell_point(r, c) for r, c in cells], 1, modifiers)


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = Editor(session).wait_ready()
    grid = sample.grid(1)

    say("Empty level 1; the brush is the tool at the start")
    editor.click(editor.at(EMPTY_BUTTON))
    for row in range(16):
        for column in range(1, 15):
            grid[row][column] = EMPTY
    editor.wait_playfield(expected_playfield(grid), "level 1 emptied")

    say("Tools, Line (Alt+T, L): a line from (1,2) to (4,9)")
    editor.menu("t", "l")
    drag_cells(editor, [(1, 2), (3, 6), (4, 9)])
    for r, c in line_cells((1, 2), (4, 9)):
        grid[r][c] = COLOURED
    editor.wait_playfield(expected_playfield(grid), "the line")

    say("R, then a Shift drag: a grey filled rectangle from (6,3) to (8,6)")
    editor.keys("r")
    drag_cells(editor, [(6, 3), (7, 5), (8, 6)], ("shift",))
    for r, c in rectangle_cells((6, 3), (8, 6)):
        grid[r][c] = GREY
    editor.wait_playfield(expected_playfield(grid), "the grey rectangle")

    say("Esc while a rectangle is held: nothing changes")
    start, end = editor.cell_point(10, 2), editor.cell_point(13, 12)
    session.xdotool("mousemove", start[0], start[1], "mousedown", 1, "mousemove", end[0], end[1], "sleep", "0.2",
                    "key", "Escape", "sleep", "0.2", "mouseup", 1)
    editor.wait_playfield(expected_playfield(grid), "the playfield after Esc")

    say("Tools, Flood fill (Alt+T, F): a press on the grey rectangle colours it")
    editor.menu("t", "f")
    editor.click(editor.cell_point(7, 4))
    for r, c in rectangle_cells((6, 3), (8, 6)):
        grid[r][c] = COLOURED
    editor.wait_playfield(expected_playfield(grid), "the flood fill")

    say("F1 while a rectangle outline is held ends it; after the help window a right drag starts afresh")
    editor.keys("o")
    start, end = editor.cell_point(10, 2), editor.cell_point(12, 8)
    session.xdotool("mousemove", start[0], start[1], "mousedown", 1, "mousemove", end[0], end[1], "sleep", "0.2",
                    "key", "F1")
    help_window = session.wait_for_window("^Help$", "the help window after F1", caption="Help")
    session.xdotool("mouseup", 1)
    session.focus(help_window)
    session.xdotool("key", "Return")
    session.wait_window_gone(help_window, "^Help$", "the help window to close")
    editor.drag([editor.cell_point(5, 5), editor.cell_point(6, 6)], 3)
    for r, c in rectangle_cells((5, 5), (6, 6)):
        grid[r][c] = EMPTY
    editor.wait_playfield(expected_playfield(grid), "only the right drag's outline erased")

    say("M and B: a brush stroke over (14,2) to (14,5) with mirror drawing puts its mirror in too")
    editor.keys("m", "b")
    drag_cells(editor, [(14, 2), (14, 3), (14, 4), (14, 5)])
    for c in range(2, 6):
        grid[14][c] = grid[14][15 - c] = COLOURED
    # The centre line shows over columns 7 and 8 while mirror drawing is on: M again takes it away.
    editor.keys("m")
    editor.wait_playfield(expected_playfield(grid), "the mirrored stroke, mirror drawing off again")

    say("File, Save: the level's bytes are exactly the result")
    path = editor.file("ZELMO.PRG")
    expected = sample.saved_unchanged()
    for row in range(16):
        for column in range(16):
            put_cell(expected, 1, row, column, grid[row][column])
    original = open(path, "rb").read()
    editor.menu("f", "s")
    data = wait_until("File, Save to write ZELMO.PRG",
                      lambda: (lambda saved: saved if saved != original else None)(open(path, "rb").read()))
    wrong = [i for i in range(len(expected)) if i >= len(data) or data[i] != expected[i]]
    check(len(data) == len(expected) and not wrong, "the saved file differs at offsets " +
          ", ".join(str(i) for i in wrong[:12]))
    check(GameFile(data).grid(1) == grid, "the saved level 1 is not the result")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-tools-failure.png", arguments=0))
