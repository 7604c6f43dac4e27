#!/usr/bin/env python3
"""Zoom and the Levels panel on a laptop's screen: usage zoom_panel_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb with a 1280x720 screen and the built Zq_Edit, whose window is made to fill the screen
as a window manager maximizes it. View, Zoom to fit (Ctrl+9) from 3x gives back the largest factor at which
the whole playfield shows beside the panels; at 2x the level panel is found whole on the screen beside the
scrolled playfield and its check box takes a click; in the Levels panel the arrow keys show levels and
Ctrl+Down moves one, which the saved bytes show; Esc during a drag in the Levels panel cancels the drag.
All input is xdotool's, all results are read from outside. Exit 77 when a tool is missing.
"""
import os
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (IMAGE_SIZE, SHOT_OFFSET, Editor, GameFile, check, expected_playfield,  # noqa: E402
                        run_script, say, wait_until)
from editor_input_e2e import go_to_level, panel_frame  # noqa: E402
from editor_ux_e2e import scaled_block_equals  # noqa: E402
from levels_e2e import name_of  # noqa: E402

SCREEN = (1280, 720)
# The level panel below the level-number row (whose edit shows a blinking cursor), in the client area's
# pixels at actual size.
PANEL_PLACE, PANEL_SIZE = (448, 40), (158, 344)
LIVES_CHECK_BOX_IN_PANEL = (8, 360 - 40 + 8)
WALL = 1


def fill_screen(session, editor):
    """Makes the window as large as the screen at its top-left; the playfield's place is found anew."""
    session.xdotool("windowmove", editor.window, 0, 0, "windowsize", editor.window, *session.screen_size)
    wait_until("the window to fill the screen",
               lambda: session.geometry(editor.window) == (0, 0, *session.screen_size))
    wait_until("the playfield in the larger window", editor.find_playfield, interval=0.2)


def zoomed_wall_shows(session, editor, factor):
    """Whether the playfield's top-left wall tile shows at the playfield's place, magnified by factor."""
    return scaled_block_equals(session.screenshot(), *editor.origin, session.tiles[WALL], factor)


def panel_picture(session, editor):
    return session.screenshot().region(*editor.at(PANEL_PLACE), *PANEL_SIZE)


def find_panel(session, editor, picture):
    """The left edge of the level panel on the screen, found by its picture at actual size; None when it
    does not show whole."""
    shot = session.screenshot()
    y = editor.at(PANEL_PLACE)[1]
    first_row = picture[:PANEL_SIZE[0] * 3]
    for x in range(editor.origin[0], SCREEN[0] - PANEL_SIZE[0] + 1):
        if shot.row(x, y, PANEL_SIZE[0]) == first_row and shot.region(x, y, *PANEL_SIZE) == picture:
            return x
    return None


def case_zoom_to_fit(session, editor, sample):
    say("Ctrl+9 at 3x: the whole playfield beside the panels fits only at actual size on a 720-pixel screen")
    editor.keys("ctrl+plus", "ctrl+plus")
    wait_until("the playfield at 3x", lambda: zoomed_wall_shows(session, editor, 3))
    editor.keys("ctrl+9")
    editor.wait_playfield(expected_playfield(sample.grid(1)), "the whole playfield at actual size after Ctrl+9")


def case_panel_whole_at_2x(session, editor, sample):
    say("at 2x the level panel shows whole beside the playfield, which scrolls, and takes a click")
    session.xdotool("mousemove", *editor.at((20, 8)))
    time.sleep(0.3)
    picture = panel_picture(session, editor)
    editor.keys("ctrl+plus")
    wait_until("the playfield at 2x", lambda: zoomed_wall_shows(session, editor, 2))
    left = wait_until("the whole level panel on the screen", lambda: find_panel(session, editor, picture))
    x, y, width, _ = session.geometry(editor.window)
    check(editor.origin[0] + 448 < left and left + PANEL_SIZE[0] <= x + width,
          f"the level panel at x {left} is not beside the playfield inside the window")
    check(left <= editor.origin[0] + 2 * 448,
          f"the level panel at x {left} is beyond the 2x playfield")
    saved = session.caption(editor.window)
    editor.click((left + LIVES_CHECK_BOX_IN_PANEL[0], editor.at(PANEL_PLACE)[1] + LIVES_CHECK_BOX_IN_PANEL[1]))
    wait_until("the click on the unlimited-lives box to mark the caption",
               lambda: session.caption(editor.window) == saved + "*")
    editor.keys("ctrl+z", "ctrl+0")
    wait_until("the caption without the marker", lambda: session.caption(editor.window) == saved)
    editor.wait_playfield(expected_playfield(sample.grid(1)), "the playfield at actual size after Ctrl+0")


