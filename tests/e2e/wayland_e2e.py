#!/usr/bin/env python3
"""The editor as a native Wayland client: usage wayland_e2e.py ZQ_EDIT DATA_DIR ZQ_LEVELS

Starts its own sway with the headless backend and the built Zq_Edit in it with QT_QPA_PLATFORM=wayland,
on a copy of the shipped game. The window appears in sway's tree; a grim screenshot shows the playfield
exactly as zq-levels render draws it; a level text put on the clipboard by wl-copy and pasted with keys
sent through a virtual keyboard (wtype) is in the saved bytes and on the screen. Then the output is
scaled by 2 and a new editor draws every game pixel as 2 by 2 device pixels. As root, sway and every program in it run as a user of the test's
own: a user id that no account and no process has, reserved by the test's folder, which holds the
compositor's runtime folder (mode 0700, owned by that user) and is removed at the end.
Exit 77 when a tool is missing or the compositor cannot run here.
"""
import json
import os
import pwd
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import (CONVERT, IMAGE_SIZE, NAME_OFFSET, WAIT, CaseFailure,  # noqa: E402
                        Editor, GameFile, Picture, Session, Unavailable, check,
                        die_with_parent, name_code, put_cell, read_picture, run_script, say, wait_until)
from fractional_zoom_e2e import shows_render  # noqa: E402
from hidpi_press_e2e import find_playfield  # noqa: E402
from levels_e2e import BRICK_CHARACTERS, inner_rows, name_of  # noqa: E402

SCREEN = (1280, 1024)
# User ids far above any a system hands out; one is taken at random and checked to be free.
THROWAWAY_UIDS = range(1_900_000_000, 2_000_000_000)
# Where wl-copy keeps what it holds, whatever TMPDIR says.
WL_COPY_BUFFERS = re.compile(r"^wl-copy-buffer-")

PASTED_NAME = "WLCPY"
PASTED_ROWS = [
    "#..............#",
    "#.#..........#.#",
    "#..o........o..#",
    "#...A......A...#",
    "#....o....o....#",
    "#.....#..#.....#",
    "#......oo......#",
    "#......AA......#",
    "#......oo......#",
    "#.....#..#.....#",
    "#....o....o....#",
    "#...A......A...#",
    "#..o........o..#",
    "#.#..........#.#",
    "#..............#",
    "#oooooooooooooo#",
]


