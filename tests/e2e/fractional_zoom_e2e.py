#!/usr/bin/env python3
"""Even game pixels at a scale that is not whole: usage fractional_zoom_e2e.py ZQ_EDIT DATA_DIR ZQ_LEVELS

Starts its own Xvfb with a 2560x2048 screen and the built Zq_Edit at QT_SCALE_FACTOR 1.5 and then 1.25,
its window filling the screen. At the first two zoom sizes (2 and 3 device pixels a game pixel at 1.5,
1 and 2 at 1.25) the screen shows the playfield exactly as zq-levels render draws it, every pixel a
square of that many device pixels; then the four corner device pixels of a few cells are pressed and
the saved bytes hold exactly those cells painted. All input is xdotool's, all results are read from
outside. Exit 77 when a tool is missing.
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (CONVERT, EMPTY_BUTTON, Editor, GameFile, check, read_picture, run_script, say,  # noqa: E402
                        wait_until)
from hidpi_press_e2e import SCREEN, find_playfield, press_corners_and_check_save  # noqa: E402

PLAYFIELD_W = 448   # the playfield's picture, in game pixels
# The scale and its zoom sizes in device pixels a game pixel: the whole numbers nearest 1 to 4 times it.
SCALES = [(1.5, [2, 3, 4, 6]), (1.25, [1, 2, 4, 5])]


def shows_render(shot, origin, render, size):
    """Whether the screen shows the rendered picture at origin with every pixel a size-by-size block."""
    for r in range(render.height):
        line = render.row(0, r, render.width)
        wide = b"".join(line[i:i + 3] * size for i in range(0, len(line), 3))
        for k in range(size):
            if shot.row(origin[0], origin[1] + r * size + k, render.width * size) != wide:
                return False
    return True


def case_size(session, editor, sample, render, scale, sizes, step):
    size = sizes[step - 1]
    say(f"scale {scale}, zoom step {step}: {size} device pixels a game pixel, as zq-levels render draws it")
    origin = wait_until(f"the playfield at {size} device pixels",
                        lambda: find_playfield(session, editor, size), interval=0.2)
    check(shows_render(session.screenshot(), origin, render, size),
          f"at scale {scale} the playfield differs from zq-levels render scaled by {size}")
    if step == 1:
        # The level panel stands beside the playfield, which is as wide as its device pixels make it.
        panel_left = math.ceil(PLAYFIELD_W * size / scale - 1e-6)
        button = (origin[0] + round((EMPTY_BUTTON[0] - PLAYFIELD_W + panel_left) * scale),
                  origin[1] + round(EMPTY_BUTTON[1] * scale))
        editor.click(button)
        origin = wait_until("the emptied playfield", lambda: find_playfield(session, editor, size), interval=0.2)
    press_corners_and_check_save(editor, sample, origin, size, f"at scale {scale}, {size} device pixels")


def run(session, companion):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    for scale, sizes in SCALES:
        session.env["QT_SCALE_FACTOR"] = str(scale)
        editor = Editor(session)
        editor.wait_for_main_window()
        session.xdotool("windowmove", editor.window, 0, 0, "windowsize", editor.window, *SCREEN)
        wait_until("the window to fill the screen", lambda: session.geometry(editor.window) == (0, 0, *SCREEN))
        rendered = editor.file("rendered.png")
        subprocess.run([companion, "render", editor.file("ZELMO.PRG"), "1", "-o", rendered, "--tiles", editor.folder],
                       check=True, timeout=60)
        render = read_picture([CONVERT, rendered, "-depth", "8", "ppm:-"])
        case_size(session, editor, sample, render, scale, sizes, 1)
        editor.keys("ctrl+plus")
        # The level as emptied and painted at step 1: the render is of the level as it was, so only the
        # presses are checked at step 2, on the playfield found by its walls and cleared cells.
        render_after = editor.file("painted.png")
        subprocess.run([companion, "render", editor.file("ZELMO.PRG"), "1", "-o", render_after, "--tiles",
                        editor.folder], check=True, timeout=60)
        case_size(session, editor, sample, read_picture([CONVERT, render_after, "-depth", "8", "ppm:-"]), scale,
                  sizes, 2)
        # Saved: it ends without a question, and the next scale starts an editor of its own.
        editor.process.terminate()
        editor.process.wait(timeout=30)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-fractional-zoom-failure.png", arguments=1, screen_size=SCREEN))
