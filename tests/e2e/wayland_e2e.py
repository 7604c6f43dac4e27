#!/usr/bin/env python3
"""The editor as a native Wayland client: usage wayland_e2e.py ZQ_EDIT DATA_DIR ZQ_LEVELS

Starts its own sway with the headless backend and the built Zq_Edit in it with QT_QPA_PLATFORM=wayland,
on a copy of the shipped game. The window appears in sway's tree; a grim screenshot shows the playfield
exactly as zq-levels render draws it; a level text put on the clipboard by wl-copy and pasted with keys
sent through a virtual keyboard (wtype) is in the saved bytes and on the screen. Then the output is
scaled by 2 and a new editor draws every game pixel as 2 by 2 device pixels. As root, sway and every program in it run as an account made for the
run (a system account of a user id that nothing else has) and removed after it; its folder holds the
compositor's runtime folder (mode 0700, owned by it) and everything else the run writes.
Exit 77 when a tool is missing or the compositor cannot run here.
"""
import fcntl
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
from editor_e2e import (APP_TITLE, CONVERT, IMAGE_SIZE, NAME_OFFSET, WAIT, CaseFailure,  # noqa: E402
                        Editor, GameFile, Picture, Session, Unavailable, check,
                        die_with_parent, name_code, put_cell, read_picture, run_script, say, wait_until)
from fractional_zoom_e2e import shows_render  # noqa: E402
from hidpi_press_e2e import find_playfield  # noqa: E402
from levels_e2e import BRICK_CHARACTERS, inner_rows, name_of  # noqa: E402

SCREEN = (1280, 1024)
KEYMAP_SETTLES_MS = 300
SANITIZER_OPTIONS = ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")
# User ids far above any a system hands out; one is taken at random and checked to be free.
THROWAWAY_UIDS = range(1_900_000_000, 2_000_000_000)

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
        self.user = ThrowawayUser() if os.geteuid() == 0 else None
        self.uid, self.gid = (self.user.uid, self.user.gid) if self.user else (os.geteuid(), os.getegid())
        self.base = self.user.folder if self.user else tempfile.mkdtemp(prefix="zq-wayland-")
        self.compositor, self.compositor_log, self.processes = None, None, []
        try:
            super().__init__(editor, data_dir, screen_size)
            if self.user:
                # Copies the account can read wherever the build is: a clone in root's home is out of its
                # reach. So are the sanitizers' suppressions that the environment names.
                self.editor = shutil.copy(editor, self.new_folder())
                self.reach_sanitizer_files()
        except BaseException:
            self.close()
            raise

    def reach_sanitizer_files(self):
        for name in SANITIZER_OPTIONS:
            if name not in self.env:
                continue
            options = []
            for option in self.env[name].split(":"):
                key, equals, value = option.partition("=")
                if key == "suppressions" and os.path.isfile(value):
                    value = shutil.copy(value, self.new_folder())
                options.append(key + equals + value)
            self.env[name] = ":".join(options)

    def new_folder(self):
        folder = tempfile.mkdtemp(prefix="zq-e2e-", dir=self.base)
        self.folders.append(folder)
        return folder

    def as_user(self):
        """Popen's options that run a program as the session's user."""
        return {"user": self.uid, "group": self.gid, "extra_groups": []} if self.user else {}

    def hand_over(self):
        """Gives the session's user everything the test made in its folder: copies of the game, settings."""
        if not self.user:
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
        self.end_processes(self.compositor)
        if self.user:
            self.user.remove()
        else:
            shutil.rmtree(self.base, ignore_errors=True)

    def leftovers(self):
        if self.user:
            return self.user.leftovers()
        return [self.base] if os.path.exists(self.base) else []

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
        # A new virtual keyboard brings its own keymap, and sway then takes the keyboard focus from the
        # window and gives it back. Qt makes the window active again only after a round trip to sway:
        # a shortcut pressed before that finds the window inactive and does nothing. wtype uploads its
        # keymap first, then waits before the first key.
        self.run(["wtype", "-s", str(KEYMAP_SETTLES_MS), "-d", "30", *arguments])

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


