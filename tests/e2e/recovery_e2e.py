#!/usr/bin/env python3
"""Unsaved changes outlive an editor that is ended: real X server, real input, real signals.

An edit, then the editor is ended by SIGTERM, SIGHUP, SIGINT or SIGKILL; a second start in the same working
folder offers the recovered changes, and Restore followed by File, Save writes exactly the edit into the game
file, while Discard starts as usual. Uses the helpers of editor_e2e.py.

Usage: recovery_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import editor_e2e as e2e  # noqa: E402
from editor_e2e import CaseFailure, check, say, wait_until  # noqa: E402

LOADED = "Zelmo Quab leveleditor : ZELMO.PRG"


class EditorAgain(e2e.Editor):
    """Another run of the editor in the working folder of an earlier one."""

    def __init__(self, earlier):
        self.session = earlier.session
        self.folder = earlier.folder
        self.log = open(os.path.join(self.folder, "editor-again.log"), "w+")
        self.process = self.session.start([self.session.editor], cwd=self.folder, env=self.session.env,
                                          stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        self.origin = None
        self.origin_offset = None


def recovery_files(session):
    return glob.glob(os.path.join(session.env["XDG_DATA_HOME"], "zq-edit", "recovery", "*.recovery"))


def start_and_edit(session, sample, column):
    """Starts the editor, changes one brick of level 1 with a real click; gives the editor and the grid."""
    editor = e2e.Editor(session)
    editor.wait_for_main_window()
    wait_until("the caption after start-up", lambda: session.caption(editor.window) == LOADED)
    check(not session.visible_windows("^" + e2e.APP_TITLE + "$"), "a box appeared at a start without recovery")
    wait_until("the playfield", editor.find_playfield, interval=0.2)
    grid = sample.grid(1)
    modifiers, grid[2][column] = ((), e2e.COLOURED) if grid[2][column] != e2e.COLOURED else (("shift",), e2e.GREY)
    editor.click(editor.cell_point(2, column), modifiers=modifiers)
    editor.wait_playfield(e2e.expected_playfield(grid), "the edit on the playfield")
    wait_until("the modified marker", lambda: session.caption(editor.window) == LOADED + "*")
    return editor, grid


def end_by(editor, number):
    editor.process.send_signal(number)
    code = editor.wait_exit(f"the editor to end on signal {number}")
    check(code == -number, f"the editor ended with {code}, not by signal {number}")


def answer_offer(session, again, key, what):
    """Waits for the offer of the recovered changes and answers it with a real key."""
    box = session.wait_for_window("^" + e2e.APP_TITLE + "$", f"the offer of the recovered changes ({what})",
                                  caption=e2e.APP_TITLE)
    session.focus(box)
    session.xdotool("key", key)
    session.wait_window_gone(box, "^" + e2e.APP_TITLE + "$", "the offer to close")


def case_restore_and_save(session, sample, number, name):
    say(f"an edit, {name}, a second start, Restore, File, Save")
    editor, grid = start_and_edit(session, sample, 9)
    end_by(editor, number)
    check(len(recovery_files(session)) == 1, f"no recovery file after {name}: {recovery_files(session)}")
    original = open(editor.file("ZELMO.PRG"), "rb").read()
    check(original == sample.data, f"{name} changed the game file")

    again = EditorAgain(editor)
    try:
        answer_offer(session, again, "Return", "Restore is the default")
        again.wait_for_main_window()
        wait_until("the restored changes to be unsaved", lambda: session.caption(again.window) == LOADED + "*")
        wait_until("the playfield", again.find_playfield, interval=0.2)
        again.wait_playfield(e2e.expected_playfield(grid), "the restored edit on the playfield")

        expected = sample.saved_unchanged()
        for row in range(16):
            for column in range(16):
                e2e.put_cell(expected, 1, row, column, grid[row][column])
        e2e.case_save(session, again, expected)
        wait_until("the caption after saving", lambda: session.caption(again.window) == LOADED)
        wait_until("the recovery files to go after the save", lambda: not recovery_files(session))
        e2e.case_exit(session, again)
    except CaseFailure as failure:
        raise CaseFailure(f"{failure}\n{again.state()}") from None


def case_discard(session, sample, number, name, wait_for_copy):
    say(f"an edit, {name}, a second start, Discard")
    editor, _ = start_and_edit(session, sample, 6)
    if wait_for_copy:
        # Only the copy written a moment after the change can outlive a signal that cannot be caught.
        wait_until("the recovery copy a moment after the edit", lambda: recovery_files(session))
    end_by(editor, number)
    check(len(recovery_files(session)) == 1, f"no recovery file after {name}")

    again = EditorAgain(editor)
    try:
        answer_offer(session, again, "alt+d", "Discard")
        again.wait_for_main_window()
        wait_until("an unchanged start after Discard", lambda: session.caption(again.window) == LOADED)
        wait_until("the playfield", again.find_playfield, interval=0.2)
        again.wait_playfield(e2e.expected_playfield(sample.grid(1)), "level 1 of the file after Discard")
        check(not recovery_files(session), "Discard left the recovery file")
        e2e.case_exit(session, again)
        check(open(editor.file("ZELMO.PRG"), "rb").read() == sample.data, "the game file changed")
    except CaseFailure as failure:
        raise CaseFailure(f"{failure}\n{again.state()}") from None


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = [tool for tool in e2e.TOOLS if not shutil.which(tool)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return 77
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    session = e2e.Session(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    try:
        started = time.monotonic()
        sample = e2e.GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
        case_restore_and_save(session, sample, signal.SIGTERM, "SIGTERM")
        case_restore_and_save(session, sample, signal.SIGHUP, "SIGHUP")
        case_discard(session, sample, signal.SIGINT, "SIGINT", wait_for_copy=False)
        case_discard(session, sample, signal.SIGKILL, "SIGKILL", wait_for_copy=True)
        print(f"all cases passed in {time.monotonic() - started:.1f} s")
        return 0
    except CaseFailure as failure:
        print(f"FAILED: {failure}")
        e2e.keep_screen(session, os.path.join(os.getcwd(), "recovery-e2e-failure.png"))
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
