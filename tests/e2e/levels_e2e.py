#!/usr/bin/env python3
"""Whole levels through a real system clipboard: usage levels_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb and two runs of the built Zq_Edit. A level copied in the first is read with
xclip -o and pasted into the second, which saves it; a level text written by xclip is pasted too. The
saved bytes show what arrived. Exit 77 when a tool is missing.
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (IMAGE_SIZE, NAME_OFFSET, Editor, GameFile, check, enter_level_number,  # noqa: E402
                        run_script, say, wait_until)

BRICK_CHARACTERS = ".#oA"   # empty, grey, coloured, alfal, as the level text writes them


def name_of(game, level):
    """A level's name as the editor reads it from the game file."""
    name = ""
    for k in range(5):
        code = game.data[NAME_OFFSET + k * 32 + level - 1]
        if 1 <= code <= 27:
            name += chr(code + 64)
        elif 28 <= code <= 37:
            name += chr(code + 20)
        elif 38 <= code <= 57:
            name += chr(code + 64)
        else:
            name += " "
    return name


def inner_rows(game, level):
    """The rows of a level's grid columns 1 to 14, as text."""
    return ["".join(BRICK_CHARACTERS[game.cell(level, r, c)] for c in range(1, 15)) for r in range(16)]


def clipboard_text(session):
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=session.env, capture_output=True,
                          text=True, timeout=10)
    return done.stdout if done.returncode == 0 else None


def save_and_read(editor, before):
    path = editor.file("ZELMO.PRG")
    editor.menu("f", "s")
    wait_until("the save", lambda: open(path, "rb").read()[:IMAGE_SIZE] != before)
    return GameFile(open(path, "rb").read())


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    first = Editor(session).wait_ready()
    say("Edit, Copy level on level 3 of the first editor, read with xclip -o")
    enter_level_number(first, "3")
    first.menu("e", "c")
    text = wait_until("the copied level on the clipboard",
                      lambda: (lambda t: t if t and t.startswith("level 3\n") else None)(clipboard_text(session)))
    lines = text.splitlines()
    check(lines[1] == f'name: "{name_of(sample, 3)}"', f"the copied name line is {lines[1]!r}")
    check([line[1:15] for line in lines[5:21]] == inner_rows(sample, 3), "the copied rows differ from level 3")

    say("Edit, Paste level on level 5 of a second editor, then File, Save")
    second = Editor(session).wait_ready()
    enter_level_number(second, "5")
    second.menu("e", "p")
    saved = save_and_read(second, sample.data[:IMAGE_SIZE])
    check(name_of(saved, 5) == name_of(sample, 3), f"level 5 is named {name_of(saved, 5)!r} after the paste")
    check(inner_rows(saved, 5) == inner_rows(sample, 3), "level 5 does not hold the bricks of level 3")
    check([r[0] + r[15] for r in saved.grid(5)] == [r[0] + r[15] for r in sample.grid(5)],
          "the outer columns of place 5 changed")

    say("a level text written by xclip, pasted on level 6")
    written = text.replace(lines[1], 'name: "XCLIP"', 1)
    owner = session.start(["xclip", "-quiet", "-selection", "clipboard"], env=session.env, stdin=subprocess.PIPE,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    owner.stdin.write(written.encode())
    owner.stdin.close()
    wait_until("xclip to own the clipboard", lambda: clipboard_text(session) == written)
    enter_level_number(second, "6")
    second.menu("e", "p")
    again = save_and_read(second, saved.data[:IMAGE_SIZE])
    check(name_of(again, 6) == "XCLIP", f"level 6 is named {name_of(again, 6)!r} after pasting xclip's text")
    check(inner_rows(again, 6) == inner_rows(sample, 3), "level 6 does not hold the pasted bricks")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-levels-failure.png", arguments=0, tools=["xclip"]))
