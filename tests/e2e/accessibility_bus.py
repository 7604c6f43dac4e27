"""What the end-to-end scripts that read the window as a screen reader does share: importing it runs the
script under Debian's Python, which python3-pyatspi is for, and on a session bus of its own (never the
user's), through which the accessibility bus is found; it ends the script with 77 when pyatspi or the
bus tools are missing. Then `with AccessibilityBus(session):` runs the accessibility bus, and
editor_application(process) finds an editor's application in the tree."""
import os
import shutil
import signal
import sys

sys.dont_write_bytecode = True   # no __pycache__ in the source tree

SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
OWN_BUS = "ZQ_E2E_OWN_BUS"

try:
    import pyatspi  # noqa: F401  (the scripts take it from here)
except ImportError:
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    print("skipped: missing pyatspi")
    sys.exit(77)

if os.environ.get(OWN_BUS) != "1":
    if not shutil.which("dbus-run-session") or not os.path.exists(BUS_LAUNCHER):
        print("skipped: missing dbus-run-session or " + BUS_LAUNCHER)
        sys.exit(77)
    os.environ[OWN_BUS] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])


class AccessibilityBus:
    """The accessibility bus for as long as the with-block runs: in a process group of its own, so that
    what it starts ends with it."""

    def __init__(self, session):
        self.session = session
        self.bus = None

    def __enter__(self):
        self.bus = self.session.start([BUS_LAUNCHER, "--launch-immediately"], env=self.session.env,
                                      start_new_session=True)
        return self

    def __exit__(self, *_):
        os.killpg(self.bus.pid, signal.SIGTERM)


def editor_application(process):
    """The editor's application in the accessibility tree, or None while it is not there."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == process.pid:
            return application
    return None
