#!/usr/bin/env python3
"""The editor as a user meets it: a real X server, real mouse and keyboard input, results read from outside.

Starts its own Xvfb, runs the built Zq_Edit from fresh working folders holding copies of the shipped data
files, and drives it with xdotool only. It reads results from the window captions, the windows that appear,
the pixels of screenshots compared with the tile files, and the bytes of the saved game file.

Usage: editor_e2e.py EDITOR DATA_DIR
Exit code 0 when every case passes, 1 on a failure, 77 when a tool it needs is missing.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

IMPORT = "/usr/bin/import"     # ImageMagick's; another "convert" or "import" may come first on PATH
CONVERT = "/usr/bin/convert"
TOOLS = ["Xvfb", "xdotool", IMPORT, CONVERT]

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
TILE_W, TILE_H = 28, 16
SCREEN_COLUMNS, SCREEN_ROWS, GRID_TOP = 16, 24, 3
TILE_FILES = ["URES.BMP", "SZURKE.BMP", "SARGA.BMP", "ZOLD.BMP", "PIROS.BMP", "KEK.BMP", "ALFAL.BMP"]
EMPTY, GREY, COLOURED, ALFAL = 0, 1, 2, 3          # brick codes
PAIR_OF_CODE = {EMPTY: 0, COLOURED: 1, ALFAL: 2, GREY: 3}
CODE_OF_PAIR = {pair: code for code, pair in PAIR_OF_CODE.items()}

# The game file's layout.
IMAGE_SIZE = 12288
GRID_OFFSET, LIVES_OFFSET, OBJECT_OFFSET, SHOT_OFFSET, NAME_OFFSET = 2049, 8234, 10241, 10593, 10689
LIVES_TAKEN, LIVES_UNLIMITED = bytes([0xCE, 0x16, 0x0D]), bytes([0xEA, 0xEA, 0xEA])

# Controls of the level panel, in the client area's own pixels (the playfield is at its top-left).
LEVEL_NUMBER_EDIT = (448 + 18, 16 + 10)
NAME_EDIT, NAME_EDIT_SIZE = (488, 16), (49, 21)
FILL_BUTTON = (448 + 37, 304 + 12)
EMPTY_BUTTON = (448 + 37, 332 + 12)
LIVES_CHECK_BOX = (448 + 8, 360 + 8)

MAIN_CAPTION = r"^Zelmo Quab [Ll]eveleditor"
APP_TITLE = "Zq_edit"       # the caption of the error report and of the plain message
X_WINDOW_ERROR = "BadWindow"  # what xdotool prints when a window it was given has gone

WAIT = 15.0                 # the longest wait for any one thing to happen (sanitizer builds are slow)


class CaseFailure(Exception):
    pass


class Unavailable(Exception):
    """The display server cannot run on this machine: the script is skipped, not failed."""


class WindowGone(CaseFailure):
    """An X call named a window that no longer exists. Windows come and go between being listed and being
    asked about (an editor ending, a menu closing), so a wait treats this as "not yet" rather than failing."""


def say(text):
    print(text, flush=True)


def check(condition, message):
    if not condition:
        raise CaseFailure(message)


def wait_until(what, probe, timeout=WAIT, interval=0.05):
    """Polls probe() until it gives a true value, which is returned; fails after timeout seconds. A window
    that went away while the probe asked about it counts as not yet."""
    deadline = time.monotonic() + timeout
    gone = None
    while True:
        try:
            result = probe()
        except WindowGone as failure:
            result, gone = None, failure
        if result:
            return result
        if time.monotonic() > deadline:
            last = f" (last: {gone})" if gone else ""
            raise CaseFailure(f"timed out after {timeout:.0f} s waiting for {what}{last}")
        time.sleep(interval)


def file_identity(status):
    """What tells a file from a later one of the same name."""
    return status.st_dev, status.st_ino, status.st_ctime_ns


def die_with_parent():
    """Runs in each child before exec: the kernel kills it if this script dies, even by SIGKILL."""
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGKILL)   # PR_SET_PDEATHSIG


class Picture:
    """An RGB picture read from binary PPM (8 bits a channel)."""

    def __init__(self, ppm):
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[pos + 1:pos + 1 + self.width * self.height * 3]

    def row(self, x, y, width):
        start = (y * self.width + x) * 3
        return self.pixels[start:start + width * 3]

    def region(self, x, y, width, height):
        return b"".join(self.row(x, y + r, width) for r in range(height))

    def block_equals(self, x, y, tile):
        if x < 0 or y < 0 or x + tile.width > self.width or y + tile.height > self.height:
            return False
        return all(self.row(x, y + r, tile.width) == tile.row(0, r, tile.width) for r in range(tile.height))

    def count(self, x, y, width, height, test):
        found = 0
        for r in range(max(0, y), min(self.height, y + height)):
            line = self.row(max(0, x), r, min(width, self.width - max(0, x)))
            found += sum(1 for i in range(0, len(line), 3) if test(line[i], line[i + 1], line[i + 2]))
        return found


def read_picture(command):
    return Picture(subprocess.run(command, check=True, capture_output=True, timeout=30).stdout)


class Session:
    """One X server for the whole test, and the editor runs inside it."""

    TOOLS = TOOLS

    def __init__(self, editor, data_dir, screen_size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
        self.editor, self.data_dir = editor, data_dir
        self.screen_size = screen_size
        self.processes = []
        self.folders = []
        self.editors = []
        self.tiles = [read_picture([CONVERT, os.path.join(data_dir, name), "-depth", "8", "ppm:-"])
                      for name in TILE_FILES]
        for index, tile in enumerate(self.tiles):
            check((tile.width, tile.height) == (TILE_W, TILE_H), f"{TILE_FILES[index]} is not 28 by 16")
        self.runtime_dir = self.new_folder()
        self.env = None
        self.x_server, self.x_server_files = None, {}
        self.start_display()

    def new_folder(self):
        folder = tempfile.mkdtemp(prefix="zq-e2e-")
        self.folders.append(folder)
        return folder

    def start(self, command, **options):
        process = subprocess.Popen(command, preexec_fn=die_with_parent, **options)
        self.processes.append(process)
        return process

    def start_display(self):
        read_end, write_end = os.pipe()
        self.x_server = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                    "{}x{}x24".format(*self.screen_size), "-nolisten", "tcp", "-noreset", "-br",
                                    "-dpi", "96"],
                                   pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            check(time.monotonic() < deadline, "Xvfb did not report its display number")
            try:
                chunk = os.read(read_end, 16)
                check(chunk != b"", "Xvfb ended before it reported its display number")
                number += chunk
            except BlockingIOError:
                time.sleep(0.05)
        os.close(read_end)
        # The socket and lock file by their identity: once they are gone, another X server may take the
        # same display number and make files of the same names.
        display = int(number)
        for path in (f"/tmp/.X11-unix/X{display}", f"/tmp/.X{display}-lock"):
            try:
                self.x_server_files[path] = file_identity(os.lstat(path))
            except FileNotFoundError:
                pass
        # Settings and data of the programs it starts go to folders of the session's own, never to the user's.
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=self.runtime_dir, XDG_CONFIG_HOME=self.new_folder(),
                        XDG_DATA_HOME=self.new_folder())
        self.env.pop("XAUTHORITY", None)
        # The window's texts in English whatever language the user runs the tests in (a case that wants
        # another one sets it): LC_ALL would choose the language before LC_MESSAGES, so its locale becomes
        # LANG's, which keeps the character set.
        if self.env.get("LC_ALL"):
            self.env["LANG"] = self.env["LC_ALL"]
        self.env.pop("LC_ALL", None)
        self.env.pop("LANGUAGE", None)
        self.env["LC_MESSAGES"] = "C"
        wait_until("the X server", lambda: self.run(["xdotool", "getmouselocation"], check_exit=False) is not None)

    def close(self):
        """Ends every process started, the X server last, and removes the session's folders."""
        self.end_processes(self.x_server)
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)

    def end_processes(self, server):
        """Kills every process started but the display server, which ends last: asked with SIGTERM, so that
        it removes its socket and lock file, and killed only when it does not end by itself."""
        for process in reversed(self.processes):
            if process.poll() is None and process is not server:
                process.kill()
                process.wait(timeout=WAIT)
        if server is not None and server.poll() is None:
            server.terminate()
            try:
                server.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait(timeout=WAIT)

    def leftovers(self):
        """The X server's socket and lock file where they outlived it."""
        left = []
        for path, identity in self.x_server_files.items():
            try:
                if file_identity(os.lstat(path)) == identity:
                    left.append(path)
            except FileNotFoundError:
                pass
        return left

    # --- X tools ---

    def run(self, command, check_exit=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=WAIT)
        if done.returncode != 0 or X_WINDOW_ERROR in done.stderr:
            if check_exit:
                failure = WindowGone if X_WINDOW_ERROR in done.stderr else CaseFailure
                raise failure(f"{' '.join(command)} failed: {done.stderr.strip()}")
            return None
        return done.stdout

    def xdotool(self, *arguments):
        return self.run(["xdotool", *map(str, arguments)])

    def visible_windows(self, name_pattern, pid=None):
        """Mapped windows whose name matches, of the process pid if given (the _NET_WM_PID that Qt sets);
        xdotool matches names regardless of letter case."""
        of_process = ["--all", "--pid", str(pid)] if pid is not None else []
        found = self.run(["xdotool", "search", "--onlyvisible", *of_process, "--name", name_pattern],
                         check_exit=False)
        return [int(w) for w in found.split()] if found else []

    def caption(self, window):
        return self.xdotool("getwindowname", window).rstrip("\n")

    def geometry(self, window):
        text = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in text.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def find_window(self, name_pattern, caption=None, pid=None):
        """The first mapped window whose name matches, and whose caption is exactly caption if given; of the
        process pid if given. None when there is none yet."""
        for window in self.visible_windows(name_pattern, pid):
            if caption is None or self.run(["xdotool", "getwindowname", str(window)],
                                           check_exit=False) == caption + "\n":
                return window
        return None

    def wait_for_window(self, name_pattern, what, caption=None, pid=None):
        return wait_until(what, lambda: self.find_window(name_pattern, caption, pid))

    def wait_window_gone(self, window, name_pattern, what):
        wait_until(what, lambda: window not in self.visible_windows(name_pattern))

    def focus(self, window):
        self.xdotool("windowfocus", window)
        wait_until("the keyboard focus", lambda: int(self.xdotool("getwindowfocus")) == window)

    def screenshot(self):
        return read_picture([IMPORT, "-display", self.env["DISPLAY"], "-window", "root", "-depth", "8", "ppm:-"])

    def keep_screen(self, path):
        """Saves the screen at a failure, for whoever reads the test's output."""
        try:
            subprocess.run([IMPORT, "-display", self.env["DISPLAY"], "-window", "root", path], timeout=WAIT)
            print(f"the screen at the failure: {path}")
        except (OSError, subprocess.SubprocessError):
            pass


