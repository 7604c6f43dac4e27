#!/usr/bin/env python3
"""Input that QTest cannot send, under a real X server: the clipboard keys in the level-number box, the
status line after a zoom (Ctrl+wheel, keys) with the pointer still, a drag in the Levels panel whose release a
menu or a box takes, drops from drag sources that end as soon as their drop is taken, and a game file
named on the command line whose name is not UTF-8.

Uses the runner of editor_e2e.py (its own Xvfb, the built Zq_Edit in fresh working folders, xdotool for
all input, results read from outside: captions, screenshots, the clipboard through xclip).

Usage: editor_input_e2e.py EDITOR DATA_DIR DRAG_SOURCE
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import os
import sys
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (APP_TITLE, LEVEL_NUMBER_EDIT, Editor, GameFile, check, expected_playfield,  # noqa: E402
                        run_script, say, wait_until)
from editor_ux_e2e import DragSource, status_picture  # noqa: E402
from levels_e2e import clipboard_text  # noqa: E402

# The frame of the current level in the Levels panel (with its caption's ground): the palette's highlight,
# that of Qt's own palette on an X server without a desktop.
CURRENT_FRAME = (48, 140, 198)


def panel_frame(session):
    """The bounding box of the current level's frame in the Levels panel, or None when none is shown.

    The palette's highlight also fills the active item of an open menu and a selected text (the level-number
    box's after Ctrl+A): a screenshot taken before the editor has caught up with the keys may show them
    beside the frame. Only a hollow shape of that colour, the frame around a level's picture, counts."""
    shot = session.screenshot()
    left = set()
    for y in range(0, shot.height, 2):
        line = shot.row(0, y, shot.width)
        for x in range(shot.width):
            if tuple(line[3 * x:3 * x + 3]) == CURRENT_FRAME:
                left.add((x, y))
    frames = []
    while left:
        shape = {left.pop()}
        todo = list(shape)
        while todo:
            x, y = todo.pop()
            for near in ((x - 1, y), (x + 1, y), (x, y - 2), (x, y + 2)):
                if near in left:
                    left.remove(near)
                    shape.add(near)
                    todo.append(near)
        xs, ys = [x for x, _ in shape], [y for _, y in shape]
        box = (min(xs), min(ys), max(xs), max(ys))
        middle_x, middle_y = (box[0] + box[2]) // 2, (box[1] + box[3]) // 4 * 2
        if not any((middle_x + dx, middle_y + dy) in shape for dx in (-2, 0, 2) for dy in (-2, 0, 2)):
            frames.append(box)
    return frames[0] if len(frames) == 1 else None


def go_to_level(editor, level):
    """Types the number into the level-number box and confirms it with Enter; the box keeps the focus."""
    editor.click(editor.at(LEVEL_NUMBER_EDIT))
    editor.keys("ctrl+a")
    editor.type_text(str(level))
    editor.keys("Return")


def case_clipboard_keys(session, editor, sample):
    say("Ctrl+C in the level-number box copies the level; while a number is typed the keys work on it")
    editor.keys("ctrl+c")
    wait_until("level 1 on the clipboard",
               lambda: (clipboard_text(session) or "").startswith("level 1\n"))
    editor.type_text("12")
    editor.keys("ctrl+a", "ctrl+c")
    wait_until("the typed number on the clipboard", lambda: clipboard_text(session) == "12")
    editor.keys("ctrl+x", "ctrl+v", "Return")
    editor.wait_playfield(expected_playfield(sample.grid(12)), "level 12 after the number pasted back")
    check(not session.caption(editor.window).endswith("*"), "the clipboard keys on a typed number changed levels")
    go_to_level(editor, 1)


def case_status_after_wheel_zoom(session, editor):
    say("after a zoom by Ctrl+wheel or by keys with the pointer still, the status line tells the cell now under it")
    point = editor.cell_point(10, 10)
    session.xdotool("mousemove", *point)
    wait_until("the status line to show the cell under the pointer", lambda: status_picture(session, editor)[1] > 60)
    time.sleep(0.3)
    before = status_picture(session, editor)[0]
    session.xdotool("keydown", "ctrl", "click", "4", "keyup", "ctrl")
    wait_until("the status line to tell another cell after the zoom",
               lambda: status_picture(session, editor)[0] != before)
    time.sleep(0.3)
    zoomed = status_picture(session, editor)[0]
    # The same by the keys, the pointer still: back to 1x, then in again.
    editor.keys("ctrl+0")
    wait_until("the status line to tell the first cell again after Ctrl+0",
               lambda: status_picture(session, editor)[0] == before)
    editor.keys("ctrl+plus")
    wait_until("the status line to tell the zoomed cell after Ctrl++",
               lambda: status_picture(session, editor)[0] == zoomed)
    # The pointer comes back to the same point: the status line shows what it shows for the cell there.
    session.xdotool("mousemove", point[0] - 200, point[1] + 200)
    time.sleep(0.3)
    session.xdotool("mousemove", *point)
    wait_until("the status line to show the same cell as after the zoom",
               lambda: status_picture(session, editor)[0] == zoomed)
    editor.keys("ctrl+0")


