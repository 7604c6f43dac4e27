#!/usr/bin/env python3
"""A window for each game file under a real X server with real input: Zq_Edit ZELMO.PRG OTHER.PRG opens
two windows, each showing its own file; a level copied with Ctrl+C in one and pasted with Ctrl+V in the
other; the first compared with the second through View, Compare with and a level taken with Ctrl+Shift+T;
two levels selected in one window's Levels panel dragged onto a place in the other's; Ctrl+Q with
unsaved changes in both asks for each, a Cancel on the second keeping both open; SIGTERM
writes both windows' recovery copies, and the next start restores each. The saved files must be byte for
byte what zq-levels copy makes of the same files.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in a fresh working folder, xdotool for
all input, results read from outside: the windows and the saved bytes).

Usage: windows_e2e.py EDITOR DATA_DIR ZQ_LEVELS
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import copy
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (APP_TITLE, COLOURED, GREY, MAIN_CAPTION, Editor, GameFile, check,  # noqa: E402
                        expected_playfield, put_cell, run_script, say, wait_until)
from zoom_panel_e2e import thumbnail_places  # noqa: E402

SCREEN = (2048, 800)
WINDOW_SIZE = (1020, 780)   # two side by side, each with room for its Levels panel
LOADED = "Zelmo Quab leveleditor : "


def make_other_file(session):
    """A second game file in a folder of its own: the shipped one with level 1's top row of bricks
    changed. Gives its path."""
    path = os.path.join(session.new_folder(), "OTHER.PRG")
    data = bytearray(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    sample = GameFile(data)
    for column in range(1, 15):
        put_cell(data, 1, 0, column, GREY if sample.cell(1, 0, column) != GREY else COLOURED)
    open(path, "wb").write(data)
    return path


def companion_copy(session, zq_levels, source, source_level, target, target_level):
    """What zq-levels copy makes of a copy of target; the files themselves stay as they are."""
    result = os.path.join(session.new_folder(), os.path.basename(target))
    shutil.copy(target, result)
    done = subprocess.run([zq_levels, "copy", source, str(source_level), result, str(target_level)],
                          capture_output=True, text=True, timeout=30)
    check(done.returncode == 0, f"zq-levels copy failed: {done.stderr.strip()}")
    return open(result, "rb").read()


def window_view(session, editor, caption):
    """The editor seen through one of its main windows, found by its caption with or without the modified
    marker; placed by the caller."""
    def found():
        check(editor.process.poll() is None, f"the editor ended while waiting for the window of {caption}")
        for window in editor.windows(MAIN_CAPTION):
            shown = session.run(["xdotool", "getwindowname", str(window)], check_exit=False)
            if shown is not None and shown.rstrip("\n").removesuffix("*") == caption:
                return window
        return None
    view = copy.copy(editor)
    view.window = wait_until(f"the window of {caption}", found)
    return view


def place(session, view, x):
    """Moves the window to x on the screen's top edge, at WINDOW_SIZE, until it stays there: a window
    just shown may still take the place it was shown at."""
    def settled():
        if session.geometry(view.window)[:2] != (x, 0):
            session.xdotool("windowmove", view.window, x, 0, "windowsize", view.window, *WINDOW_SIZE)
            return False
        time.sleep(0.3)
        return session.geometry(view.window)[:2] == (x, 0)
    wait_until("the window in its place", settled, interval=0.2)


class WindowShot:
    """The session as one window sees it: its screenshots hold only that window's pixels."""

    def __init__(self, session, window):
        self.session, self.window = session, window

    def screenshot(self):
        x, y, width, height = self.session.geometry(self.window)
        whole = self.session.screenshot()
        part = copy.copy(whole)
        part.width, part.height, part.pixels = width, height, whole.region(x, y, width, height)
        return part


def screen_thumbnails(session, view):
    """The screen point of each level's place in the window's Levels panel; level 1 is current after."""
    inside = thumbnail_places(WindowShot(session, view.window), view)
    x, y = session.geometry(view.window)[:2]
    return lambda level: (x + inside(level)[0], y + inside(level)[1])


