#!/usr/bin/env python3
"""The editor's aids for the user under a real X server with real input: the status line following the
mouse and a held key, shortcut keys, a press on the zoomed playfield, and files dropped from a real drag
source.

Uses the helpers of editor_e2e.py: its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from outside (captions, screenshots against the tiles, saved bytes). A drop needs
a program that offers data: zq_drag_source starts a drag when xdotool presses and moves on its window.

Usage: editor_ux_e2e.py EDITOR DATA_DIR DRAG_SOURCE
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import select
import subprocess
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (ALFAL, COLOURED, GREY, IMAGE_SIZE, TILE_H, TILE_W,  # noqa: E402
                        Editor, GameFile, check, expected_playfield, put_cell, run_script, say,
                        tile_for, wait_until)

STATUS_HEIGHT = 18          # the part of the status line at the window's bottom that holds its text
RIGHT_PART_WIDTH = 440      # the brick counts, the tool and the note of the last load or save, at the
                            # status line's right end
DRAG_SOURCE_AT = (820, 560)


def status_picture(session, editor):
    """The status line's cell and press texts as pixels, and how many of them are dark (text)."""
    x, y, width, height = session.geometry(editor.window)
    shot = session.screenshot()
    region = (x, y + height - STATUS_HEIGHT - 2, width - RIGHT_PART_WIDTH, STATUS_HEIGHT)
    dark = shot.count(*region, lambda r, g, b: r < 90 and g < 90 and b < 90)
    return shot.region(*region), dark


def case_status_line(session, editor, grid):
    say("the status line follows the mouse over the playfield and a held Ctrl")
    session.focus(editor.window)
    session.xdotool("mousemove", *editor.at((100, 8)))     # the top wall: no cell
    wait_until("an empty status line over the wall", lambda: status_picture(session, editor)[1] < 5)
    session.xdotool("mousemove", *editor.cell_point(2, 5))
    wait_until("the status line to show the cell under the mouse", lambda: status_picture(session, editor)[1] > 60)
    time.sleep(0.3)
    over_cell = status_picture(session, editor)[0]

    other = next((r, c) for r in range(16) for c in range(1, 15) if grid[r][c] != grid[2][5])
    session.xdotool("mousemove", *editor.cell_point(*other))
    wait_until("the status line to follow the mouse to another cell",
               lambda: status_picture(session, editor)[0] != over_cell)
    session.xdotool("mousemove", *editor.cell_point(2, 5))
    wait_until("the status line back on the first cell", lambda: status_picture(session, editor)[0] == over_cell)

    session.xdotool("keydown", "ctrl")
    try:
        wait_until("the status line to follow Ctrl held down", lambda: status_picture(session, editor)[0] != over_cell)
    finally:
        session.xdotool("keyup", "ctrl")
    wait_until("the status line to follow Ctrl released", lambda: status_picture(session, editor)[0] == over_cell)


def case_shortcuts(session, editor, sample):
    say("PageDown, Ctrl+End and Ctrl+Home move between the levels; Ctrl+S saves")
    editor.keys("Next")
    editor.wait_playfield(expected_playfield(sample.grid(2)), "level 2 after PageDown")
    # The level-number edit moves its cursor with Ctrl+End; on a button the key is the window's.
    editor.keys("Tab", "Tab")
    editor.keys("ctrl+End")
    editor.wait_playfield(expected_playfield(sample.grid(32)), "level 32 after Ctrl+End")
    editor.keys("ctrl+Home")
    editor.wait_playfield(expected_playfield(sample.grid(1)), "level 1 after Ctrl+Home")


def scaled_block_equals(shot, x, y, tile, factor):
    """Whether the screen shows tile at (x, y) with every pixel a factor-by-factor block."""
    for r in range(tile.height):
        line = tile.row(0, r, tile.width)
        wide = b"".join(line[i:i + 3] * factor for i in range(0, len(line), 3))
        for k in range(factor):
            if shot.row(x, y + r * factor + k, tile.width * factor) != wide:
                return False
    return True


def case_zoomed_press(session, editor, grid):
    say("Ctrl++ zooms the playfield to 2x; a press there paints the cell under it; Ctrl+0 goes back")
    editor.keys("ctrl+plus")
    # A cell whose neighbours show too: the magnified playfield scrolls in the room the level panel leaves.
    row, column = 4, 5
    code = GREY if grid[row][column] == COLOURED else COLOURED
    tiles = session.tiles

    def zoomed_cell_shows(r, c, tile):
        return scaled_block_equals(session.screenshot(), editor.origin[0] + c * TILE_W * 2,
                                   editor.origin[1] + (r + 3) * TILE_H * 2, tiles[tile], 2)
    wait_until("the playfield at twice its size", lambda: zoomed_cell_shows(0, 0, 1) and zoomed_cell_shows(
        row, column, tile_for(grid[row][column], row)))
    # The last screen pixel of the cell's block, to the right and below its middle.
    point = (editor.origin[0] + (column * TILE_W + TILE_W - 1) * 2 + 1, editor.origin[1] + ((row + 3) * TILE_H) * 2)
    editor.click(point, modifiers=("shift",) if code == GREY else ())
    grid[row][column] = code
    wait_until("the zoomed press to paint its cell", lambda: zoomed_cell_shows(row, column, tile_for(code, row)))
    for r, c in [(row, column + 1), (row + 1, column), (row - 1, column)]:
        check(zoomed_cell_shows(r, c, tile_for(grid[r][c], r)), f"the zoomed press changed cell {r},{c} too")
    editor.keys("ctrl+0")
    editor.wait_playfield(expected_playfield(grid), "the playfield at its actual size with the press")


