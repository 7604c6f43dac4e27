#!/usr/bin/env python3
"""Test play with real X input: usage testplay_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb and the built Zq_Edit with a stand-in emulator named x64sc first on PATH, a small
script that records its arguments and a copy of the file it was given, then runs until told to end. A
paint on level 7, then F5: the stand-in gets the game as the window holds it with level 7 played first
and unlimited lives, checked against the layout of the game file; the caption still shows the unsaved
changes and the game file is untouched; the copy goes once the stand-in ends. Shift+F5 with the focus in
the level-number box plays from level 1. Exit 77 when a tool is missing.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (COLOURED, EMPTY, GRID_OFFSET, LEVEL_NUMBER_EDIT, LIVES_OFFSET, LIVES_UNLIMITED,  # noqa: E402
                        NAME_OFFSET, OBJECT_OFFSET, SHOT_OFFSET, Editor, GameFile, check, enter_level_number,
                        expected_playfield, put_cell, run_script, say, wait_until)

STAND_IN = """#!/bin/sh
records=$STAND_IN_RECORDS
for last in "$@"; do :; done
cp -- "$last" "$records/copy-$$"
for argument in "$@"; do printf '%s\\0' "$argument"; done > "$records/arguments.tmp-$$"
mv "$records/arguments.tmp-$$" "$records/arguments-$$"
while [ ! -e "$records/end" ]; do sleep 0.02; done
"""
BONUS_OFFSET = 10561


def played_from(data, first):
    """The game file's bytes with the levels in the order a play from level first meets them: each level's
    64 grid bytes, its object, bonus and shot bytes and its five name bytes moved to its new place."""
    out = bytearray(data)
    for place in range(32):
        level = (first - 1 + place) % 32
        out[GRID_OFFSET + place * 64:GRID_OFFSET + place * 64 + 64] = data[GRID_OFFSET + level * 64:
                                                                           GRID_OFFSET + level * 64 + 64]
        for table in (OBJECT_OFFSET, BONUS_OFFSET, SHOT_OFFSET):
            out[table + place] = data[table + level]
        for k in range(5):
            out[NAME_OFFSET + k * 32 + place] = data[NAME_OFFSET + k * 32 + level]
    return bytes(out)


class StandIn:
    """The stand-in emulator's folder on PATH and the folder where it records its runs."""

    def __init__(self, session):
        self.bin, self.records = session.new_folder(), session.new_folder()
        script = os.path.join(self.bin, "x64sc")
        with open(script, "w") as out:
            out.write(STAND_IN)
        os.chmod(script, 0o755)
        session.env["PATH"] = self.bin + os.pathsep + session.env.get("PATH", "/usr/bin:/bin")
        session.env["STAND_IN_RECORDS"] = self.records

    def wait_run(self, what):
        """The arguments and the copy of the next run, once recorded; its record is taken away."""
        def recorded():
            return sorted(name for name in os.listdir(self.records) if name.startswith("arguments-"))
        names = wait_until(what, recorded)
        check(len(names) == 1, f"the stand-in ran {len(names)} times, not once")
        name = names[0]
        with open(os.path.join(self.records, name), "rb") as record:
            arguments = record.read().split(b"\0")[:-1]
        copy_record = os.path.join(self.records, name.replace("arguments-", "copy-"))
        with open(copy_record, "rb") as copied:
            copy = copied.read()
        os.remove(os.path.join(self.records, name))
        os.remove(copy_record)
        return [os.fsdecode(argument) for argument in arguments], copy

    def end_runs(self):
        open(os.path.join(self.records, "end"), "w").close()

    def go_on(self):
        os.remove(os.path.join(self.records, "end"))


def file_state(path):
    info = os.stat(path)
    with open(path, "rb") as game:
        return game.read(), (info.st_ino, info.st_size, info.st_mode, info.st_mtime_ns, info.st_ctime_ns)


def check_run(session, editor, stand_in, expected, count, what):
    arguments, copy = stand_in.wait_run(f"the stand-in to get the copy after {what}")
    check(arguments[:3] == ["-autostartprgmode", "1", "-autostart"] and len(arguments) == 4,
          f"the stand-in got the arguments {arguments!r}")
    path = arguments[3]
    folder = os.path.join(session.runtime_dir, "zq-edit")
    name = f"ZELMO-test-{editor.process.pid}-{count}.PRG"
    check(path == os.path.join(folder, name), f"the copy is {path!r}, not {name} in {folder}")
    check(os.path.exists(path), "the copy is gone while the emulator runs")
    check(os.stat(folder).st_mode & 0o777 == 0o700, "others may enter the folder of the copies")
    wrong = [i for i in range(max(len(copy), len(expected))) if i >= len(copy) or i >= len(expected)
             or copy[i] != expected[i]]
    check(not wrong, f"after {what} the copy ({len(copy)} bytes) differs from the rules ({len(expected)} bytes) at "
          + ", ".join(str(i) for i in wrong[:12]))
    return path


def run(session):
    stand_in = StandIn(session)
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = Editor(session).wait_ready()
    level = 7
    say(f"a paint on level {level}")
    enter_level_number(editor, str(level))
    grid = sample.grid(level)
    editor.wait_playfield(expected_playfield(grid), f"level {level}")
    row, column = next((r, c) for r in range(16) for c in range(1, 15) if grid[r][c] == EMPTY)
    editor.click(editor.cell_point(row, column))
    grid[row][column] = COLOURED
    editor.wait_playfield(expected_playfield(grid), "the painted cell")
    caption = wait_until("the unsaved change in the caption",
                         lambda: (lambda text: text if text.endswith("*") else None)(session.caption(editor.window)))
    game_path = editor.file("ZELMO.PRG")
    game_before = file_state(game_path)

    # What the window holds, as a save writes it, with unlimited lives (on at first).
    edited = bytearray(sample.saved_unchanged())
    put_cell(edited, level, row, column, COLOURED)
    edited[LIVES_OFFSET:LIVES_OFFSET + 3] = LIVES_UNLIMITED

    say("F5: the stand-in gets the copy with level 7 first")
    editor.keys("F5")
    copy = check_run(session, editor, stand_in, played_from(edited, level), 1, "F5")
    time.sleep(0.3)
    check(session.caption(editor.window) == caption,
          f"the caption is {session.caption(editor.window)!r} after F5, not {caption!r}")
    check(file_state(game_path) == game_before, "F5 changed the game file or its status")
    say("the stand-in ends: the copy goes")
    stand_in.end_runs()
    wait_until("the copy to be removed", lambda: not os.path.exists(copy))
    stand_in.go_on()

    say("Shift+F5 in the level-number box: the copy plays from level 1")
    editor.click(editor.at(LEVEL_NUMBER_EDIT))
    editor.keys("shift+F5")
    copy = check_run(session, editor, stand_in, bytes(edited), 2, "Shift+F5")
    check(session.caption(editor.window) == caption, "the caption changed after Shift+F5")
    check(file_state(game_path) == game_before, "Shift+F5 changed the game file or its status")
    stand_in.end_runs()
    wait_until("the second copy to be removed", lambda: not os.path.exists(copy))
    check(not os.listdir(os.path.join(session.runtime_dir, "zq-edit")), "a copy was left behind")
    check(editor.process.poll() is None, "the editor ended")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-testplay-failure.png", arguments=0))
