#!/usr/bin/env python3
"""The editor's Save and a change of the companion that holds the game's lock: real X server, real keys.

zq-levels import ZELMO.PRG - takes the game's lock and waits for its text on standard input; Ctrl+S in the
editor waits for that lock; the text comes, the import writes the game and ends. The save must then ask
whether to write over that change: No (the default) keeps the import's result, Yes writes the editor's
levels. Uses the helpers of editor_e2e.py and recovery_e2e.py.

Usage: companion_save_e2e.py EDITOR DATA_DIR ZQ_LEVELS
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import fcntl
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import editor_e2e as e2e  # noqa: E402
from editor_e2e import check, say, wait_until  # noqa: E402
from recovery_e2e import LOADED, start_and_edit  # noqa: E402


def locked_by_another(path):
    """Whether another program holds the file's lock (the one zq-levels and the editor take)."""
    with open(path, "rb") as file:
        try:
            fcntl.flock(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return True
        fcntl.flock(file, fcntl.LOCK_UN)
        return False


def import_while_the_save_waits(session, editor, zq_levels, text):
    """Starts the import, which holds the lock, presses Ctrl+S, then gives the import its text."""
    game = editor.file("ZELMO.PRG")
    companion = session.start([zq_levels, "import", "ZELMO.PRG", "-"], cwd=editor.folder, env=editor.env,
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wait_until("the import to take the game's lock", lambda: locked_by_another(game))
    editor.keys("ctrl+s")
    # The save now waits for the lock: nothing may have been written.
    time.sleep(0.5)
    check(open(game, "rb").read() == editor.before_import, "the save wrote under the import's lock")
    companion.stdin.write(text.encode())
    companion.stdin.close()
    code = companion.wait(timeout=e2e.WAIT)
    check(code == 0, f"the import ended with {code}: {companion.stderr.read().decode()}")
    return open(game, "rb").read()


def answer_question(session, editor, key, what):
    box = editor.wait_for_window("^" + e2e.APP_TITLE + "$", f"the changed-on-disk question ({what})",
                                 caption=e2e.APP_TITLE)
    session.focus(box)
    session.xdotool("key", key)
    session.wait_window_gone(box, "^" + e2e.APP_TITLE + "$", "the question to close")


def run(session, zq_levels):
    sample = e2e.GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor, _ = start_and_edit(session, sample, 9)
    exported = subprocess.run([zq_levels, "export", "ZELMO.PRG"], cwd=editor.folder, env=editor.env,
                              capture_output=True, text=True, check=True).stdout
    lives_on = exported.replace("unlimited lives: off", "unlimited lives: on")
    check(lives_on != exported, "the exported text has no lives line to change")

    say("Ctrl+S while the import holds the lock, No: the import's change stays")
    editor.before_import = open(editor.file("ZELMO.PRG"), "rb").read()
    imported = import_while_the_save_waits(session, editor, zq_levels, lives_on)
    check(imported != editor.before_import, "the import changed nothing")
    answer_question(session, editor, "Return", "No is the default")
    check(open(editor.file("ZELMO.PRG"), "rb").read() == imported, "No wrote over the import's change")
    check(session.caption(editor.window) == LOADED + "*", "the levels are marked saved after No")

    say("the same with Yes: the editor's levels are saved")
    editor.before_import = imported
    imported = import_while_the_save_waits(session, editor, zq_levels, exported)
    answer_question(session, editor, "alt+y", "Yes")
    wait_until("the save after Yes", lambda: open(editor.file("ZELMO.PRG"), "rb").read() != imported)
    wait_until("the caption after the save", lambda: session.caption(editor.window) == LOADED)
    e2e.case_exit(session, editor)


if __name__ == "__main__":
    sys.exit(e2e.run_script(__doc__, run, "companion-save-e2e-failure.png"))
