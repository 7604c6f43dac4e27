#!/usr/bin/env python3
"""The level panel as a screen reader reads it: usage accessible_names_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb, its own session bus with the accessibility bus on it, and the built Zq_Edit with
accessibility on; reads the window's accessibility tree through AT-SPI (pyatspi) from outside: the
level-number and name fields and the three attribute boxes by their names, and the labels with their
captions as they are. Exit 77 when a tool or pyatspi is missing.
"""
import os
import shutil
import signal
import sys

SYSTEM_PYTHON = "/usr/bin/python3"      # Debian's, which python3-pyatspi is for
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
OWN_BUS = "ZQ_E2E_OWN_BUS"

try:
    import pyatspi
except ImportError:
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    print("skipped: missing pyatspi")
    sys.exit(77)

if os.environ.get(OWN_BUS) != "1":
    # A session bus of the test's own, never the user's: the accessibility bus is found through it.
    if not shutil.which("dbus-run-session") or not os.path.exists(BUS_LAUNCHER):
        print("skipped: missing dbus-run-session or " + BUS_LAUNCHER)
        sys.exit(77)
    os.environ[OWN_BUS] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_e2e import Editor, check, run_script, say, wait_until  # noqa: E402

FIELDS = {"text": ["Level number", "Level name"],
          "combo box": ["Type of bonus", "Type of object", "How many shot"]}
LABELS = ["Level number & name :", "Type of bonus :", "Type of object :", "How many shot :"]


def editor_application(process):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == process.pid:
            return application
    return None


def read_tree(node, found):
    """Every node under node as (role, name), depth first."""
    try:
        role, name = node.getRoleName(), node.name
    except Exception:   # a node gone while it is read: read again
        return
    found.append((role, name))
    for index in range(node.childCount):
        read_tree(node.getChildAtIndex(index), found)


def run(session):
    # In a process group of its own: the bus it starts ends with it.
    bus = session.start([BUS_LAUNCHER, "--launch-immediately"], env=session.env, start_new_session=True)
    try:
        read_panel(session)
    finally:
        os.killpg(bus.pid, signal.SIGTERM)


def read_panel(session):
    session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    editor = Editor(session).wait_ready()

    say("the fields and the boxes by their names, the labels with their captions")
    tree = []

    def panel_read():
        application = editor_application(editor.process)
        if application is None:
            return False
        tree[:] = []
        read_tree(application, tree)
        names = set(tree)
        return all((role, name) in names for role, wanted in FIELDS.items() for name in wanted)
    try:
        wait_until("the named fields in the accessibility tree", panel_read, interval=0.3)
    except Exception:
        shown = sorted({(role, name) for role, name in tree if role in FIELDS})
        check(False, f"the fields are read as {shown}, not as {FIELDS}")
    labels = [name for role, name in tree if role == "label"]
    for caption in LABELS:
        check(caption in labels, f"no label reads {caption!r}: {labels}")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-accessible-names-failure.png", arguments=0))
