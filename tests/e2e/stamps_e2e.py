#!/usr/bin/env python3
"""Stamps under a real X server with real input: a block of level 1 selected with the Select tool and kept
by Ctrl+Alt+C under a name typed into its question (the stamp's file must hold the block in the cells'
text form), the Stamp tool it arms showing the stamp's frame under the pointer over level 7, two left
presses putting the stamp in there, Ctrl+Z taking the second back; the saved file must be byte for byte
the shipped one with the first stamp put into level 7.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from outside: the windows, screenshots against the tiles and the saved bytes).

Usage: stamps_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (ALFAL, COLOURED, EMPTY, GREY, GRID_TOP, SHOT_OFFSET, Editor, GameFile, check,  # noqa: E402
                        enter_level_number, expected_playfield, put_cell, run_script, say, wait_until)

CHARACTER_OF_CODE = {EMPTY: ".", GREY: "#", COLOURED: "o", ALFAL: "A"}
TOP, LEFT, BOTTOM, RIGHT = 1, 2, 3, 6        # the block of level 1 kept as the stamp
LEVEL = 7
FIRST_PLACE, SECOND_PLACE = (8, 4), (11, 9)   # the cells the two presses put its top-left cell at


def stamped(grid, block, row, column):
    """The grid with the block put in at (row, column): every cell of it, the outer columns left alone."""
    result = [line[:] for line in grid]
    for r, line in enumerate(block):
        for c, code in enumerate(line):
            if row + r < 16 and 1 <= column + c <= 14:
                result[row + r][column + c] = code
    return result


def pointer_off_the_playfield(session):
    """The pointer in the screen's corner: nothing drawn over the playfield follows it there."""
    session.xdotool("mousemove", session.screen_size[0] - 1, session.screen_size[1] - 1)


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = Editor(session).wait_ready()
    block = [sample.grid(1)[r][LEFT:RIGHT + 1] for r in range(TOP, BOTTOM + 1)]
    check(len({code for line in block for code in line}) >= 2, "the block of level 1 holds one kind of cell only")

    say("S and a drag select rows 1 to 3, columns 2 to 6 of level 1")
    editor.keys("s")
    editor.drag([editor.cell_point(TOP, LEFT), editor.cell_point(2, 4), editor.cell_point(BOTTOM, RIGHT)])

    say("Ctrl+Alt+C asks for the stamp's name: \"door\" is typed and confirmed with Return")
    editor.keys("ctrl+alt+c")
    question = editor.wait_for_window("^Save cells as stamp$", "the question of the stamp's name")
    session.focus(question)
    session.xdotool("type", "--delay", "50", "door")
    session.xdotool("key", "Return")
    session.wait_window_gone(question, "^Save cells as stamp$", "the question to close")
    stamp = os.path.join(editor.env["XDG_DATA_HOME"], "zq-edit", "stamps", "door.txt")
    text = "".join("".join(CHARACTER_OF_CODE[code] for code in line) + "\n" for line in block)
    saved_stamp = wait_until("the stamp's file", lambda: os.path.isfile(stamp) and open(stamp).read())
    check(saved_stamp == text, f"the stamp's file holds {saved_stamp!r}, not the block {text!r}")

    say(f"level {LEVEL}: the stamp's frame follows the pointer over the playfield")
    enter_level_number(editor, str(LEVEL))
    grid = sample.grid(LEVEL)
    editor.session.xdotool("mousemove", *editor.cell_point(*FIRST_PLACE))
    rows = range(GRID_TOP + FIRST_PLACE[0], GRID_TOP + FIRST_PLACE[0] + len(block))
    columns = range(FIRST_PLACE[1], min(FIRST_PLACE[1] + len(block[0]), 15))
    border = {(r, c) for r in rows for c in columns if r in (rows[0], rows[-1]) or c in (columns[0], columns[-1])}

    def frame_only():
        """The screen cells that differ from the level's tiles, where they are those of the frame."""
        wrong = {(r, c) for r, c, _ in editor.playfield_mismatches(expected_playfield(grid))}
        return wrong if wrong == border else None
    wait_until("the frame on the border of the stamp's cells under the pointer, and nothing else drawn",
               frame_only)

    say("two left presses put the stamp in; Ctrl+Z takes the second back")
    editor.click(editor.cell_point(*FIRST_PLACE))
    editor.click(editor.cell_point(*SECOND_PLACE))
    check(stamped(grid, block, *FIRST_PLACE) != grid, "the first stamp would change nothing in level 7")
    grid = stamped(grid, block, *FIRST_PLACE)
    check(stamped(grid, block, *SECOND_PLACE) != grid, "the second stamp would change nothing in level 7")
    pointer_off_the_playfield(session)
    editor.wait_playfield(expected_playfield(stamped(grid, block, *SECOND_PLACE)), "both stamps on the playfield")
    editor.keys("ctrl+z")
    editor.wait_playfield(expected_playfield(grid), "the second stamp undone")

    say("File, Save: the shipped bytes with the first stamp in level 7")
    path = editor.file("ZELMO.PRG")
    editor.menu("f", "s")
    expected = sample.saved_unchanged()
    for r in range(16):
        for c in range(16):
            put_cell(expected, LEVEL, r, c, grid[r][c])
    if ALFAL in (code for line in block for code in line) and sample.shot_count(LEVEL) == 1:
        expected[SHOT_OFFSET + LEVEL - 1] = 2
    saved = wait_until("the save", lambda: (lambda data: data if data != sample.data else None)(open(path, "rb").read()))
    wrong = [i for i in range(min(len(saved), len(expected))) if saved[i] != expected[i]]
    check(len(saved) == len(expected) and not wrong,
          f"the saved file ({len(saved)} bytes) differs from the expected ({len(expected)} bytes) at " +
          ", ".join(str(i) for i in wrong[:12]))


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-stamps-failure.png", arguments=0))
