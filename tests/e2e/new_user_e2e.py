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
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (APP_TITLE, COLOURED, MAIN_CAPTION, SCREEN_HEIGHT, SCREEN_WIDTH, TOOLS, CaseFailure,  # noqa: E402
                        Editor, GameFile, Session, check, expected_playfield, keep_screen, say, wait_until)

NEXT_LEVEL_BUTTON = (448 + 40, 220 + 12)
LOADED_CAPTION = "Zelmo Quab leveleditor : "


def start_shipped(session, arguments=()):
    editor = Editor(session, arguments=arguments)
    editor.wait_for_main_window()
    wait_until("the playfield with its walls in the main window", editor.find_playfield, interval=0.2)
    return editor


def new_windows(session, before):
    return set(session.visible_windows(".*")) - before


def open_file_dialog(session, editor, menu_keys, title):
    """Opens a file dialog through the File menu with the keys given; gives its window."""
    session.xdotool("mousemove", SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
    before = set(session.visible_windows(".*"))
    editor.keys("alt+f")
    wait_until("the File menu to open", lambda: new_windows(session, before))
    session.xdotool("key", "--delay", "80", *menu_keys)
    dialog = session.wait_for_window(f"^{title}$", f"the {title} dialog", caption=title)
    session.focus(dialog)
    return dialog


def case_completion_list_closes_with_the_dialog(session, sample):
    """Enter while the name-completion list shows closes the dialog, and the list with it: one click on
    Next level then shows level 2."""
    say("File, Open: a name typed with its completion list showing, Enter, one click on Next level")
    editor = start_shipped(session)
    try:
        before = set(session.visible_windows(".*"))
        dialog = open_file_dialog(session, editor, ["o"], "Open")
        with_dialog = set(session.visible_windows(".*"))
        session.xdotool("type", "--delay", "80", "ZELMO.PR")
        wait_until("the completion list to show", lambda: new_windows(session, with_dialog))
        session.xdotool("type", "--delay", "80", "G")
        session.xdotool("key", "Return")
        session.wait_window_gone(dialog, "^Open$", "the Open dialog to close")
        # The load runs once the dialog has closed.
        time.sleep(1.0)
        left = new_windows(session, before)
        check(not left, f"windows still shown after the dialog closed: {sorted(left)}")
        editor.click(editor.at(NEXT_LEVEL_BUTTON))
        editor.wait_playfield(expected_playfield(sample.grid(2)), "level 2 after one click on Next level")
        check(session.caption(editor.window) == LOADED_CAPTION + editor.file("ZELMO.PRG"),
              f"caption after the open: {session.caption(editor.window)!r}")
    except CaseFailure as failure:
        raise CaseFailure(f"{failure}\n{editor.state()}") from None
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
    dialog = open_file_dialog(session, editor, ["Down", "Down", "Return"], "Save As")
    session.xdotool("type", "--delay", "50", "other.prg")
    session.xdotool("key", "Return")
    box = session.wait_for_window("^" + APP_TITLE + "$", "the question before replacing other.prg",
                                  caption=APP_TITLE)
    session.focus(box)
    session.xdotool("key", "Return")
    session.wait_window_gone(box, "^" + APP_TITLE + "$", "the question to close")
    check(dialog in session.visible_windows("^Save As$"), "No closed the save dialog")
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
        at = 2049 + column // 4
        data[at] = (data[at] & ~(3 << (2 * (column % 4))) & 0xFF) | (1 << (2 * (column % 4)))
    open(path, "wb").write(data)
    editor = start_shipped(session, arguments=(path,))
    try:
        check(session.caption(editor.window) == LOADED_CAPTION + path,
              f"caption: {session.caption(editor.window)!r}")
        editor.wait_playfield(expected_playfield(level1), "level 1 of the file named on the command line")
        editor.menu("f", "e")
        check(editor.wait_exit("File, Exit") == 0, "the editor did not end with exit code 0")
    except CaseFailure as failure:
        raise CaseFailure(f"{failure}\n{editor.state()}") from None


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return 77
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    session = Session(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    try:
        started = time.monotonic()
        sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
        editor = case_completion_list_closes_with_the_dialog(session, sample)
        try:
            case_fast_stroke(session, editor, sample)
            case_no_to_replacing_another_file(session, editor)
        except CaseFailure as failure:
            raise CaseFailure(f"{failure}\n{editor.state()}") from None
        editor.process.kill()
        case_file_on_the_command_line(session)
        print(f"all cases passed in {time.monotonic() - started:.1f} s")
        return 0
    except CaseFailure as failure:
        print(f"FAILED: {failure}")
        keep_screen(session, os.path.join(os.getcwd(), "new-user-e2e-failure.png"))
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