class WaylandSession(Session):
    """One headless sway for the whole test, the editor a client of it. Answers the questions the cases
    ask of the X session (windows by name and process, their place in device pixels, screenshots) from
    sway's tree and grim."""

    TOOLS = ["sway", "swaymsg", "grim", "wl-copy", "wl-paste", "wtype", CONVERT]

    def __init__(self, editor, data_dir, screen_size=SCREEN):
        self.uid, self.gid, self.base = self.reserve_user()
        self.compositor, self.compositor_log = None, None
        try:
            super().__init__(editor, data_dir, screen_size)
        except BaseException:
            self.close()
            raise

    @staticmethod
    def reserve_user():
        """As root: a user id of the test's own and its folder, made here, which reserves it. Otherwise the
        user's own id and a folder of its own."""
        if os.geteuid() != 0:
            return os.geteuid(), os.getegid(), tempfile.mkdtemp(prefix="zq-wayland-")
        running = {owner for owner in map(process_owner, os.listdir("/proc")) if owner is not None}
        while True:
            uid = random.choice(THROWAWAY_UIDS)
            try:
                pwd.getpwuid(uid)
                continue
            except KeyError:
                pass
            if uid in running:
                continue
            base = os.path.join(tempfile.gettempdir(), f"zq-wayland-{uid}")
            try:
                os.mkdir(base, 0o700)
            except FileExistsError:
                continue
            os.chown(base, uid, uid)
            return uid, uid, base

    def new_folder(self):
        folder = tempfile.mkdtemp(prefix="zq-e2e-", dir=self.base)
        self.folders.append(folder)
        return folder

    def as_user(self):
        """Popen's options that run a program as the session's user."""
        if os.geteuid() != 0:
            return {}
        return {"user": self.uid, "group": self.gid, "extra_groups": []}

    def hand_over(self):
        """Gives the session's user everything the test made in its folder: copies of the game, settings."""
        if os.geteuid() != 0:
            return
        for top, folders, files in os.walk(self.base):
            for name in [top] + [os.path.join(top, entry) for entry in folders + files]:
                os.lchown(name, self.uid, self.gid)

    def start(self, command, **options):
        self.hand_over()
        process = subprocess.Popen(command, preexec_fn=die_with_parent, **self.as_user(), **options)
        self.processes.append(process)
        return process

    def start_display(self):
        home = self.new_folder()
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS",
                                    "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_CACHE_HOME", "TMPDIR")}
        self.env.update(HOME=home, XDG_RUNTIME_DIR=self.runtime_dir, XDG_CONFIG_HOME=self.new_folder(),
                        XDG_DATA_HOME=self.new_folder(), QT_QPA_PLATFORM="wayland")
        config = os.path.join(self.base, "sway.config")
        with open(config, "w") as written:
            written.write("xwayland disable\n"
                          "output * resolution {}x{} scale 1\n".format(*self.screen_size) +
                          "default_border none\ndefault_floating_border none\n")
        self.compositor_log = os.path.join(self.base, "sway.log")
        with open(self.compositor_log, "w") as log:
            self.compositor = self.start(["sway", "--config", config], cwd=home, stdin=subprocess.DEVNULL,
                                         stdout=log, stderr=subprocess.STDOUT,
                                         env=dict(self.env, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                                                  WLR_LIBINPUT_NO_DEVICES="1", WLR_HEADLESS_OUTPUTS="1"))

        def sockets():
            if self.compositor.poll() is not None:
                raise Unavailable(f"sway cannot run here (exit code {self.compositor.returncode}): "
                                  f"{self.compositor_said()}")
            names = os.listdir(self.runtime_dir)
            display = [name for name in names if name.startswith("wayland-") and not name.endswith(".lock")]
            ipc = [name for name in names if name.startswith("sway-ipc.")]
            return (display[0], os.path.join(self.runtime_dir, ipc[0])) if display and ipc else None
        self.env["WAYLAND_DISPLAY"], self.env["SWAYSOCK"] = wait_until("sway's sockets", sockets)
        wait_until("sway to answer", lambda: self.run(["swaymsg", "-t", "get_version"], check_exit=False))
        # The seat has a keyboard only while a virtual keyboard exists: a wtype that comes and goes would
        # make each client bind its keyboard anew, after the key was pressed, and see the release alone.
        # One keyboard waits for the whole session, so that clients start with it.
        self.start(["wtype", "-s", str(24 * 3600 * 1000)], env=self.env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        wait_until("the standing virtual keyboard", lambda: any(
            device["type"] == "keyboard" for device in json.loads(self.swaymsg("-t", "get_inputs", "--raw"))))

    def compositor_said(self):
        with open(self.compositor_log, errors="replace") as log:
            lines = [line.strip() for line in log if line.strip()]
        return lines[-1] if lines else "it printed nothing"

    def close(self):
        for process in reversed(getattr(self, "processes", [])):
            if process.poll() is None and process is not self.compositor:
                process.kill()
                process.wait(timeout=WAIT)
        if self.compositor is not None and self.compositor.poll() is None:
            self.compositor.terminate()
            try:
                self.compositor.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.compositor.kill()
                self.compositor.wait(timeout=WAIT)
        if os.geteuid() == 0:
            # The user id is the test's alone: whatever still runs under it, such as a process that wl-copy
            # forked to answer a paste, and whatever it left in the temporary folder is the test's.
            deadline = time.monotonic() + WAIT
            while (left := self.processes_of_user()) and time.monotonic() < deadline:
                for pid in left:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                time.sleep(0.05)
            for name in os.listdir("/tmp"):
                path = os.path.join("/tmp", name)
                if WL_COPY_BUFFERS.match(name) and os.lstat(path).st_uid == self.uid:
                    shutil.rmtree(path, ignore_errors=True)
        shutil.rmtree(self.base, ignore_errors=True)

    def leftovers(self):
        left = [self.base] if os.path.exists(self.base) else []
        if os.geteuid() == 0:
            left += [f"process {pid} of user {self.uid}" for pid in self.processes_of_user()]
            left += [os.path.join("/tmp", name) for name in os.listdir("/tmp")
                     if WL_COPY_BUFFERS.match(name) and os.lstat(os.path.join("/tmp", name)).st_uid == self.uid]
        return left

    def processes_of_user(self):
        return [int(pid) for pid in os.listdir("/proc") if process_owner(pid) == self.uid]

    # --- the compositor's tools, run as the session's user ---

    def run(self, command, check_exit=True, input=None):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=WAIT, input=input,
                              **self.as_user())
        if done.returncode != 0:
            if check_exit:
                raise CaseFailure(f"{' '.join(command)} failed: {done.stderr.strip()}")
            return None
        return done.stdout

    def swaymsg(self, *command):
        return self.run(["swaymsg", *command])

    def scale(self):
        return json.loads(self.swaymsg("-t", "get_outputs", "--raw"))[0]["scale"]

    def views(self):
        """sway's windows: every node that shows a client's surface."""
        found, nodes = [], [json.loads(self.swaymsg("-t", "get_tree", "--raw"))]
        while nodes:
            node = nodes.pop()
            if node.get("pid") is not None:
                found.append(node)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found

    def visible_windows(self, name_pattern, pid=None):
        return [view["id"] for view in self.views() if view.get("visible") and (pid is None or view["pid"] == pid)
                and re.search(name_pattern, view.get("name") or "", re.IGNORECASE)]

    def view(self, window):
        for view in self.views():
            if view["id"] == window:
                return view
        raise CaseFailure(f"sway has no window {window}")

    def caption(self, window):
        return self.view(window)["name"]

    def find_window(self, name_pattern, caption=None, pid=None):
        for window in self.visible_windows(name_pattern, pid):
            if caption is None or self.caption(window) == caption:
                return window
        return None

    def geometry(self, window):
        """The window's surface on the output, in device pixels."""
        view, scale = self.view(window), self.scale()
        outer, inner = view["rect"], view["window_rect"]
        return (round((outer["x"] + inner["x"]) * scale), round((outer["y"] + inner["y"]) * scale),
                round(inner["width"] * scale), round(inner["height"] * scale))

    def focus(self, window):
        self.swaymsg(f"[con_id={window}]", "focus")
        wait_until("the keyboard focus", lambda: self.view(window)["focused"])

    def keys(self, window, *arguments):
        """Keys through a virtual keyboard, in wtype's words (-M ctrl v -m ctrl), to the window."""
        self.focus(window)
        self.run(["wtype", "-d", "30", *arguments])

    def menu(self, window, menu_key, item_key):
        """A menu of the menu bar by its access key, then an item's access key."""
        self.keys(window, "-M", "alt", menu_key, "-m", "alt", "-s", "300", item_key)

    def screenshot(self):
        """The whole output at its scale, in device pixels."""
        done = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True, timeout=WAIT,
                              **self.as_user())
        check(done.returncode == 0, f"grim failed: {done.stderr.decode(errors='replace').strip()}")
        return Picture(done.stdout)

    def keep_screen(self, path):
        try:
            done = subprocess.run(["grim", "-"], env=self.env, capture_output=True, timeout=WAIT, **self.as_user())
            with open(path, "wb") as kept:
                kept.write(done.stdout)
            print(f"the screen at the failure: {path}")
        except (OSError, subprocess.SubprocessError):
            pass

    def clipboard_text(self):
        """What the clipboard holds; None while its owner does not answer."""
        try:
            done = subprocess.run(["wl-paste", "--no-newline"], env=self.env, capture_output=True, text=True,
                                  timeout=2, **self.as_user())
        except subprocess.TimeoutExpired:
            return None
        return done.stdout if done.returncode == 0 else None


