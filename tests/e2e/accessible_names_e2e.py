#!/usr/bin/env python3
"""The level panel as a screen reader reads it: usage accessible_names_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb, its own session bus with the accessibility bus on it, and the built Zq_Edit with
accessibility on; reads the window's accessibility tree through AT-SPI (pyatspi) from outside: the
level-number and name fields and the three attribute boxes by their names, and the labels with their
captions as they are; the playfield as a table of 16 by 16 cells, its focused cell following the keyboard
cursor (Tab to it, the arrow keys, Delete and Space) and announced as it moves and changes; the Levels
panel as a list of the 32 levels, the current one selected and active, and focused and announced as it
changes with the focus in the panel; a hidden History panel with no row reported focused after a change. Exit 77
when a tool or pyatspi is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus import AccessibilityBus, editor_application, pyatspi  # noqa: E402  (first: may restart)
from editor_e2e import Editor, check, run_script, say, wait_until  # noqa: E402

FIELDS = {"text": ["Level number", "Level name"],
          "combo box": ["Type of bonus", "Type of object", "How many shot"]}
LABELS = ["Level number & name :", "Type of bonus :", "Type of object :", "How many shot :"]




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
    with AccessibilityBus(session):
        editor = read_panel(session)
        read_playfield(editor)
        read_levels_panel(editor)
        read_hidden_history(editor)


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
    return editor


def find_node(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for index in range(node.childCount):
        found = find_node(node.getChildAtIndex(index), role, name)
        if found is not None:
            return found
    return None


def focused_cell(table):
    """The text of the table's focused cell, or None."""
    for index in range(table.childCount):
        cell = table.getChildAtIndex(index)
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell.name
    return None


class Announcements:
    """The names of the cells announced as focused or renamed, as the bus delivers them."""

    def __init__(self):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:focused",
                                               "object:property-change:accessible-name")

    def hear(self, event):
        if event.source is not None and event.source.getRoleName() in ("table cell", "list item"):
            if event.type.startswith("object:property-change") or event.detail1 == 1:
                self.heard.append(event.source.name)

    def heard_start(self, text):
        while self.context.iteration(False):
            pass
        return any(heard.startswith(text) for heard in self.heard)


announcements = None


def read_playfield(editor):
    global announcements
    announcements = Announcements()
    say("the playfield: a table of 16 by 16 cells, the focused one under the keyboard cursor")
    table = find_node(editor_application(editor.process), "table", "Playfield")
    check(table is not None, "no table named Playfield")
    grid = table.queryTable()
    check((grid.nRows, grid.nColumns) == (16, 16), f"the playfield has {grid.nRows} rows, {grid.nColumns} columns")
    editor.keys("shift+Tab")
    wait_until("the first editable cell focused",
               lambda: (focused_cell(table) or "").startswith("Column 2, row 1: "), interval=0.3)
    steps = [(("Down", "Down", "Right"), "Column 3, row 3: "),
             (("Delete",), "Column 3, row 3: empty"),
             (("space",), "Column 3, row 3: coloured brick (yellow)")]
    for keys, text in steps:
        editor.keys(*keys)
        wait_until(f"the focused cell read as {text!r}",
                   lambda: (focused_cell(table) or "").startswith(text), interval=0.3)
        wait_until(f"{text!r} announced", lambda: announcements.heard_start(text), interval=0.3)



def read_levels_panel(editor):
    say("the Levels panel: a list of the 32 levels, the current one announced as it changes")
    application = editor_application(editor.process)
    panel = find_node(application, "list", "Levels")
    if panel is None or not panel.getState().contains(pyatspi.STATE_SHOWING):
        editor.menu("v", "v")
        panel = wait_until("the Levels panel shown", lambda: (lambda node: node if node is not None and
                           node.getState().contains(pyatspi.STATE_SHOWING) else None)(
                               find_node(application, "list", "Levels")), interval=0.3)
    items = [panel.getChildAtIndex(index) for index in range(panel.childCount)]
    names = [item.name for item in items]
    check(len(items) == 32, f"the Levels panel has {len(items)} items: {names}")
    for level, name in enumerate(names, start=1):
        check(name == f"Level {level}" or name.startswith(f"Level {level} "), f"item {level} reads {name!r}")
    check(all(item.getRoleName() == "list item" for item in items), "an item that is not a list item")

    def marked(level, state):
        return items[level - 1].getState().contains(state)
    check(marked(1, pyatspi.STATE_ACTIVE) and marked(1, pyatspi.STATE_SELECTED), "level 1 not current")
    editor.keys("Next")
    wait_until("level 2 active and selected, level 1 neither",
               lambda: marked(2, pyatspi.STATE_ACTIVE) and marked(2, pyatspi.STATE_SELECTED)
               and not marked(1, pyatspi.STATE_ACTIVE) and not marked(1, pyatspi.STATE_SELECTED), interval=0.3)
    say("a click on level 3 gives the panel the focus: its item is focused and announced; Right goes on")
    extents = items[2].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    editor.session.xdotool("mousemove", extents.x + extents.width // 2, extents.y + extents.height // 2,
                           "click", "1")
    wait_until("level 3 focused and announced", lambda: marked(3, pyatspi.STATE_FOCUSED)
               and announcements.heard_start(names[2]), interval=0.3)
    editor.session.xdotool("key", "Right")
    wait_until("level 4 current, focused and announced",
               lambda: marked(4, pyatspi.STATE_ACTIVE) and marked(4, pyatspi.STATE_FOCUSED)
               and not marked(3, pyatspi.STATE_FOCUSED) and announcements.heard_start(names[3]), interval=0.3)


def focused_nodes(node, found):
    """The names of the focused nodes under node whose role is a cell, depth first."""
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRoleName() in ("table cell", "list item") and child.getState().contains(pyatspi.STATE_FOCUSED):
            found.append(child.name)
        focused_nodes(child, found)
    return found


def read_hidden_history(editor):
    say("the History panel shown and hidden again: after a change none of its rows is reported focused")
    application = editor_application(editor.process)
    editor.menu("v", "s")
    wait_until("the History panel's rows", lambda: find_node(application, "table cell", "As opened"), interval=0.3)
    editor.menu("v", "s")
    editor.keys("ctrl+z")   # the Space of the playfield taken back: the current row moves
    table = find_node(application, "table", "Playfield")
    wait_until("the cell empty again", lambda: table.queryTable().getAccessibleAt(2, 2).name
               == "Column 3, row 3: empty", interval=0.3)
    focused = focused_nodes(application, [])
    # The playfield's cursor cell or the current level may be focused, as the focus is there.
    check(all(name.startswith("Column ") or name.startswith("Level ") for name in focused),
          f"a hidden History row reported focused: {focused}")


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-accessible-names-failure.png", arguments=0))
