#!/usr/bin/env python3
"""The Levels panel widened with the mouse: usage levels_columns_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb with a 1920x1080 screen and the built Zq_Edit, whose window is made to fill the screen
as a window manager maximizes it. The docked Levels panel starts with two columns of pictures; its edge,
dragged to the left with xdotool, widens it to four columns, which the place of level 4's frame shows
(beside level 3 in the first row); the playfield stays where it was. The editor started again with the
same settings shows four columns at once. All input is xdotool's, all results are read from outside.
Exit 77 when a tool is missing.
"""
import os
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import CaseFailure, Editor, check, run_script, say, wait_until  # noqa: E402
from editor_input_e2e import go_to_level, panel_frame  # noqa: E402
from zoom_panel_e2e import fill_screen  # noqa: E402

SCREEN = (1920, 1080)
# A level's place in the panel: its picture 112 pixels wide and 4 pixels in from the place's left edge,
# framed by a line 2 pixels wide when the level is current.
PLACE_WIDTH = 120
FRAME_INSET = 3


def frame_of(session, editor, level):
    """The frame of level in the panel once it is current (the level-number box keeps the focus)."""
    go_to_level(editor, level)
    return wait_until(f"level {level} framed in the Levels panel", lambda: panel_frame(session), interval=0.1)


def start(session, earlier=None):
    editor = Editor(session, earlier=earlier)
    editor.wait_for_main_window()
    fill_screen(session, editor)
    if panel_frame(session) is None:
        editor.menu("v", "v")
    return editor


def case_widen_to_four_columns(session, editor):
    say("the docked Levels panel starts with two columns: level 3 below level 1, level 4 beside it")
    first = frame_of(session, editor, 1)
    below = frame_of(session, editor, 3)
    check(below[0] == first[0] and below[1] > first[1], f"level 3's frame {below} is not below level 1's {first}")
    row_height = below[1] - first[1]
    fourth = frame_of(session, editor, 4)
    check(fourth[:2] == (first[0] + PLACE_WIDTH, first[1] + row_height),
          f"with two columns level 4's frame is at {fourth[:2]}, not beside level 3")
    playfield = editor.origin

    say("the panel's edge dragged 270 pixels to the left: four columns, level 4 beside level 3")
    # The separator between the layout and the dock lies just left of the panel's pictures; the press
    # starts a little further left and moves in, so that it lands on the separator whatever its width.
    panel_left = first[0] - FRAME_INSET
    y = first[1] + row_height
    edge = None
    for x in range(panel_left - 1, panel_left - 9, -1):
        session.xdotool("mousemove", x, y, "mousedown", 1, "sleep", 0.1, "mousemove", x - 100, y, "sleep", 0.1,
                        "mousemove", x - 270, y, "sleep", 0.2, "mouseup", 1)
        try:
            moved = wait_until("the panel to widen",
                               lambda: (lambda f: f if f and f[1] != fourth[1] else None)(panel_frame(session)),
                               timeout=1.5, interval=0.1)
        except CaseFailure:   # not on the separator: a press beside the layout changes nothing
            continue
        edge = x
        break
    check(edge is not None, "no drag left of the panel's pictures widened the panel")
    left = moved[0] - 3 * PLACE_WIDTH
    check(moved[1] == first[1], f"level 4's frame went to {moved[:2]}, not into the first row")
    third = frame_of(session, editor, 3)
    check(third[:2] == (left + 2 * PLACE_WIDTH, first[1]), f"level 3's frame {third[:2]} is not left of level 4's")
    fifth = frame_of(session, editor, 5)
    check(fifth[:2] == (left, first[1] + row_height), f"level 5's frame {fifth[:2]} does not start the second row")
    check(first[0] - left >= 2 * PLACE_WIDTH, f"the panel widened by {first[0] - left} pixels only")
    check(editor.find_playfield() and editor.origin == playfield,
          f"the playfield moved from {playfield} to {editor.origin}")
    print(f"  (the drag that widened the panel began {panel_left - edge} pixels left of its pictures)")
    return row_height


def case_remembered(session, editor, row_height):
    say("the editor started again shows four columns: level 4 beside level 3, level 5 below level 1")
    editor.keys("ctrl+q")
    check(editor.wait_exit("Ctrl+Q to end the editor") == 0, "the editor did not end cleanly")
    again = start(session, earlier=editor)
    # The panel starts as wide as its four columns: its edge may lie elsewhere than where the drag left it.
    left, top = frame_of(session, again, 1)[:2]
    check(left > again.origin[0] + 600, f"level 1's frame at {left, top} is not in a panel beside the layout")
    fourth = frame_of(session, again, 4)
    check(fourth[:2] == (left + 3 * PLACE_WIDTH, top), f"after the start level 4's frame is at {fourth[:2]}")
    fifth = frame_of(session, again, 5)
    check(fifth[:2] == (left, top + row_height), f"after the start level 5's frame is at {fifth[:2]}")
    again.keys("ctrl+q")
    check(again.wait_exit("Ctrl+Q to end the editor") == 0, "the editor did not end cleanly")


def run(session):
    editor = start(session)
    row_height = case_widen_to_four_columns(session, editor)
    case_remembered(session, editor, row_height)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-levels-columns-failure.png", arguments=0, screen_size=SCREEN))
