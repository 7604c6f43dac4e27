#!/usr/bin/env python3
"""Presses on a screen of twice the pixels (QT_SCALE_FACTOR=2): usage hidpi_press_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb with a 2560x2048 screen and the built Zq_Edit scaled by 2, its window filling the
screen, so that every logical pixel
is 2 by 2 device pixels and a press on a block's last device pixel is half a logical pixel from the next
block. At zoom 1 and at zoom 2 the level is emptied, then each of the four corner device pixels of a few
cells is pressed with the left button; the saved bytes hold exactly those cells painted. All input is
xdotool's, all results are read from outside. Exit 77 when a tool is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (COLOURED, EMPTY, EMPTY_BUTTON, GRID_TOP, IMAGE_SIZE, TILE_H, TILE_W, Editor,  # noqa: E402
                        GameFile, check, put_cell, run_script, say, wait_until)
from editor_ux_e2e import scaled_block_equals  # noqa: E402

SCREEN = (2560, 2048)
SCALE = 2
PRESSED_CELLS = [(2, 3), (5, 9), (8, 6), (13, 12)]   # grid rows and columns, none beside another


def find_playfield(session, editor, factor):
    """The playfield's top-left corner on the screen with every picture pixel factor device pixels wide,
    found by the walls of screen row 0 and the cleared row 1; None when it does not show."""
    shot = session.screenshot()
    x, y, _, height = session.geometry(editor.window)
    wall, cleared = session.tiles[1], session.tiles[0]
    for dy in range(0, min(240, height)):
        for dx in range(0, 24):
            if (scaled_block_equals(shot, x + dx, y + dy, wall, factor)
                    and scaled_block_equals(shot, x + dx + TILE_W * factor, y + dy + TILE_H * factor, cleared, factor)):
                return x + dx, y + dy
    return None


def corners(origin, factor, row, column):
    """The four corner device pixels of a grid cell's tile."""
    left = origin[0] + column * TILE_W * factor
    top = origin[1] + (row + GRID_TOP) * TILE_H * factor
    right, bottom = left + TILE_W * factor - 1, top + TILE_H * factor - 1
    return [(left, top), (right, top), (left, bottom), (right, bottom)]


def press_corners_and_check_save(editor, sample, origin, factor, where):
    """Presses the four corner device pixels of PRESSED_CELLS on an emptied level shown at origin with
    every picture pixel factor device pixels wide, saves, and checks that exactly those cells are painted."""
    for row, column in PRESSED_CELLS:
        for point in corners(origin, factor, row, column):
            editor.click(point)
    expected = sample.saved_unchanged()
    for row in range(16):
        for column in range(1, 15):
            put_cell(expected, 1, row, column, COLOURED if (row, column) in PRESSED_CELLS else EMPTY)
    path = editor.file("ZELMO.PRG")
    editor.menu("f", "s")
    saved = []

    def saved_as_expected():
        saved[:] = [open(path, "rb").read()]
        return saved[0][:IMAGE_SIZE] == bytes(expected[:IMAGE_SIZE])
    try:
        wait_until(f"the save {where}", saved_as_expected, interval=0.1)
    except Exception:
        got = GameFile(saved[0])
        painted = [(r, c) for r in range(16) for c in range(1, 15) if got.cell(1, r, c) != EMPTY]
        check(False, f"{where} the saved level has cells {painted} painted, not {PRESSED_CELLS}")
    check(saved[0][IMAGE_SIZE:] == sample.data[IMAGE_SIZE:], "the saved game past the level area changed")


def case_corners(session, editor, sample, zoom):
    say(f"zoom {zoom}: the four corner device pixels of {len(PRESSED_CELLS)} cells each paint that cell")
    origin = wait_until("the playfield at zoom 1", lambda: find_playfield(session, editor, SCALE), interval=0.2)
    editor.click((origin[0] + EMPTY_BUTTON[0] * SCALE, origin[1] + EMPTY_BUTTON[1] * SCALE))
    if zoom > 1:
        editor.keys("ctrl+plus")
    factor = SCALE * zoom
    # The emptied level shows its cleared cells at the factor; the zoomed picture may be found only then.
    origin = wait_until(f"the emptied playfield at zoom {zoom}",
                        lambda: find_playfield(session, editor, factor), interval=0.2)
    press_corners_and_check_save(editor, sample, origin, factor, f"at zoom {zoom}")
    if zoom > 1:
        editor.keys("ctrl+0")


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    session.env["QT_SCALE_FACTOR"] = str(SCALE)
    editor = Editor(session)
    editor.wait_for_main_window()
    # As large as the screen, as a window manager maximizes it: the playfield shows whole at zoom 2.
    session.xdotool("windowmove", editor.window, 0, 0, "windowsize", editor.window, *SCREEN)
    wait_until("the window to fill the screen", lambda: session.geometry(editor.window) == (0, 0, *SCREEN))
    for zoom in (1, 2):
        case_corners(session, editor, sample, zoom)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-hidpi-press-failure.png", arguments=0, screen_size=SCREEN))