def process_owner(pid):
    """The real user id of a process, None when pid names none (or it ended meanwhile)."""
    if not pid.isdigit():
        return None
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("Uid:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def rendered(session, companion, editor, level, name):
    path = editor.file(name)
    subprocess.run([companion, "render", editor.file("ZELMO.PRG"), str(level), "-o", path, "--tiles", editor.folder],
                   check=True, timeout=60)
    return read_picture([CONVERT, path, "-depth", "8", "ppm:-"])


def case_draw(session, companion, editor, factor, what):
    """The playfield on the screen, found by its walls, equals zq-levels render of level 1 with every pixel
    factor device pixels wide."""
    say(f"{what}: the playfield as zq-levels render draws it, {factor} device pixels a game pixel")
    render = rendered(session, companion, editor, 1, "rendered.png")
    origin = wait_until("the playfield's walls", lambda: find_playfield(session, editor, factor), interval=0.2)
    wait_until(f"{what}: the screen to show level 1 as zq-levels render draws it",
               lambda: shows_render(session.screenshot(), origin, render, factor), interval=0.2)


def level_text():
    return ("level 1\n" f'name: "{PASTED_NAME}"\n' "bonus: Not a BONUS level\nobject: Disk\nshots: 1 X\n" +
            "".join(row + "\n" for row in PASTED_ROWS))


def hold_clipboard(session, text):
    """wl-copy holding text on the clipboard, in the foreground, so that the test can stop and end it."""
    owner = session.start(["wl-copy", "--foreground"], env=session.env, stdin=subprocess.PIPE,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    owner.stdin.write(text.encode())
    owner.stdin.close()
    wait_until("wl-copy to hold the clipboard", lambda: session.clipboard_text() == text)
    return owner


def save(session, editor, before):
    path = editor.file("ZELMO.PRG")
    session.keys(editor.window, "-M", "ctrl", "s", "-m", "ctrl")
    wait_until("the save", lambda: open(path, "rb").read()[:IMAGE_SIZE] != before)
    return open(path, "rb").read()


def case_paste(session, companion, editor, sample):
    say("a level text put on the clipboard with wl-copy, Edit, Paste level by keys, File, Save")
    owner = hold_clipboard(session, level_text())
    session.keys(editor.window, "-M", "ctrl", "v", "-m", "ctrl")
    expected = sample.saved_unchanged()
    for row in range(16):
        for column in range(1, 15):
            put_cell(expected, 1, row, column, BRICK_CHARACTERS.index(PASTED_ROWS[row][column]))
    for k, character in enumerate(PASTED_NAME):
        expected[NAME_OFFSET + k * 32] = name_code(character)
    data = save(session, editor, sample.data[:IMAGE_SIZE])
    saved = GameFile(data)
    check(name_of(saved, 1) == PASTED_NAME, f"level 1 is named {name_of(saved, 1)!r} after the paste")
    check(inner_rows(saved, 1) == [row[1:15] for row in PASTED_ROWS], "level 1 does not hold the pasted bricks")
    wrong = [i for i in range(len(data)) if data[i] != expected[i]]
    check(len(data) == len(expected) and not wrong, "the saved file differs at offsets " +
          ", ".join(f"{i} ({data[i]:#04x}, expected {expected[i]:#04x})" for i in wrong[:12]))
    case_draw(session, companion, editor, 1, "after the paste")
    # Another owner takes the clipboard over: wl-copy ends by itself and removes what it kept.
    session.run(["wl-copy", "--clear"])
    owner.wait(timeout=WAIT)


def run(session, companion):
    sample = GameFile(open(os.path.join(session.data_dir, "ZELMO.PRG"), "rb").read())
    say("start: Zq_Edit as a Wayland client of a headless sway")
    editor = Editor(session)
    editor.wait_for_main_window()
    case_draw(session, companion, editor, 1, "at scale 1")
    case_paste(session, companion, editor, sample)
    editor.process.terminate()
    editor.process.wait(timeout=WAIT)

    say("the output scaled by 2, a new editor")
    session.swaymsg("output * scale 2")
    wait_until("the output's scale 2", lambda: session.scale() == 2)
    editor = Editor(session)
    editor.wait_for_main_window()
    case_draw(session, companion, editor, 2, "at scale 2")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-wayland-failure.png", arguments=1, screen_size=SCREEN,
                        session_class=WaylandSession))