def case_lost_drag_release(session, editor):
    say("a drag in the Levels panel whose release a menu or a box takes moves nothing")
    if panel_frame(session) is None:
        editor.menu("v", "v")
    first = wait_until("the Levels panel with level 1 framed", lambda: panel_frame(session))
    go_to_level(editor, 2)
    second = wait_until("level 2 framed", lambda: (lambda f: f if f and f != first else None)(panel_frame(session)))
    go_to_level(editor, 3)
    third = wait_until("level 3 framed", lambda: (lambda f: f if f and f[1] != first[1] else None)(panel_frame(session)))
    go_to_level(editor, 1)
    step = (second[0] - first[0], third[1] - first[1])
    centre = (first[0] + first[2]) // 2, (first[1] + first[3]) // 2

    def thumbnail(level):
        return centre[0] + (level - 1) % 2 * step[0], centre[1] + (level - 1) // 2 * step[1]

    def press_and_drag_to_7():
        arguments = ["mousemove", *thumbnail(3), "mousedown", "1", "sleep", "0.2"]
        for k in range(1, 6):
            x = thumbnail(3)[0] + (thumbnail(7)[0] - thumbnail(3)[0]) * k // 5
            y = thumbnail(3)[1] + (thumbnail(7)[1] - thumbnail(3)[1]) * k // 5
            arguments += ["mousemove", x, y, "sleep", "0.1"]
        session.xdotool(*arguments)

    def by_the_menu():
        before = set(editor.windows(".*"))
        session.xdotool("click", "3")
        wait_until("the panel's menu", lambda: set(editor.windows(".*")) - before)
        session.xdotool("key", "Escape")

    def by_a_box():
        session.xdotool("key", "ctrl+d")
        editor.wait_for_window("^" + APP_TITLE + "$", "the question of Duplicate level", caption=APP_TITLE)
        session.xdotool("key", "Escape")

    for what, interrupt in [("the panel's menu, closed by Esc", by_the_menu),
                            ("Duplicate level, answered No", by_a_box)]:
        say("  interrupted by " + what)
        press_and_drag_to_7()
        interrupt()
        session.xdotool("sleep", "0.3", "mouseup", "1")
        for modifier in ["ctrl", "shift"]:
            session.xdotool("mousemove", *thumbnail(5), "keydown", modifier, "click", "1", "keyup", modifier)
        time.sleep(0.5)
        check(not session.caption(editor.window).endswith("*"),
              f"after a drag interrupted by {what}, a click with Ctrl or Shift changed the levels")
        check(editor.process.poll() is None, "the editor ended")
        session.xdotool("mousemove", *thumbnail(1), "click", "1")


def case_drops_from_sources_that_end(session, drag_source, sample):
    say("drops from drag sources that end at once: each opens its own file, also in a quick series")
    editor = Editor(session).wait_ready()
    files = []
    for name in ["A.PRG", "B.PRG", "C.PRG", "D.PRG"]:
        files.append(editor.file(name))
        with open(files[-1], "wb") as out:
            out.write(sample.data)
    target = editor.cell_point(5, 5)
    for path in files:
        source = DragSource(session, drag_source, path, quit_at_once=True)
        check(source.drag_to(target) == "accepted", f"the editor refused {os.path.basename(path)}")
        source.close()
        wait_until(f"{os.path.basename(path)} to open",
                   lambda: session.caption(editor.window) == "Zelmo Quab leveleditor : " + path)
    for path in files[1:] + files[:1]:
        source = DragSource(session, drag_source, path, quit_at_once=True)
        check(source.drag_to(target) == "accepted", f"the editor refused {os.path.basename(path)} in a series")
        source.close()
    wait_until("the file dropped last to open",
               lambda: session.caption(editor.window) == "Zelmo Quab leveleditor : " + files[0])
    time.sleep(0.5)
    check(session.caption(editor.window) == "Zelmo Quab leveleditor : " + files[0],
          "another file opened after the file dropped last")
    check(editor.process.poll() is None, "the editor ended after the drops")


def case_file_name_not_utf8(session):
    say("a game file named on the command line whose name is not UTF-8 opens")
    folder = session.new_folder().encode()
    path = os.path.join(folder, b"caf\xe9.prg")
    with open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb") as source, open(path, "wb") as out:
        out.write(source.read())
    editor = Editor(session, arguments=[path])
    editor.wait_for_main_window()
    wait_until("the caption to name the file",
               lambda: session.caption(editor.window).endswith("caf\ufffd.prg"))
    check(not editor.windows("^" + APP_TITLE + "$"), "a box was shown at the start")


def run(session, drag_source):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    editor = Editor(session).wait_ready()
    case_clipboard_keys(session, editor, sample)
    case_status_after_wheel_zoom(session, editor)
    case_lost_drag_release(session, editor)
    editor.keys("ctrl+q")
    check(editor.wait_exit("Ctrl+Q to end the editor") == 0, "the editor did not end cleanly")
    case_drops_from_sources_that_end(session, drag_source, sample)
    case_file_name_not_utf8(session)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-input-failure.png", arguments=1, tools=["xclip"]))
