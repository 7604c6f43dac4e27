#!/usr/bin/env python3
"""What a new user meets first, with real X input: the file dialogs, fast strokes, the question before
Save as replaces another file, and a game file named on the command line.

Uses the X server, the editor runs and the helpers of editor_e2e.py; results are read from outside
(windows, captions, screenshots, the bytes of the files).

Usage: new_user_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (APP_TITLE, COLOURED, Editor, GameFile, check, expected_playfield, put_cell,  # noqa: E402
                        run_script, say, wait_until)

NEXT_LEVEL_BUTTON = (448 + 40, 220 + 12)
LOADED_CAPTION = "Zelmo Quab leveleditor : "


def new_windows(editor, before):
    return set(editor.windows(".*")) - before


def open_file_dialog(session, editor, menu_keys, title):
    """Opens a file dialog through the File menu with the keys given; gives its window."""
    editor.menu("f", *menu_keys)
    dialog = editor.wait_for_window(f"^{title}$", f"the {title} dialog", caption=title)
    session.focus(dialog)
    return dialog


def case_completion_list_closes_with_the_dialog(session, sample):
    """Enter while the name-completion list shows closes the dialog, and the list with it: one click on
    Next level then shows level 2."""
    say("File, Open: a name typed with its completion list showing, Enter, one click on Next level")
    editor = Editor(session).wait_ready()
    before = set(editor.windows(".*"))
    dialog = open_file_dialog(session, editor, ["o"], "Open")
    with_dialog = set(editor.windows(".*"))
    session.xdotool("type", "--delay", "80", "ZELMO.PR")
    wait_until("the completion list to show", lambda: new_windows(editor, with_dialog))
    session.xdotool("type", "--delay", "80", "G")
    session.xdotool("key", "Return")
    session.wait_window_gone(dialog, "^Open$", "the Open dialog to close")
    # The load runs once the dialog has closed.
    time.sleep(1.0)
    left = new_windows(editor, before)
    check(not left, f"windows still shown after the dialog closed: {sorted(left)}")
    editor.click(editor.at(NEXT_LEVEL_BUTTON))
    editor.wait_playfield(expected_playfield(sample.grid(2)), "level 2 after one click on Next level")
    check(session.caption(editor.window) == LOADED_CAPTION + editor.file("ZELMO.PRG"),
          f"caption after the open: {session.caption(editor.window)!r}")
    return editor


def case_fast_stroke(session, editor, sample):
    """A stroke whose pointer jumps across the level paints every cell on the way, and is one undo step."""
    say("a fast stroke: two jumps across level 2, then Ctrl+Z")
    grid = sample.grid(2)
    before = [row[:] for row in grid]
    editor.drag([editor.cell_point(2, 2), editor.cell_point(2, 12), editor.cell_point(12, 12)])
    for column in range(2, 13):
        grid[2][column] = COLOURED
    for row in range(2, 13):
        grid[row][12] = COLOURED
    editor.wait_playfield(expected_playfield(grid), "every cell between the pointer's positions painted")
    editor.keys("ctrl+z")
    editor.wait_playfield(expected_playfield(before), "one Ctrl+Z to undo the whole stroke")


def case_no_to_replacing_another_file(session, editor):
    """Save as onto another existing file asks first; Enter takes No, which writes nothing and leaves
    the dialog open for another name."""
    say("Save as onto another game file: the question, No, the file unchanged")
    other = editor.file("other.prg")
    shutil.copy(editor.file("ZELMO.PRG"), other)
    original = open(other, "rb").read()
    editor.click(editor.cell_point(5, 5), button=1, modifiers=("ctrl",))
    wait_until("the modified marker", lambda: session.caption(editor.window).endswith("*"))
    caption = session.caption(editor.window)
    dialog = open_file_dialog(session, editor, ["Down", "Down", "Down", "Return"], "Save As")
    session.xdotool("type", "--delay", "50", "other.prg")
    session.xdotool("key", "Return")
    box = editor.wait_for_window("^" + APP_TITLE + "$", "the question before replacing other.prg",
                                 caption=APP_TITLE)
    session.focus(box)
    session.xdotool("key", "Return")
    session.wait_window_gone(box, "^" + APP_TITLE + "$", "the question to close")
    check(dialog in editor.windows("^Save As$"), "No closed the save dialog")
    session.focus(dialog)
    session.xdotool("key", "Escape")
    session.wait_window_gone(dialog, "^Save As$", "the save dialog to close")
    time.sleep(0.5)
    check(open(other, "rb").read() == original, "other.prg was written although the answer was No")
    check(session.caption(editor.window) == caption, "the levels no longer count as unsaved")


def case_file_on_the_command_line(session):
    """Zq_Edit FILE opens FILE instead of ZELMO.PRG."""
    say("a game file named on the command line")
    folder = session.new_folder()
    path = os.path.join(folder, "mine.prg")
    data = bytearray(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    level1 = GameFile(data).grid(1)
    for column in range(1, 15):
        level1[0][column] = COLOURED
        put_cell(data, 1, 0, column, COLOURED)
    open(path, "wb").write(data)
    editor = Editor(session, arguments=(path,)).wait_ready()
    check(session.caption(editor.window) == LOADED_CAPTION + path,
          f"caption: {session.caption(editor.window)!r}")
    editor.wait_playfield(expected_playfield(level1), "level 1 of the file named on the command line")
    editor.menu("f", "e")
    check(editor.wait_exit("File, Exit") == 0, "the editor did not end with exit code 0")


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = case_completion_list_closes_with_the_dialog(session, sample)
    case_fast_stroke(session, editor, sample)
    case_no_to_replacing_another_file(session, editor)
    editor.process.kill()
    case_file_on_the_command_line(session)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "new-user-e2e-failure.png", arguments=0))