def thumbnail_places(session, editor):
    """The screen point in the middle of each level's place in the Levels panel, from the frames of the
    current level at levels 1, 2 and 3; level 1 is current afterwards."""
    if panel_frame(session) is None:
        editor.menu("v", "v")
    go_to_level(editor, 1)
    first = wait_until("the Levels panel with level 1 framed", lambda: panel_frame(session))
    go_to_level(editor, 2)
    second = wait_until("level 2 framed", lambda: (lambda f: f if f and f != first else None)(panel_frame(session)))
    go_to_level(editor, 3)
    third = wait_until("level 3 framed",
                       lambda: (lambda f: f if f and f[1] != first[1] else None)(panel_frame(session)))
    go_to_level(editor, 1)
    wait_until("level 1 framed again", lambda: panel_frame(session) == first)
    step = (second[0] - first[0], third[1] - first[1])
    centre = (first[0] + first[2]) // 2, (first[1] + first[3]) // 2
    return lambda level: (centre[0] + (level - 1) % 2 * step[0], centre[1] + (level - 1) // 2 * step[1])


def moved_grid(sample, level, place):
    """The grid that a place shows after a level moved there: the level's inner columns inside the place's
    own outer columns."""
    inner, outer = sample.grid(level), sample.grid(place)
    return [[outer[r][c] if c in (0, 15) else inner[r][c] for c in range(16)] for r in range(16)]


def case_levels_panel_keys(session, editor, sample, thumbnail):
    say("in the Levels panel Right and Down show levels 2 and 4, Ctrl+Down moves level 4 to place 5")
    editor.click(thumbnail(1))
    editor.wait_playfield(expected_playfield(sample.grid(1)), "level 1 after a click on its place")
    for key, level in [("Right", 2), ("Down", 4)]:
        editor.keys(key)
        editor.wait_playfield(expected_playfield(sample.grid(level)), f"level {level} after {key}")
    editor.keys("ctrl+Down")
    editor.wait_playfield(expected_playfield(moved_grid(sample, 4, 5)), "level 4 shown in place 5 after Ctrl+Down")

    say("File, Save: places 4 and 5 hold each other's levels")
    path = editor.file("ZELMO.PRG")
    editor.menu("f", "s")
    saved = GameFile(wait_until("the save", lambda: (lambda d: d if d[:IMAGE_SIZE] != sample.data[:IMAGE_SIZE]
                                                     else None)(open(path, "rb").read())))
    for level, place in [(4, 5), (5, 4)]:
        check(saved.grid(place) == moved_grid(sample, level, place),
              f"place {place} does not hold level {level}'s bricks")
        check(name_of(saved, place) == name_of(sample, level),
              f"place {place} is named {name_of(saved, place)!r}, level {level} was {name_of(sample, level)!r}")
        check(saved.shot_count(place) == sample.shot_count(level), f"place {place} has another shot count")
    for level in [1, 2, 3, 6, 32]:
        check(saved.grid(level) == sample.grid(level) and name_of(saved, level) == name_of(sample, level),
              f"level {level} changed")
    check(saved.data[SHOT_OFFSET + 5:SHOT_OFFSET + 32] == sample.saved_unchanged()[SHOT_OFFSET + 5:SHOT_OFFSET + 32],
          "the shot counts after place 5 changed")
    wait_until("the caption after saving", lambda: not session.caption(editor.window).endswith("*"))
    return saved


def case_esc_during_drag(session, editor, saved, thumbnail):
    say("Esc during a drag in the Levels panel: the release after it moves nothing")
    arguments = ["mousemove", *thumbnail(3), "mousedown", "1", "sleep", "0.2"]
    for k in range(1, 6):
        x = thumbnail(3)[0] + (thumbnail(7)[0] - thumbnail(3)[0]) * k // 5
        y = thumbnail(3)[1] + (thumbnail(7)[1] - thumbnail(3)[1]) * k // 5
        arguments += ["mousemove", x, y, "sleep", "0.1"]
    session.xdotool(*arguments)
    editor.wait_playfield(expected_playfield(saved.grid(3)), "level 3 shown on the press")
    session.xdotool("key", "Escape", "sleep", "0.3", "mouseup", "1")
    time.sleep(0.5)
    check(not session.caption(editor.window).endswith("*"), "the release after Esc moved a level")
    editor.wait_playfield(expected_playfield(saved.grid(3)), "level 3 still shown after the release")
    check(editor.process.poll() is None, "the editor ended")


def case_focus_leaves_the_panel(session, editor, thumbnail):
    say("End in the Levels panel shows level 32; Tab out of the panel leaves it in view")
    editor.click(thumbnail(1))
    editor.keys("End")
    shown = wait_until("level 32 framed at the panel's end",
                       lambda: (lambda f: f if f and f[1] > thumbnail(1)[1] else None)(panel_frame(session)))
    editor.keys("Tab")
    time.sleep(0.5)
    check(panel_frame(session) == shown, "the panel scrolled away from level 32 as the focus left it")


def run(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = Editor(session).wait_ready()
    fill_screen(session, editor)
    case_zoom_to_fit(session, editor, sample)
    case_panel_whole_at_2x(session, editor, sample)
    thumbnail = thumbnail_places(session, editor)
    saved = case_levels_panel_keys(session, editor, sample, thumbnail)
    case_esc_during_drag(session, editor, saved, thumbnail)
    case_focus_leaves_the_panel(session, editor, thumbnail)
    editor.keys("ctrl+q")
    check(editor.wait_exit("Ctrl+Q to end the editor") == 0, "the editor did not end cleanly")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-zoom-panel-failure.png", arguments=0, screen_size=SCREEN))
