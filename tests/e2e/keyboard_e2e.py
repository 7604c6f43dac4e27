#!/usr/bin/env python3
"""The keyboard beside the mouse, with real X input: Tab to the playfield, the arrow keys and Space paint,
Delete erases, Ctrl+G shows the grid on the screen and nowhere else (not in the clipboard's picture, not in
the saved file), a tool's key typed into the name edit goes into the name, and the saved file holds
exactly what was done; a tool key pressed at start, the focus in the level-number box, chooses the tool
and types nothing there.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from outside: screenshots against the tile files, the clipboard through xclip,
the saved bytes).

Usage: keyboard_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (CONVERT, COLOURED, EMPTY, GREY, GRID_TOP, IMAGE_SIZE, NAME_EDIT,  # noqa: E402
                        NAME_EDIT_SIZE, NAME_OFFSET, SCREEN_COLUMNS,
                        SCREEN_HEIGHT, SCREEN_ROWS, SCREEN_WIDTH, TILE_H, TILE_W, Editor, GameFile, Picture,
                        check, expected_playfield, name_code, put_cell, run_script, say, wait_until)

CURSOR_YELLOW = (255, 220, 0)   # the ring of the keyboard's cell cursor
LEVEL = 1


def shows_cursor_at(editor, row, column):
    """Whether the cursor's yellow ring shows in a grid cell: its top edge, one pixel inside the black."""
    shot = editor.session.screenshot()
    x = editor.origin[0] + column * TILE_W + TILE_W // 2
    y = editor.origin[1] + (row + GRID_TOP) * TILE_H + 1
    return tuple(shot.row(x, y, 1)) == CURSOR_YELLOW


def differing_cells(editor, expected):
    """The screen cells of the playfield that do not show the tile expected there."""
    shot = editor.session.screenshot()
    return {(r, c) for r in range(SCREEN_ROWS) for c in range(SCREEN_COLUMNS)
            if not shot.block_equals(editor.origin[0] + c * TILE_W, editor.origin[1] + r * TILE_H,
                                     editor.session.tiles[expected[r][c]])}


def clipboard_picture(session):
    """The clipboard's picture (PNG) as a Picture, or None while there is none."""
    png = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "image/png"], env=session.env,
                         capture_output=True, timeout=10)
    if png.returncode != 0 or not png.stdout.startswith(b"\x89PNG"):
        return None
    ppm = subprocess.run([CONVERT, "png:-", "-depth", "8", "ppm:-"], input=png.stdout, capture_output=True,
                         timeout=30, check=True)
    return Picture(ppm.stdout)


def picture_matches(picture, tiles, expected):
    return all(picture.block_equals(c * TILE_W, r * TILE_H, tiles[expected[r][c]])
               for r in range(SCREEN_ROWS) for c in range(SCREEN_COLUMNS))


def first_editable_brick(grid):
    """A non-empty editable cell of the grid that the steps before do not touch, searched from the bottom."""
    for row in range(15, 3, -1):
        for column in range(1, 15):
            if grid[row][column] != EMPTY:
                return row, column
    raise AssertionError("the sample's level has no brick in its lower rows")


