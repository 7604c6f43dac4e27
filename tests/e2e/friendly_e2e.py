#!/usr/bin/env python3
"""Named undo steps, F1 and the picture export with real X input: usage friendly_e2e.py ZQ_EDIT DATA_DIR ZQ_LEVELS

Starts its own Xvfb and the built Zq_Edit. Four arrow keys in the shot box are one step: one Ctrl+Z takes
them back while a paint before them stays, as the saved file shows; the Edit menu widens to hold the name
of that step. F1 opens the help window. File, Export level picture... writes the picture zq-levels render
draws of the saved file. Exit 77 when a tool is missing.
"""
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (CONVERT, EMPTY, SCREEN_HEIGHT, SCREEN_WIDTH, Editor, GameFile, check,  # noqa: E402
                        enter_level_number, read_picture, run_script, say, wait_until)

SHOT_BOX = (448 + 40, 140 + 10)   # the edit field of the shot box, left of its arrow
UNDO_ROW_HEIGHT = 16              # the first item of the Edit menu, inside its selection


def undo_item_ink(session, editor):
    """Opens the Edit menu and counts the pixels of the text of its first item, Undo with the step's name
    and its key, then closes the menu. A longer name has more of them. Opened by its key, the menu shows
    its first item selected: light text on the selection's dark ground."""
    session.xdotool("mousemove", SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
    before = set(editor.windows(".*"))
    editor.keys("alt+e")
    menu = wait_until("the Edit menu to open", lambda: sorted(set(editor.windows(".*")) - before))[0]
    x, y, width, _ = session.geometry(menu)
    time.sleep(0.3)   # drawn once mapped
    ink = session.screenshot().count(x + 4, y + 4, width - 8, UNDO_ROW_HEIGHT,
                                     lambda r, g, b: r > 150 and g > 150)
    session.xdotool("key", "Escape")
    wait_until("the Edit menu to close", lambda: menu not in editor.windows(".*"))
    editor.keys("Escape")   # out of the menu bar as well
    return ink


def save_and_read(editor, previous):
    """File, Save by its key; gives the saved file once it differs from previous."""
    path = editor.file("ZELMO.PRG")
    editor.keys("ctrl+s")
    wait_until("the save", lambda: open(path, "rb").read() != previous)
    return GameFile(open(path, "rb").read())


def case_arrow_keys_are_one_step(session, editor, sample, level):
    say(f"level {level}: a paint, then four arrow keys in the shot box, then one Ctrl+Z")
    enter_level_number(editor, str(level))
    row, column = next((r, c) for r in range(16) for c in range(1, 15) if sample.cell(level, r, c) == EMPTY)
    editor.click(editor.cell_point(row, column))
    painted = undo_item_ink(session, editor)
    editor.click(editor.at(SHOT_BOX))
    # Down steps from the item shown: 1 X to 2, 3 and 4; the fourth finds no item after 4 X.
    editor.keys("Down", "Down", "Down", "Down")
    stepped = undo_item_ink(session, editor)
    check(painted > 0 and stepped > painted * 1.3,
          f"the Undo item shows {stepped} dark pixels after the arrow keys and {painted} after the paint: "
          "it does not name its step (Undo Change shot count, Undo Paint)")
    editor.keys("ctrl+z")
    saved = save_and_read(editor, sample.data)
    check(saved.cell(level, row, column) != EMPTY, "one Ctrl+Z took back the paint before the arrow keys")
    check(saved.shot_count(level) == sample.shot_count(level),
          f"after one Ctrl+Z the shot count is {saved.shot_count(level)}, not {sample.shot_count(level)}")
    say("a second Ctrl+Z takes back the paint")
    editor.keys("ctrl+z")
    again = save_and_read(editor, saved.data)
    check(again.cell(level, row, column) == EMPTY, "the second Ctrl+Z did not take back the paint")
    return again


def case_f1_opens_help(session, editor):
    say("F1 opens the help window")
    editor.keys("F1")
    help_window = session.wait_for_window("^Help$", "the help window after F1", caption="Help")
    session.focus(help_window)
    session.xdotool("key", "Return")
    session.wait_window_gone(help_window, "^Help$", "the help window to close")


def case_export_level_picture(session, editor, companion, level):
    say(f"File, Export level picture... of level {level}, against zq-levels render")
    editor.menu("f", "p")
    title = "Export level picture"
    dialog = editor.wait_for_window(f"^{title}$", "the export dialog", caption=title)
    session.focus(dialog)
    exported = editor.file("exported")
    session.xdotool("type", "--delay", "30", exported)
    session.xdotool("key", "Return")
    session.wait_window_gone(dialog, f"^{title}$", "the export dialog to close")
    wait_until("the exported picture", lambda: os.path.exists(exported + ".png"))
    rendered = editor.file("rendered.png")
    subprocess.run([companion, "render", editor.file("ZELMO.PRG"), str(level), "-o", rendered, "--tiles",
                    editor.folder], check=True, timeout=60)

    def pixels(path):
        return read_picture([CONVERT, path, "-depth", "8", "ppm:-"])
    # The picture is written beside its place and then renamed: once it is there, it is whole.
    mine, theirs = pixels(exported + ".png"), pixels(rendered)
    check((mine.width, mine.height) == (theirs.width, theirs.height),
          f"the exported picture is {mine.width}x{mine.height}, zq-levels draws {theirs.width}x{theirs.height}")
    check(mine.pixels == theirs.pixels, "the exported picture differs from what zq-levels render draws")


def run(session, companion):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    # A level of one shot: the first Down then already changes it.
    level = next((L for L in range(2, 33) if sample.shot_count(L) == 1), 5)
    editor = Editor(session).wait_ready()
    case_arrow_keys_are_one_step(session, editor, sample, level)
    case_f1_opens_help(session, editor)
    case_export_level_picture(session, editor, companion, level)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-friendly-failure.png", arguments=1))
