#!/usr/bin/env python3
"""A designer's aids under a real X server with real input: the status line's brick counts following a
press and its undo; Ctrl+M (Move level to ...) with a refused number first, then Ctrl+I (Insert empty
level) answered Yes, each pressed while a text field has the focus; both mirrors by their keys; a block
moved with transparent empty cells (T). The saved file must be byte for byte what zq-levels move and
insert make of the same file, with the painted and moved bricks put in.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from outside: the windows and the saved bytes).

Usage: designer_e2e.py EDITOR DATA_DIR ZQ_LEVELS
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (APP_TITLE, COLOURED, EMPTY, GREY, LEVEL_NUMBER_EDIT, Editor, GameFile, check, confirm_box,  # noqa: E402
                        enter_level_number, put_cell, run_script, say, wait_until)

STATUS_HEIGHT = 18   # the part of the status line at the window's bottom that holds its text


def companion_result(session, zq_levels, commands):
    """The shipped game after the companion's commands, run on a copy of it."""
    folder = session.new_folder()
    game = os.path.join(folder, "ZELMO.PRG")
    shutil.copy(os.path.join(session.data_dir, "ZELMO.PRG"), game)
    for command in commands:
        subprocess.run([zq_levels, command[0], game, *command[1:]], check=True, capture_output=True, timeout=30)
    return open(game, "rb").read()


def status_line(session, editor):
    """The status line's pixels, the whole width of the window."""
    x, y, width, height = session.geometry(editor.window)
    return session.screenshot().region(x, y + height - STATUS_HEIGHT - 2, width, STATUS_HEIGHT)


def case_brick_counts(session, editor, sample):
    say("the status line's counts follow a press and its undo while the pointer rests on the wall")
    row, column = next((r, c) for r in range(16) for c in range(1, 15) if sample.cell(1, r, c) == EMPTY)
    wall = editor.cell_point(row, 0)
    session.xdotool("mousemove", *wall)
    time.sleep(0.3)
    before = wait_until("the status line over the wall", lambda: status_line(session, editor))
    editor.click(editor.cell_point(row, column))
    session.xdotool("mousemove", *wall)
    wait_until("the counts to change after the press", lambda: status_line(session, editor) != before)
    editor.keys("ctrl+z")
    wait_until("the counts back after the undo", lambda: status_line(session, editor) == before)


def case_four_way_mirror(editor):
    """Level 20: M and Shift+M from the playfield turn both mirrors on, and a Shift press puts a grey
    brick into four cells; with Shift+M again only the columns are mirrored. Gives the cells painted."""
    say("M and Shift+M on the playfield: a grey brick into four cells, then into two")
    editor.click(editor.at(LEVEL_NUMBER_EDIT))
    editor.keys("ctrl+a")
    editor.type_text("20")
    # Enter goes to the level and keeps the focus in the box; the playfield comes before it in the Tab
    # order. In a text field the letter keys would be typed.
    editor.keys("Return", "shift+Tab")
    editor.click(editor.cell_point(2, 3))
    painted = {(2, 3): COLOURED}
    editor.keys("m", "shift+m")
    editor.click(editor.cell_point(4, 2), modifiers=("shift",))
    painted.update({(4, 2): GREY, (4, 13): GREY, (11, 2): GREY, (11, 13): GREY})
    editor.keys("shift+m")
    editor.click(editor.cell_point(6, 5), modifiers=("shift",))
    painted.update({(6, 5): GREY, (6, 10): GREY})
    editor.keys("m")
    return painted


def case_transparent_move(editor, grid):
    """Level 20 as grid holds it: T, then a block of rows 4 to 6, columns 2 to 5 selected with the Select
    tool and moved six columns right by the arrow keys: its bricks land, its empty cells keep what lies
    under them, its old place is empty. Gives the cells changed."""
    say("T and a selected block moved six columns right: the bricks under its empty cells stay")
    editor.keys("s", "t")
    editor.drag([editor.cell_point(4, 2), editor.cell_point(5, 4), editor.cell_point(6, 5)])
    editor.keys(*["Right"] * 6, "Escape", "t", "b")
    changed = {(r, c): EMPTY for r in range(4, 7) for c in range(2, 6)}
    for r in range(4, 7):
        for c in range(8, 12):
            changed[(r, c)] = grid[r][c - 6] if grid[r][c - 6] != EMPTY else grid[r][c]
    check(any(grid[r][c - 6] == EMPTY and grid[r][c] != EMPTY for r in range(4, 7) for c in range(8, 12)),
          "no empty cell of the block lands on a brick: the case shows nothing")
    return changed


def answer_level_question(session, editor, typed):
    dialog = editor.wait_for_window("^Move level$", "the question of Move level to")
    session.focus(dialog)
    session.xdotool("key", "--delay", "50", "ctrl+a")
    session.xdotool("type", "--delay", "50", typed)
    session.xdotool("key", "Return")
    session.wait_window_gone(dialog, "^Move level$", "the question of Move level to to close")


def run(session, zq_levels):
    editor = Editor(session).wait_ready()
    path = editor.file("ZELMO.PRG")
    shipped = open(path, "rb").read()
    case_brick_counts(session, editor, GameFile(shipped))

    say("Ctrl+M on level 6 with the focus in a text field: 40 is refused with the level box's message, 2 moves it")
    enter_level_number(editor, "6")
    editor.keys("ctrl+m")
    answer_level_question(session, editor, "40")
    confirm_box(session, expect_stop_icon=False, what="the plain message for 40")
    answer_level_question(session, editor, "2")
    wait_until("the move to mark the window modified", lambda: session.caption(editor.window).endswith("*"))

    say("Ctrl+I in the level-number box: the question of Duplicate level, answered Yes")
    editor.click(editor.at(LEVEL_NUMBER_EDIT))
    editor.keys("ctrl+i")
    box = editor.wait_for_window("^" + APP_TITLE + "$", "the question of Insert empty level")
    session.focus(box)
    session.xdotool("key", "alt+y")
    session.wait_window_gone(box, "^" + APP_TITLE + "$", "the question to close")

    expected = bytearray(companion_result(session, zq_levels, [("move", "6", "2"), ("insert", "2")]))
    painted = case_four_way_mirror(editor)
    for (row, column), code in painted.items():
        put_cell(expected, 20, row, column, code)
    for (row, column), code in case_transparent_move(editor, GameFile(bytes(expected)).grid(20)).items():
        put_cell(expected, 20, row, column, code)

    say("File, Save: the same bytes as zq-levels move 6 2 and insert 2, with the bricks of level 20")
    editor.menu("f", "s")
    saved = wait_until("the save", lambda: (lambda data: data if data != shipped else None)(open(path, "rb").read()))
    wrong = [i for i in range(min(len(saved), len(expected))) if saved[i] != expected[i]]
    check(len(saved) == len(expected) and not wrong,
          f"the saved file ({len(saved)} bytes) differs from the companion's ({len(expected)} bytes) at " +
          ", ".join(str(i) for i in wrong[:12]))


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-designer-failure.png", arguments=1))