def arrows_from(start, goal):
    (row, column), (goal_row, goal_column) = start, goal
    vertical = ["Down" if goal_row > row else "Up"] * abs(goal_row - row)
    horizontal = ["Right" if goal_column > column else "Left"] * abs(goal_column - column)
    return vertical + horizontal


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    grid = sample.grid(LEVEL)
    expected_bytes = bytearray(sample.saved_unchanged())
    editor = Editor(session).wait_ready()
    # The pointer off the window: no outline of the cell under it.
    session.xdotool("mousemove", SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)

    say("O pressed at start, the focus in the level-number box, chooses Rectangle outline and types nothing")
    editor.keys("o")
    corners = [(10, 5), (12, 7)]
    editor.drag([editor.cell_point(*corners[0]), editor.cell_point(11, 6), editor.cell_point(*corners[1])])
    for row in range(10, 13):
        for column in range(5, 8):
            if (row, column) != (11, 6):
                grid[row][column] = COLOURED
                put_cell(expected_bytes, LEVEL, row, column, COLOURED)
    editor.wait_playfield(expected_playfield(grid), "the outline of a rectangle after O and a drag")
    # Back to the Brush; were "o" typed into the box, Shift+Tab below would report it as no number.
    editor.keys("b")

    say("Shift+Tab from the level-number box reaches the playfield, last in the Tab order: the cursor shows")
    editor.keys("shift+Tab")
    wait_until("the cell cursor at the first editable cell", lambda: shows_cursor_at(editor, 0, 1))

    say("the arrow keys move the cursor; Space paints a coloured brick there, Shift+Space a grey one")
    # Rows 1 and 2 of the first columns: the cells are set whatever they held.
    editor.keys("Down", "Right")
    wait_until("the cursor one row down and one column right", lambda: shows_cursor_at(editor, 1, 2))
    editor.keys("space", "Right", "shift+space")
    grid[1][2], grid[1][3] = COLOURED, GREY
    cursor = (1, 3)

    say("Delete erases the brick under the cursor")
    target = first_editable_brick(grid)
    editor.keys(*arrows_from(cursor, target))
    wait_until(f"the cursor at row {target[0]}, column {target[1]}", lambda: shows_cursor_at(editor, *target))
    editor.keys("Delete")
    grid[target[0]][target[1]] = EMPTY
    for (row, column) in [(1, 2), (1, 3), target]:
        put_cell(expected_bytes, LEVEL, row, column, grid[row][column])

    say("Tab leaves the playfield: the playfield shows the level and nothing over it")
    editor.keys("Tab")
    expected = expected_playfield(grid)
    editor.wait_playfield(expected, "the painted level without a cursor")

    say("Ctrl+G shows the grid over every cell of the level and nowhere else; again hides it")
    editor.keys("ctrl+g")
    level_cells = {(GRID_TOP + r, c) for r in range(16) for c in range(16)}
    wait_until("the grid over the level's cells", lambda: differing_cells(editor, expected) == level_cells)

    say("with the grid shown, Edit, Copy level puts a picture of the level alone on the clipboard")
    editor.keys("ctrl+c")
    picture = wait_until("a picture on the clipboard", lambda: clipboard_picture(session))
    check(picture_matches(picture, session.tiles, expected), "the clipboard's picture differs from the level")
    editor.keys("ctrl+g")
    editor.wait_playfield(expected, "the level without the grid after Ctrl+G again")
    editor.keys("ctrl+g")
    wait_until("the grid shown again", lambda: differing_cells(editor, expected) == level_cells)

    say("a tool's key typed into the name edit goes into the name; Space then still paints one cell")
    name_edit = editor.at(NAME_EDIT)
    locked = session.screenshot().region(*name_edit, *NAME_EDIT_SIZE)
    editor.keys("alt+c")   # the button's access key clicks it a moment later
    wait_until("the name edit to open", lambda: session.screenshot().region(*name_edit, *NAME_EDIT_SIZE) != locked)
    editor.type_text("blf")
    for k, character in enumerate("BLF  "):
        expected_bytes[NAME_OFFSET + k * 32 + LEVEL - 1] = name_code(character)
    # Leaving the name edit stores the name; back past the level-number box to the playfield.
    editor.keys("shift+Tab", "shift+Tab")
    wait_until("the cursor back on the playfield", lambda: shows_cursor_at(editor, *target))
    # The erased cell: were F the flood fill now, Space would fill the empty region around it.
    editor.keys("space")
    put_cell(expected_bytes, LEVEL, target[0], target[1], COLOURED)

    say("File, Save by Ctrl+S from the playfield: the file holds exactly the result")
    path = editor.file("ZELMO.PRG")
    original = open(path, "rb").read()
    editor.keys("ctrl+s")
    data = wait_until("Ctrl+S to write ZELMO.PRG", lambda: (lambda d: d if d != original else None)(
        open(path, "rb").read()))
    check(len(data) == len(expected_bytes), f"the saved file has {len(data)} bytes, expected {len(expected_bytes)}")
    wrong = [i for i in range(len(data)) if data[i] != expected_bytes[i]]
    check(not wrong, "the saved file differs at offsets " +
          ", ".join(f"{i} ({data[i]:#04x}, expected {expected_bytes[i]:#04x})" for i in wrong[:12]))
    check(len(data) >= IMAGE_SIZE, "the saved file is shorter than the game's image")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-keyboard-failure.png", arguments=0, tools=["xclip"]))