def case_save_key(session, editor, expected):
    say("Ctrl+S saves the levels")
    path = editor.file("ZELMO.PRG")
    wait_until("the modified marker", lambda: session.caption(editor.window).endswith("*"))
    editor.keys("ctrl+s")
    wait_until("Ctrl+S to write the press into ZELMO.PRG", lambda: open(path, "rb").read() == bytes(expected))
    wait_until("the caption without the marker", lambda: not session.caption(editor.window).endswith("*"))


class DragSource:
    """zq_drag_source on the test's X server, offering a file or a text; quit_at_once: it ends as soon as
    its drag is over."""

    def __init__(self, session, program, data, as_text=False, quit_at_once=False):
        self.session = session
        command = [program] + (["--text"] if as_text else []) + (["--quit"] if quit_at_once else [])
        command += [data, *map(str, DRAG_SOURCE_AT)]
        self.process = session.start(command, env=session.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     text=True)
        check(self.line() == "ready", "the drag source did not start")
        self.window = session.wait_for_window("^zq drag source$", "the drag source's window",
                                              pid=self.process.pid)

    def line(self):
        ready, _, _ = select.select([self.process.stdout], [], [], 15)
        check(ready, "the drag source said nothing")
        return self.process.stdout.readline().strip()

    def drag_to(self, point):
        """Presses on the source, moves in steps to point and releases there; gives what the source saw."""
        start = (DRAG_SOURCE_AT[0] + 80, DRAG_SOURCE_AT[1] + 50)
        path = [(start[0] - 10, start[1] - 5), (start[0] - 40, start[1] - 30)]
        path += [(start[0] + (point[0] - start[0]) * k // 6, start[1] + (point[1] - start[1]) * k // 6)
                 for k in range(1, 7)]
        arguments = ["mousemove", *start, "mousedown", "1", "sleep", "0.2"]
        for x, y in path:
            arguments += ["mousemove", x, y, "sleep", "0.15"]
        arguments += ["sleep", "0.3", "mouseup", "1"]
        self.session.xdotool(*arguments)
        return self.line()

    def close(self):
        # The drop's last messages between the two programs settle first; once, an editor whose drag
        # source ended at once was seen to crash inside the drag handling.
        time.sleep(0.5)
        self.process.kill()
        self.process.wait()


def case_drops(session, editor, drag_source, sample):
    say("a game file dropped from a real drag source opens; a dropped text is refused")
    other = bytearray(sample.data)
    for column in range(1, 15):
        put_cell(other, 1, 0, column, ALFAL)
    other_path = editor.file("OTHER.PRG")
    with open(other_path, "wb") as out:
        out.write(other)
    caption = session.caption(editor.window)

    text_source = DragSource(session, drag_source, "ZELMO.PRG", as_text=True)
    check(text_source.drag_to(editor.cell_point(5, 5)) == "refused", "the editor took a dropped text")
    text_source.close()
    time.sleep(0.3)
    check(session.caption(editor.window) == caption, "a dropped text changed the caption")

    file_source = DragSource(session, drag_source, other_path)
    check(file_source.drag_to(editor.cell_point(5, 5)) == "accepted", "the editor refused a dropped game file")
    file_source.close()
    wait_until("the dropped file to open", lambda: session.caption(editor.window) ==
               "Zelmo Quab leveleditor : " + other_path)
    editor.wait_playfield(expected_playfield(GameFile(other).grid(1)), "level 1 of the dropped file")


def run(session, drag_source):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    check(len(sample.data) >= IMAGE_SIZE, "the shipped ZELMO.PRG is too short")
    editor = Editor(session).wait_ready()
    grid = sample.grid(1)
    editor.wait_playfield(expected_playfield(grid), "level 1 of ZELMO.PRG")
    case_status_line(session, editor, grid)
    case_shortcuts(session, editor, sample)
    case_zoomed_press(session, editor, grid)
    expected = sample.saved_unchanged()
    for row in range(16):
        for column in range(16):
            put_cell(expected, 1, row, column, grid[row][column])
    case_save_key(session, editor, expected)
    case_drops(session, editor, drag_source, sample)
    editor.keys("ctrl+q")
    code = editor.wait_exit("Ctrl+Q to end the editor")
    check(code == 0, f"Ctrl+Q ended the editor with exit code {code}")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-ux-failure.png", arguments=1))