def answer_question(session, editor, key, about):
    """Waits for the question about unsaved changes, checks which file it is about, and answers it."""
    box = editor.wait_for_window("^" + APP_TITLE + "$", f"the question about {about}", caption=APP_TITLE)
    session.focus(box)
    session.xdotool("key", key)
    session.wait_window_gone(box, "^" + APP_TITLE + "$", "the question to close")


def paint(view, grid, row, column):
    """A real click that changes a cell of the level shown; grid follows it."""
    modifiers, grid[row][column] = ((), COLOURED) if grid[row][column] != COLOURED else (("shift",), GREY)
    view.click(view.cell_point(row, column), modifiers=modifiers)
    view.wait_playfield(expected_playfield(grid), "the painted cell")


def recovery_files(editor):
    return glob.glob(os.path.join(editor.env["XDG_DATA_HOME"], "zq-edit", "recovery", "*.recovery"))


def two_windows(session, editor, other_path):
    """The editor's windows of ZELMO.PRG and of the other file, side by side."""
    first = window_view(session, editor, LOADED + "ZELMO.PRG")
    second = window_view(session, editor, LOADED + other_path)
    place(session, second, SCREEN[0] // 2)
    place(session, first, 0)
    for view in (first, second):
        wait_until("the playfield in the window", view.find_playfield, interval=0.2)
    return first, second


def case_terminated_with_two_windows(session, other_path):
    """SIGTERM right after a change in each window: both copies are written before the editor ends, and
    the next start offers each and restores each in a window of its own."""
    say("a change in each of two windows, SIGTERM at once, a start that restores both")
    editor = Editor(session, arguments=["ZELMO.PRG", other_path])
    first, second = two_windows(session, editor, other_path)
    grids = [GameFile(open(path, "rb").read()).grid(1) for path in (editor.file("ZELMO.PRG"), other_path)]
    for view, grid in zip((first, second), grids):
        paint(view, grid, 3, 4)
        wait_until("the modified marker", lambda: session.caption(view.window).endswith("*"))
    # Sooner than the copy a moment after a change: only the signal's own writing can save them.
    editor.process.send_signal(signal.SIGTERM)
    code = editor.wait_exit("the editor to end on SIGTERM")
    check(code == -signal.SIGTERM, f"the editor ended with {code}, not by SIGTERM")
    check(len(recovery_files(editor)) == 2, f"not a copy for each window: {recovery_files(editor)}")

    again = Editor(session, earlier=editor)
    for _ in range(2):
        answer_question(session, again, "Return", "the recovered changes")
    first, second = two_windows(session, again, other_path)
    for view, grid in zip((first, second), grids):
        wait_until("the restored changes unsaved", lambda: session.caption(view.window).endswith("*"))
        view.wait_playfield(expected_playfield(grid), "the restored change on the playfield")


def run(session, zq_levels):
    other_path = make_other_file(session)
    editor = Editor(session, arguments=["ZELMO.PRG", other_path])
    zelmo_path = editor.file("ZELMO.PRG")
    shipped, other = GameFile(open(zelmo_path, "rb").read()), GameFile(open(other_path, "rb").read())

    say("Zq_Edit ZELMO.PRG OTHER.PRG: two windows, each showing level 1 of its own file")
    first, second = two_windows(session, editor, other_path)
    first.wait_playfield(expected_playfield(shipped.grid(1)), "level 1 of ZELMO.PRG in the first window")
    second.wait_playfield(expected_playfield(other.grid(1)), "level 1 of OTHER.PRG in the second window")
    check(len(editor.windows(MAIN_CAPTION)) == 2, "the editor shows more than two main windows")

    say("Ctrl+C on level 1 in the second window's Levels panel, Ctrl+V on level 5 in the first's, Ctrl+S")
    thumbnails_first, thumbnails_second = screen_thumbnails(session, first), screen_thumbnails(session, second)
    second.click(thumbnails_second(1))
    second.keys("ctrl+c")
    first.click(thumbnails_first(5))
    first.wait_playfield(expected_playfield(shipped.grid(5)), "level 5 in the first window")
    first.keys("ctrl+v")
    wait_until("the paste to mark the first window", lambda: session.caption(first.window).endswith("*"))
    check(not session.caption(second.window).endswith("*"), "the copy marked the second window")
    first.keys("ctrl+s")
    expected = companion_copy(session, zq_levels, other_path, 1, zelmo_path, 5)
    wait_until("the save of the first window", lambda: open(zelmo_path, "rb").read() == expected)
    check(open(other_path, "rb").read() == other.data, "the second file changed")

    say("View, Compare with, 1 (the second window's file) in the first, level 1, Ctrl+Shift+T, Ctrl+S, "
        "View, Compare with, None")
    first.click(thumbnails_first(1))
    first.wait_playfield(expected_playfield(shipped.grid(1)), "level 1 in the first window")
    first.menu("v", "m", "1")
    # Take level is there only while a comparison is on: the saved level shows it was.
    first.keys("ctrl+shift+t")
    wait_until("the taken level to mark the first window", lambda: session.caption(first.window).endswith("*"))
    first.keys("ctrl+s")
    expected = companion_copy(session, zq_levels, other_path, 1, zelmo_path, 1)
    wait_until("the save of the taken level", lambda: open(zelmo_path, "rb").read() == expected)
    check(open(other_path, "rb").read() == other.data, "the comparison changed the second file")
    first.menu("v", "m", "n")
    # Without the comparison the playfield shows the level alone again, no cell marked.
    first.wait_playfield(expected_playfield(GameFile(expected).grid(1)), "level 1 unmarked after None")

    say("levels 1 and 2 selected in the second window's Levels panel, dragged onto level 12 of the first's")
    second.click(thumbnails_second(2), modifiers=("ctrl",))
    start, end = thumbnails_second(2), thumbnails_first(12)
    second.drag([start] + [(start[0] + (end[0] - start[0]) * k // 8, start[1] + (end[1] - start[1]) * k // 8)
                           for k in range(1, 9)])
    dragged = os.path.join(session.new_folder(), "ZELMO.PRG")
    open(dragged, "wb").write(expected)
    for source_level, target_level in ((1, 12), (2, 13)):
        copied = companion_copy(session, zq_levels, other_path, source_level, dragged, target_level)
        open(dragged, "wb").write(copied)
    expected = open(dragged, "rb").read()
    first.wait_playfield(expected_playfield(GameFile(expected).grid(12)),
                         "level 1 of OTHER.PRG on level 12 of the first window")
    check(not session.caption(second.window).endswith("*"), "the drag marked the second window")
    first.keys("ctrl+s")
    wait_until("the save after the drag", lambda: open(zelmo_path, "rb").read() == expected)
    check(open(other_path, "rb").read() == other.data, "the drag changed the second file")

    say("Ctrl+Q with unsaved changes in both: Save for the first, Esc for the second keeps both open")
    saved_first = GameFile(expected)
    # The drag started on level 2 of the second window, which it shows since.
    grid_first, grid_second = saved_first.grid(12), other.grid(2)
    paint(first, grid_first, 2, 9)
    paint(second, grid_second, 2, 9)
    first.keys("ctrl+q")
    answer_question(session, editor, "Return", "ZELMO.PRG")
    answer_question(session, editor, "Escape", "OTHER.PRG")
    wait_until("the first window saved", lambda: not session.caption(first.window).endswith("*"))
    check(editor.process.poll() is None, "the editor ended although the second question was cancelled")
    check(len(editor.windows(MAIN_CAPTION)) == 2, "a window closed although the exit was cancelled")
    check(session.caption(second.window).endswith("*"), "the second window lost its marker")

    say("Ctrl+Q again: only the second window asks; Save, and the editor ends")
    second.keys("ctrl+q")
    answer_question(session, editor, "Return", "OTHER.PRG")
    code = editor.wait_exit("Ctrl+Q to end the editor")
    check(code == 0, f"Ctrl+Q ended the editor with exit code {code}")
    check(not editor.windows("^" + APP_TITLE + "$"), "a third question was asked")
    for path, level, grid in ((zelmo_path, 12, grid_first), (other_path, 2, grid_second)):
        saved = GameFile(open(path, "rb").read())
        check(saved.grid(level) == grid, f"{os.path.basename(path)} does not hold the painted level {level}")

    case_terminated_with_two_windows(session, other_path)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-windows-failure.png", arguments=1, screen_size=SCREEN))