class GameFile:
    """The game file's bytes read the way the editor reads them, and what a save of them writes."""

    def __init__(self, data):
        self.data = bytes(data)

    def cell(self, level, row, column):
        byte = self.data[GRID_OFFSET + (level - 1) * 64 + row * 4 + column // 4]
        return CODE_OF_PAIR[(byte >> (2 * (column % 4))) & 3]

    def grid(self, level):
        return [[self.cell(level, r, c) for c in range(16)] for r in range(16)]

    def shot_count(self, level):
        stored = self.data[SHOT_OFFSET + level - 1]
        return 1 if stored == 255 else stored

    def unlimited_lives(self):
        return self.data[LIVES_OFFSET:LIVES_OFFSET + 3] != LIVES_TAKEN

    def saved_unchanged(self):
        """The bytes a save writes right after loading this file: only the conversions of a load and save."""
        out = bytearray(self.data)
        for level in range(32):
            if out[SHOT_OFFSET + level] == 1:
                out[SHOT_OFFSET + level] = 255
            if out[OBJECT_OFFSET + level] == 3:
                out[OBJECT_OFFSET + level] = 2
        for k in range(160):
            if out[NAME_OFFSET + k] > 57:
                out[NAME_OFFSET + k] = 0
        out[LIVES_OFFSET:LIVES_OFFSET + 3] = LIVES_UNLIMITED if self.unlimited_lives() else LIVES_TAKEN
        return out


def put_cell(data, level, row, column, code):
    at = GRID_OFFSET + (level - 1) * 64 + row * 4 + column // 4
    shift = 2 * (column % 4)
    data[at] = (data[at] & ~(3 << shift) & 0xFF) | (PAIR_OF_CODE[code] << shift)


def name_code(character):
    value = ord(character)
    if value == 32:
        return 0
    if 48 <= value <= 57:
        return value - 20
    return (value - 64) % 256


def tile_for(code, grid_row):
    return {EMPTY: 0, GREY: 1, ALFAL: 6}.get(code, 2 + grid_row // 4)


def expected_playfield(grid):
    """Tile index of every screen cell: the frame with the level's grid over it."""
    tiles = [[1 if r == 0 or c in (0, 15) else 0 for c in range(SCREEN_COLUMNS)] for r in range(SCREEN_ROWS)]
    for row in range(16):
        for column in range(16):
            tiles[GRID_TOP + row][column] = tile_for(grid[row][column], row)
    return tiles


class Editor:
    """One run of Zq_Edit in its own working folder holding copies of the shipped data files, with settings
    and recovery copies of its own; or, given an earlier run, in that run's folder with its settings and
    recovery copies."""

    def __init__(self, session, leave_out=(), arguments=(), earlier=None):
        self.session = session
        if earlier is None:
            self.folder = session.new_folder()
            for name in os.listdir(session.data_dir):
                source = os.path.join(session.data_dir, name)
                if os.path.isfile(source) and name not in leave_out:
                    shutil.copy(source, self.folder)
            # An editor killed with unsaved changes leaves a recovery copy that the next start offers.
            self.env = dict(session.env, XDG_CONFIG_HOME=session.new_folder(), XDG_DATA_HOME=session.new_folder())
            # The outline of the cell under the pointer is off: the cases compare the playfield with the
            # tiles while the pointer rests on the cell just clicked.
            settings = os.path.join(self.env["XDG_CONFIG_HOME"], "zq-edit")
            os.makedirs(settings)
            with open(os.path.join(settings, "Zq_Edit.conf"), "w") as kept:
                kept.write("[View]\nHighlightCell=false\n")
        else:
            self.folder, self.env = earlier.folder, earlier.env
        self.log = tempfile.TemporaryFile("w+", dir=self.folder, prefix="editor-", suffix=".log")
        self.process = session.start([session.editor, *arguments], cwd=self.folder, env=self.env,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        self.origin = None          # the playfield's top-left corner on the screen
        self.origin_offset = None   # and its place inside the window, under the menu bar
        session.editors.append(self)

    def file(self, name):
        return os.path.join(self.folder, name)

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def state(self):
        """What a failure report says about the editor: whether it still runs, and what it printed."""
        code = self.process.poll()
        running = "the editor still runs" if code is None else f"the editor ended with exit code {code}"
        return f"{running}; its output:\n{self.output()}"

    def windows(self, name_pattern):
        """This run's mapped windows whose name matches: never those of an earlier run still going away."""
        return self.session.visible_windows(name_pattern, self.process.pid)

    def wait_for_window(self, name_pattern, what, caption=None):
        """A window of this run; fails at once when the editor has ended."""
        def found():
            check(self.process.poll() is None, f"the editor ended while waiting for {what}")
            return self.session.find_window(name_pattern, caption, self.process.pid)
        return wait_until(what, found)

    def wait_for_main_window(self):
        self.window = self.wait_for_window(MAIN_CAPTION, "the main window")
        return self.window

    def wait_ready(self):
        """The main window shown with the playfield's walls in it, whose place is then known."""
        self.wait_for_main_window()
        wait_until("the playfield with its walls in the main window", self.find_playfield, interval=0.2)
        return self

    # --- input ---

    def at(self, client_point):
        return self.origin[0] + client_point[0], self.origin[1] + client_point[1]

    def cell_point(self, row, column):
        """The screen point in the middle of a grid cell."""
        return self.at((column * TILE_W + TILE_W // 2, (row + GRID_TOP) * TILE_H + TILE_H // 2))

    def click(self, point, button=1, modifiers=()):
        arguments = ["mousemove", point[0], point[1]]
        for key in modifiers:
            arguments += ["keydown", key]
        arguments += ["click", button]
        for key in reversed(modifiers):
            arguments += ["keyup", key]
        self.session.xdotool(*arguments)

    def drag(self, points, button=1, modifiers=()):
        arguments = ["mousemove", points[0][0], points[0][1]]
        for key in modifiers:
            arguments += ["keydown", key]
        arguments += ["mousedown", button]
        for point in points[1:]:
            arguments += ["mousemove", point[0], point[1], "sleep", "0.05"]
        arguments += ["mouseup", button]
        for key in reversed(modifiers):
            arguments += ["keyup", key]
        self.session.xdotool(*arguments)

    def keys(self, *keys):
        self.session.focus(self.window)
        self.session.xdotool("key", "--delay", "50", *keys)

    def type_text(self, text):
        self.session.xdotool("type", "--delay", "50", text)

    def menu(self, menu_key, *item_keys):
        """Opens a menu of the menu bar by its access key, then presses the keys given: an item's access
        key, or arrow keys and Return."""
        # The pointer leaves the window first, so that no tooltip opens and passes for the menu.
        self.session.xdotool("mousemove", self.session.screen_size[0] - 1, self.session.screen_size[1] - 1)
        before = set(self.windows(".*"))
        self.keys("alt+" + menu_key)
        opened = wait_until("the menu to open", lambda: set(self.windows(".*")) - before)
        self.session.xdotool("key", "--delay", "80", *item_keys)
        # The item is taken once its menu has closed; a busy editor may take a while, and until then a
        # screenshot shows the open menu over the window.
        wait_until("the menu to close", lambda: not opened & set(self.windows(".*")))

    # --- reading the playfield ---

    def find_playfield(self):
        """Finds the playfield under the menu bar from the walls of screen row 0 and the cleared row 1;
        true when found."""
        shot = self.session.screenshot()
        x, y, width, height = self.session.geometry(self.window)
        wall, cleared = self.session.tiles[1], self.session.tiles[0]
        for dy in range(0, min(120, height)):
            for dx in range(0, 12):
                if (shot.block_equals(x + dx, y + dy, wall)
                        and shot.block_equals(x + dx + 15 * TILE_W, y + dy, wall)
                        and shot.block_equals(x + dx + TILE_W, y + dy + TILE_H, cleared)):
                    self.origin = (x + dx, y + dy)
                    self.origin_offset = (dx, dy)
                    return True
        return False

    def playfield_mismatches(self, expected):
        shot = self.session.screenshot()
        wrong = []
        for r in range(SCREEN_ROWS):
            for c in range(SCREEN_COLUMNS):
                tile = self.session.tiles[expected[r][c]]
                if not shot.block_equals(self.origin[0] + c * TILE_W, self.origin[1] + r * TILE_H, tile):
                    wrong.append((r, c, TILE_FILES[expected[r][c]]))
        return wrong

    def wait_playfield(self, expected, what):
        last = []

        def matches():
            last[:] = self.playfield_mismatches(expected)
            return not last
        try:
            wait_until(what, matches, interval=0.1)
        except CaseFailure as failure:
            cells = ", ".join(f"screen row {r} column {c} should show {name}" for r, c, name in last[:8])
            raise CaseFailure(f"{failure}: {len(last)} cells differ ({cells})") from None

    def wait_exit(self, what):
        try:
            return self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise CaseFailure(f"timed out waiting for {what}") from None


def stop_icon_pixels(session, window):
    """The red of the stop icon inside a message box."""
    x, y, width, height = session.geometry(window)
    shot = session.screenshot()
    return shot.count(x, y, width, height, lambda r, g, b: r > 150 and g < 100 and b < 100)


def confirm_box(session, expect_stop_icon, what):
    """Waits for the application's box, checks its kind by its icon, and presses Enter on it."""
    box = session.wait_for_window("^" + APP_TITLE + "$", what, caption=APP_TITLE)
    red = stop_icon_pixels(session, box)
    if expect_stop_icon:
        check(red > 20, f"{what}: the box shows no stop icon")
    else:
        check(red == 0, f"{what}: the box shows an icon, but a plain message has none")
    session.focus(box)
    session.xdotool("key", "Return")
    session.wait_window_gone(box, "^" + APP_TITLE + "$", f"{what} to close")


# --- the cases ---

def case_start_up_as_shipped(session, editor, sample):
    say("start-up as shipped: caption, no error report, walls and level 1")
    editor.wait_ready()
    check(editor.session.caption(editor.window) == "Zelmo Quab leveleditor : ZELMO.PRG",
          f"caption after start-up: {editor.session.caption(editor.window)!r}")
    check(not editor.windows("^" + APP_TITLE + "$"), "an error report appeared at start-up")
    editor.wait_playfield(expected_playfield(sample.grid(1)), "the walls and level 1 of ZELMO.PRG")


def case_fill_and_empty(editor, level_grid):
    """Fill with each modifier set and with the right button, then Empty, on level 1."""
    say("Fill with each modifier set and the right button, then Empty, on level 1")
    for modifiers, button, code in [((), 1, COLOURED), (("shift",), 1, GREY), (("ctrl",), 1, ALFAL),
                                    (("shift", "ctrl"), 1, GREY), ((), 3, COLOURED)]:
        editor.click(editor.at(FILL_BUTTON), button, modifiers)
        for row in range(16):
            for column in range(1, 15):
                level_grid[row][column] = code
        editor.wait_playfield(expected_playfield(level_grid),
                              f"Fill pressed with button {button} and {'+'.join(modifiers) or 'no keys'}")
    editor.click(editor.at(EMPTY_BUTTON))
    for row in range(16):
        for column in range(1, 15):
            level_grid[row][column] = EMPTY
    editor.wait_playfield(expected_playfield(level_grid), "Empty, with grid columns 0 and 15 kept")


def enter_level_number(editor, text):
    editor.click(editor.at(LEVEL_NUMBER_EDIT))
    editor.keys("ctrl+a")
    editor.type_text(text)
    editor.keys("Tab")


def case_paint(editor, level, grid):
    """Each kind of brick by a press, erasing, presses that change nothing, and strokes."""
    say(f"painting and erasing on level {level}, presses outside, strokes")
    steps = [
        ("a left press", [(1, 2, 1, ())], {(1, 2): COLOURED}),
        ("a left press with Shift", [(6, 3, 1, ("shift",))], {(6, 3): GREY}),
        ("a left press with Ctrl", [(9, 4, 1, ("ctrl",))], {(9, 4): ALFAL}),
        ("a left press with Ctrl and Shift", [(12, 5, 1, ("ctrl", "shift"))], {(12, 5): GREY}),
        ("a left press then a right press", [(13, 6, 1, ()), (13, 6, 3, ())], {(13, 6): EMPTY}),
        ("a left press then a right press with Shift", [(4, 7, 1, ()), (4, 7, 3, ("shift",))], {(4, 7): EMPTY}),
        ("a right press with Ctrl and a middle press", [(10, 8, 1, ()), (10, 8, 3, ("ctrl",)), (10, 8, 2, ())],
         {(10, 8): COLOURED}),
    ]
    for what, presses, changes in steps:
        for row, column, button, modifiers in presses:
            editor.click(editor.cell_point(row, column), button, modifiers)
        for (row, column), code in changes.items():
            grid[row][column] = code
        editor.wait_playfield(expected_playfield(grid), what)

    # Presses outside the editable cells: on a side wall column, the top wall and below the grid.
    before = expected_playfield(grid)
    for point in [editor.cell_point(5, 0), editor.cell_point(5, 15), editor.at((100, 8)), editor.at((100, 320))]:
        editor.click(point)
    editor.wait_playfield(before, "presses outside the editable cells to change nothing")

    # Strokes: every cell the pointer moves into while the button is held gets what a press there gives.
    editor.drag([editor.cell_point(15, c) for c in (2, 3, 4, 5)])
    for column in (2, 3, 4, 5):
        grid[15][column] = COLOURED
    editor.wait_playfield(expected_playfield(grid), "a left stroke over four cells")
    editor.drag([editor.cell_point(15, c) for c in (3, 4)], button=3)
    grid[15][3] = grid[15][4] = EMPTY
    editor.wait_playfield(expected_playfield(grid), "a right stroke erasing two cells")
    editor.drag([editor.cell_point(r, 11) for r in (7, 8)], modifiers=("ctrl",))
    grid[7][11] = grid[8][11] = ALFAL
    editor.wait_playfield(expected_playfield(grid), "a stroke with Ctrl")


def case_save(session, editor, expected):
    """File, Save writes ZELMO.PRG in place; its bytes must be exactly what the layout requires."""
    say("File, Save, then the saved bytes")
    path = editor.file("ZELMO.PRG")
    original = open(path, "rb").read()
    editor.menu("f", "s")

    def saved():
        data = open(path, "rb").read()
        return data if data != original else None
    data = wait_until("File, Save to write ZELMO.PRG", saved)
    check(len(data) == len(expected), f"the saved file has {len(data)} bytes, expected {len(expected)}")
    wrong = [i for i in range(len(data)) if data[i] != expected[i]]
    check(not wrong, "the saved file differs at offsets " +
          ", ".join(f"{i} ({data[i]:#04x}, expected {expected[i]:#04x})" for i in wrong[:12]))


def case_number_errors(session, editor, shown):
    """An out-of-range number gives the plain message, a malformed one the error report; neither moves."""
    say("the number 33 (plain message) and 7a (error report)")
    enter_level_number(editor, "33")
    confirm_box(session, expect_stop_icon=False, what="the plain message for 33")
    editor.wait_playfield(shown, "the level to stay after 33")
    enter_level_number(editor, "7a")
    confirm_box(session, expect_stop_icon=True, what="the error report for 7a")
    editor.wait_playfield(shown, "the level to stay after 7a")


def case_help(session, editor):
    say("Help, Help and closing it")
    editor.menu("h", "h")
    help_window = session.wait_for_window("^Help$", "the help window", caption="Help")
    x, y, width, height = session.geometry(help_window)
    shot = session.screenshot()
    text = shot.count(x, y, width, min(height, 260), lambda r, g, b: r < 80 and g < 80 and b < 80)
    check(text > 50, "the help window shows no text")
    # On its first showing the focus is on "Back to the editor", which Enter presses.
    session.focus(help_window)
    session.xdotool("key", "Return")
    session.wait_window_gone(help_window, "^Help$", "the help window to close")
    check(editor.process.poll() is None, "the editor ended when the help window closed")


def case_unsaved_changes(session, editor, grid):
    """An edit marks the caption; closing then asks first and Esc keeps the window; Ctrl+Z undoes the
    edit back to the saved state, after which closing asks nothing."""
    say("an unsaved edit: the caption's marker, the question on File, Exit, Ctrl+Z")
    saved = session.caption(editor.window)
    before = grid[2][9]
    # A press that changes the cell: one that leaves it as it was records nothing.
    modifiers, grid[2][9] = ((), COLOURED) if before != COLOURED else (("shift",), GREY)
    editor.click(editor.cell_point(2, 9), modifiers=modifiers)
    editor.wait_playfield(expected_playfield(grid), "a press after saving")
    wait_until("the modified marker in the caption", lambda: session.caption(editor.window) == saved + "*")
    editor.menu("f", "e")
    box = session.wait_for_window("^" + APP_TITLE + "$", "the question before closing", caption=APP_TITLE)
    session.focus(box)
    session.xdotool("key", "Escape")
    session.wait_window_gone(box, "^" + APP_TITLE + "$", "the question to close")
    check(editor.process.poll() is None, "the editor ended although the question was cancelled")
    editor.keys("ctrl+z")
    grid[2][9] = before
    editor.wait_playfield(expected_playfield(grid), "Ctrl+Z to undo the press")
    wait_until("the caption without the marker", lambda: session.caption(editor.window) == saved)


def case_exit(session, editor):
    say("File, Exit")
    editor.menu("f", "e")
    code = editor.wait_exit("File, Exit to end the editor")
    check(code == 0, f"File, Exit ended the editor with exit code {code}")


def run_shipped(session):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    check(len(sample.data) >= IMAGE_SIZE, "the shipped ZELMO.PRG is too short")
    editor = Editor(session)
    case_start_up_as_shipped(session, editor, sample)
    expected = sample.saved_unchanged()

    level1 = sample.grid(1)
    case_fill_and_empty(editor, level1)
    for row in range(16):
        for column in range(16):
            put_cell(expected, 1, row, column, level1[row][column])

    # Paint a level whose shot count is 1 when the sample has one, so that Ctrl raises it to 2.
    level = next((L for L in range(2, 33) if sample.shot_count(L) == 1), 5)
    say(f"level {level} typed and confirmed with Tab")
    enter_level_number(editor, str(level))
    grid = sample.grid(level)
    editor.wait_playfield(expected_playfield(grid), f"level {level} after typing {level} and Tab")
    case_paint(editor, level, grid)
    for row in range(16):
        for column in range(16):
            put_cell(expected, level, row, column, grid[row][column])
    if sample.shot_count(level) == 1:
        expected[SHOT_OFFSET + level - 1] = 2

    say("the unlimited-lives box and a new name for the level")
    editor.click(editor.at(LIVES_CHECK_BOX))
    lives = not sample.unlimited_lives()
    expected[LIVES_OFFSET:LIVES_OFFSET + 3] = LIVES_UNLIMITED if lives else LIVES_TAKEN

    # Change the name (Alt+C): typed letters become capitals; a short name is filled with blanks. The
    # button acts once its press has shown, so typing waits until the name edit looks enabled.
    name_edit = editor.at(NAME_EDIT)
    locked = session.screenshot().region(*name_edit, *NAME_EDIT_SIZE)
    editor.keys("alt+c")
    wait_until("the name edit to open", lambda: session.screenshot().region(*name_edit, *NAME_EDIT_SIZE) != locked)
    editor.type_text("ab9")
    editor.keys("Tab")
    for k, character in enumerate("AB9  "):
        expected[NAME_OFFSET + k * 32 + level - 1] = name_code(character)

    case_save(session, editor, expected)
    wait_until("the caption after saving", lambda: session.caption(editor.window) ==
               "Zelmo Quab leveleditor : ZELMO.PRG")

    case_number_errors(session, editor, expected_playfield(grid))
    case_help(session, editor)
    case_unsaved_changes(session, editor, grid)
    case_exit(session, editor)
    return editor


def run_without_game_file(session, shipped_offset):
    """Without ZELMO.PRG the error report comes first; the window then opens with nothing loaded."""
    say("start-up without ZELMO.PRG")
    editor = Editor(session, leave_out=("ZELMO.PRG",))
    box = editor.wait_for_window("^" + APP_TITLE + "$", "the error report for the missing ZELMO.PRG",
                                 caption=APP_TITLE)
    check(not editor.windows(MAIN_CAPTION), "the main window was shown before the error report")
    check(stop_icon_pixels(session, box) > 20, "the error report shows no stop icon")
    session.focus(box)
    session.xdotool("key", "Return")
    editor.wait_for_main_window()
    wait_until("the caption with nothing loaded", lambda: session.caption(editor.window) ==
               "Zelmo Quab Leveleditor : No program loaded")
    x, y, _, _ = session.geometry(editor.window)
    editor.origin = (x + shipped_offset[0], y + shipped_offset[1])
    shot = session.screenshot()
    check(not shot.block_equals(editor.origin[0], editor.origin[1], session.tiles[1]),
          "the playfield shows walls although no game file was loaded")
    case_exit(session, editor)


def run_script(doc, run, failure_picture, arguments=1, tools=(), screen_size=(SCREEN_WIDTH, SCREEN_HEIGHT),
               session_class=Session):
    """What every end-to-end script's main does: takes EDITOR DATA_DIR and arguments more arguments, skips
    (77) when a tool is missing or the display server cannot run here, runs run(session, *more) under a
    display server of its own (an X server unless session_class says another) with a screen of
    screen_size pixels, and on a failure says what failed, what each editor it started printed, and keeps
    the screen; every process it started ends with it. Gives the exit code."""
    if len(sys.argv) != 3 + arguments:
        print(doc)
        return 2
    missing = [tool for tool in session_class.TOOLS + list(tools) if not shutil.which(tool)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return 77
    # A CTest timeout or Ctrl+C ends the script through its clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    # The scripts import one another without leaving compiled files in the source tree.
    compiled = os.path.join(os.path.dirname(os.path.abspath(__file__)), "__pycache__")
    compiled_before = os.path.exists(compiled)
    session = None
    try:
        started = time.monotonic()
        session = session_class(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), screen_size)
        run(session, *[os.path.abspath(argument) for argument in sys.argv[3:]])
        print(f"all cases passed in {time.monotonic() - started:.1f} s")
        code = 0
    except Unavailable as reason:
        print(f"skipped: {reason}")
        code = 77
    except CaseFailure as failure:
        print(f"FAILED: {failure}")
        if session is not None:
            for number, editor in enumerate(session.editors, 1):
                print(f"editor run {number} of {len(session.editors)}: {editor.state()}")
            session.keep_screen(os.path.join(os.getcwd(), failure_picture))
        code = 1
    finally:
        if session is not None:
            session.close()
    leftovers = session.leftovers() if session is not None else []
    if not compiled_before and os.path.exists(compiled):
        leftovers.append(compiled)
    if leftovers:
        print("FAILED: left behind: " + ", ".join(leftovers))
        code = 1
    return code


def run(session):
    editor = run_shipped(session)
    run_without_game_file(session, editor.origin_offset)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-failure.png", arguments=0))