class ThrowawayUser:
    """An account made for one run of the test and removed after it (as root): its name says whose it is,
    its folder in the temporary folder, locked while the run lasts, holds all it may write. An account
    whose folder is gone or not locked is left from a run that was killed and is removed first."""

    PREFIX = "zq-wayland-"

    def __init__(self):
        self.sweep()
        while True:
            self.uid = random.choice(THROWAWAY_UIDS)
            self.name, self.folder = self.PREFIX + str(self.uid), self.folder_of(self.uid)
            if self.uid in running_users() or self.taken(self.uid):
                continue
            try:
                os.mkdir(self.folder, 0o700)
                break
            except FileExistsError:
                continue
        self.lock = open(os.path.join(self.folder, ".lock"), "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        # No home made, no login records: a system account of a user id of its own, with its own group.
        made = subprocess.run(["useradd", "--system", "--uid", str(self.uid), "--user-group", "--no-create-home",
                               "--home-dir", self.folder, "--shell", "/usr/sbin/nologin", "--no-log-init",
                               self.name], capture_output=True, text=True, timeout=60)
        if made.returncode != 0:
            self.remove()
            raise CaseFailure(f"useradd failed: {made.stderr.strip()}")
        self.gid = pwd.getpwuid(self.uid).pw_gid
        os.chown(self.folder, self.uid, self.gid)

    @classmethod
    def folder_of(cls, uid):
        return os.path.join("/tmp", cls.PREFIX + str(uid))

    @staticmethod
    def taken(uid):
        try:
            pwd.getpwuid(uid)
            return True
        except KeyError:
            return False

    @classmethod
    def sweep(cls):
        for account in pwd.getpwall():
            if not account.pw_name.startswith(cls.PREFIX) or account.pw_name != cls.PREFIX + str(account.pw_uid):
                continue
            folder = cls.folder_of(account.pw_uid)
            try:
                with open(os.path.join(folder, ".lock")) as lock:
                    fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except FileNotFoundError:
                pass
            except BlockingIOError:
                continue    # a run that still goes on
            leftover = cls.__new__(cls)
            leftover.uid, leftover.name, leftover.folder, leftover.lock = (account.pw_uid, account.pw_name, folder,
                                                                            None)
            leftover.remove()

    def remove(self):
        """Ends whatever still runs as the user (such as a process that wl-copy forked to answer a paste),
        removes what it left in the temporary folder, the account and the folder."""
        deadline = time.monotonic() + WAIT
        while (left := processes_of(self.uid)) and time.monotonic() < deadline:
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.05)
        for path in self.left_in_tmp():
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path, ignore_errors=True)
            else:
                os.unlink(path)
        subprocess.run(["userdel", self.name], capture_output=True, timeout=60)
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.lock is not None:
            self.lock.close()

    def left_in_tmp(self):
        """What the user made in the temporary folder besides its own folder: wl-copy keeps what it holds
        there."""
        found = []
        for name in os.listdir("/tmp"):
            path = os.path.join("/tmp", name)
            try:
                if path != self.folder and os.lstat(path).st_uid == self.uid:
                    found.append(path)
            except FileNotFoundError:
                pass
        return found

    def leftovers(self):
        left = [self.folder] if os.path.exists(self.folder) else []
        left += [f"process {pid} of {self.name}" for pid in processes_of(self.uid)]
        left += self.left_in_tmp()
        return left + ([f"the account {self.name}"] if self.taken(self.uid) else [])


def running_users():
    return {owner for owner in map(process_owner, os.listdir("/proc")) if owner is not None}


def processes_of(uid):
    return [int(pid) for pid in os.listdir("/proc") if process_owner(pid) == uid]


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


def rendered_level_1(companion, editor):
    """zq-levels render of level 1 of the editor's game file as it is now, with the editor's tiles."""
    path = editor.file("rendered.png")
    subprocess.run([companion, "render", editor.file("ZELMO.PRG"), "1", "-o", path, "--tiles", editor.folder],
                   check=True, timeout=60)
    return read_picture([CONVERT, path, "-depth", "8", "ppm:-"])


def case_draw(session, companion, editor, factor, what):
    """The playfield on the screen, found by its walls, equals zq-levels render of level 1 with every pixel
    factor device pixels wide."""
    say(f"{what}: the playfield as zq-levels render draws it, {factor} device pixels a game pixel")
    render = rendered_level_1(companion, editor)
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
    say("a level text put on the clipboard with wl-copy, pasted with Ctrl+V, saved with Ctrl+S")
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
    check(len(data) == len(expected), f"the saved file has {len(data)} bytes, expected {len(expected)}")
    wrong = [i for i in range(len(data)) if data[i] != expected[i]]
    check(not wrong, "the saved file differs at offsets " +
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
    caption = session.caption(editor.window)
    check(caption == "Zelmo Quab leveleditor : ZELMO.PRG", f"the window's caption is {caption!r}")
    check(not editor.windows("^" + APP_TITLE + "$"), "an error report appeared at the start")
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
