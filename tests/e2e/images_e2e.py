#!/usr/bin/env python3
"""The game kept on a disk image, with real X input: usage images_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb and the built Zq_Edit with GAME.D64 on its command line (a path to another folder),
an image cc1541 builds of a small loader, the game and a text file. The caption names the image and the entry; a brick painted with
the mouse and Ctrl+S put the game back into the image: cbmconvert takes out the game the rules give, and
the image is the one cc1541 builds around that game, every other byte as it was. With two large programs
on the image the editor asks which is the game: Down and Enter in its list choose the second. Exit 77
when a tool is missing.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (COLOURED, Editor, GameFile, check, expected_playfield, put_cell,  # noqa: E402
                        run_script, say, wait_until)

LOADED_CAPTION = "Zelmo Quab leveleditor : "


def build_image(folder, game, image, *more):
    """The image cc1541 builds in folder around the game file named game."""
    with open(os.path.join(folder, "loader.prg"), "wb") as loader:
        loader.write(bytes(range(256)) + bytes(44))
    with open(os.path.join(folder, "scores.seq"), "wb") as scores:
        scores.write(b"HIGH SCORES\r")
    target = os.path.join(folder, image)
    if os.path.exists(target):
        os.remove(target)
    subprocess.run(["cc1541", "-n", "zelmo", "-f", "loader", "-w", "loader.prg", "-f", "zelmo", "-w", game,
                    "-f", "scores", "-T", "SEQ", "-w", "scores.seq", *more, image],
                   cwd=folder, check=True, stdout=subprocess.DEVNULL)
    return open(target, "rb").read()


def taken_out(image):
    """The game as cbmconvert takes it out of the image."""
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["cbmconvert", "-d", image], cwd=out, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(out, "zelmo.prg")
        check(os.path.exists(path), f"cbmconvert took no zelmo.prg out of {image}")
        return open(path, "rb").read()


def case_choice_of_the_game(session):
    say("the choice between two large programs, made with the keyboard")
    folder = session.new_folder()
    with open(os.path.join(folder, "zelmo.prg"), "wb") as game:
        game.write(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    build_image(folder, "zelmo.prg", "TWO.D64", "-f", "second game", "-w", "zelmo.prg")
    image = os.path.join(folder, "TWO.D64")
    editor = Editor(session, arguments=(image,))
    chooser = editor.wait_for_window("^Which program is the game\\?$", "the question which program is the game")
    session.focus(chooser)
    session.xdotool("key", "Down")
    session.xdotool("key", "Return")
    editor.wait_ready()
    caption = LOADED_CAPTION + image + ": SECOND GAME"
    wait_until("the caption to name the program chosen", lambda: session.caption(editor.window) == caption)
    editor.menu("f", "e")
    check(editor.wait_exit("File, Exit") == 0, "the editor did not end with exit code 0")


def run(session):
    say("a brick painted on the game of GAME.D64 and saved with Ctrl+S")
    sample = bytearray(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    folder = session.new_folder()
    with open(os.path.join(folder, "zelmo.prg"), "wb") as game:
        game.write(sample)
    build_image(folder, "zelmo.prg", "GAME.D64")
    image = os.path.join(folder, "GAME.D64")
    editor = Editor(session, arguments=(image,)).wait_ready()
    caption = LOADED_CAPTION + image + ": ZELMO"
    check(session.caption(editor.window) == caption, f"caption: {session.caption(editor.window)!r}")
    level1 = GameFile(sample).grid(1)
    check(level1[0][1] != COLOURED, "the sample's level 1 has a coloured brick in row 0, column 1")
    editor.click(editor.cell_point(0, 1))
    level1[0][1] = COLOURED
    editor.wait_playfield(expected_playfield(level1), "the painted brick")
    wait_until("the caption to mark the change", lambda: session.caption(editor.window) == caption + "*")
    editor.keys("ctrl+s")
    wait_until("the caption to show the levels saved", lambda: session.caption(editor.window) == caption)

    expected = bytearray(sample)
    put_cell(expected, 1, 0, 1, COLOURED)
    check(taken_out(image) == bytes(expected), "the game taken out of GAME.D64 is not the one the rules give")
    with open(os.path.join(folder, "expected.prg"), "wb") as game:
        game.write(expected)
    check(open(image, "rb").read() == build_image(folder, "expected.prg", "want.d64"),
          "the save changed bytes of GAME.D64 outside the game's first 12,288")
    editor.menu("f", "e")
    check(editor.wait_exit("File, Exit") == 0, "the editor did not end with exit code 0")
    case_choice_of_the_game(session)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "images-e2e-failure.png", arguments=0, tools=("cc1541", "cbmconvert")))
