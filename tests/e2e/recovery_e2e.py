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
import signal
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import editor_e2e as e2e  # noqa: E402
from editor_e2e import check, say, wait_until  # noqa: E402

LOADED = "Zelmo Quab leveleditor : ZELMO.PRG"


def recovery_files(editor):
    return glob.glob(os.path.join(editor.env["XDG_DATA_HOME"], "zq-edit", "recovery", "*.recovery"))


def start_and_edit(session, sample, column):
    """Starts the editor, changes one brick of level 1 with a real click; gives the editor and the grid."""
    editor = e2e.Editor(session).wait_ready()
    wait_until("the caption after start-up", lambda: session.caption(editor.window) == LOADED)
    check(not editor.windows("^" + e2e.APP_TITLE + "$"), "a box appeared at a start without recovery")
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
    box = again.wait_for_window("^" + e2e.APP_TITLE + "$", f"the offer of the recovered changes ({what})",
                                caption=e2e.APP_TITLE)
    session.focus(box)
    session.xdotool("key", key)
    session.wait_window_gone(box, "^" + e2e.APP_TITLE + "$", "the offer to close")


def case_restore_and_save(session, sample, number, name):
    say(f"an edit, {name}, a second start, Restore, File, Save")
    editor, grid = start_and_edit(session, sample, 9)
    end_by(editor, number)
    check(len(recovery_files(editor)) == 1, f"no recovery file after {name}: {recovery_files(editor)}")
    original = open(editor.file("ZELMO.PRG"), "rb").read()
    check(original == sample.data, f"{name} changed the game file")

    again = e2e.Editor(session, earlier=editor)
    answer_offer(session, again, "Return", "Restore is the default")
    again.wait_ready()
    wait_until("the restored changes to be unsaved", lambda: session.caption(again.window) == LOADED + "*")
    again.wait_playfield(e2e.expected_playfield(grid), "the restored edit on the playfield")

    expected = sample.saved_unchanged()
    for row in range(16):
        for column in range(16):
            e2e.put_cell(expected, 1, row, column, grid[row][column])
    e2e.case_save(session, again, expected)
    wait_until("the caption after saving", lambda: session.caption(again.window) == LOADED)
    wait_until("the recovery files to go after the save", lambda: not recovery_files(editor))
    e2e.case_exit(session, again)


def case_discard(session, sample, number, name, wait_for_copy):
    say(f"an edit, {name}, a second start, Discard")
    editor, _ = start_and_edit(session, sample, 6)
    if wait_for_copy:
        # Only the copy written a moment after the change can outlive a signal that cannot be caught.
        wait_until("the recovery copy a moment after the edit", lambda: recovery_files(editor))
    end_by(editor, number)
    check(len(recovery_files(editor)) == 1, f"no recovery file after {name}")

    again = e2e.Editor(session, earlier=editor)
    answer_offer(session, again, "alt+d", "Discard")
    again.wait_ready()
    wait_until("an unchanged start after Discard", lambda: session.caption(again.window) == LOADED)
    again.wait_playfield(e2e.expected_playfield(sample.grid(1)), "level 1 of the file after Discard")
    check(not recovery_files(editor), "Discard left the recovery file")
    e2e.case_exit(session, again)
    check(open(editor.file("ZELMO.PRG"), "rb").read() == sample.data, "the game file changed")


def run(session):
    sample = e2e.GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    case_restore_and_save(session, sample, signal.SIGTERM, "SIGTERM")
    case_restore_and_save(session, sample, signal.SIGHUP, "SIGHUP")
    case_discard(session, sample, signal.SIGINT, "SIGINT", wait_for_copy=False)
    case_discard(session, sample, signal.SIGKILL, "SIGKILL", wait_for_copy=True)


if __name__ == "__main__":
    sys.exit(e2e.run_script(__doc__, run, "recovery-e2e-failure.png", arguments=0))
