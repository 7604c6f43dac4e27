#!/usr/bin/env python3
"""The editor's own texts in Hungarian and German: usage translations_e2e.py ZQ_EDIT DATA_DIR

Starts its own Xvfb, its own session bus with the accessibility bus on it, and the built Zq_Edit under
LANG=hu_HU.UTF-8 and LANG=de_DE.UTF-8: opens the Edit, View, Tools and Window menus by their translated
access keys with real keys, and the test play settings dialog from the Tools menu, reads their texts
through AT-SPI (pyatspi) and keeps a screenshot of each in translations-screenshots/ of the folder it runs in;
the original window's texts (the caption, the level panel's labels, buttons and check box, the File and
Help menus and their own items) read as they are. Under LANG=C, also with LANGUAGE=de, and under a
language without a translation every text is English. Exit 77 when a tool or pyatspi is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus import AccessibilityBus, editor_application, pyatspi  # noqa: E402  (first: may restart)
from editor_e2e import IMPORT, WAIT, Editor, check, run_script, say, wait_until  # noqa: E402

SCREENSHOTS = os.path.join(os.getcwd(), "translations-screenshots")

# The original window, as a screen reader reads it (the access keys' "&" left out), in every language.
ORIGINAL = {
    "label": ["Level number & name :", "Type of bonus :", "Type of object :", "How many shot :"],
    "push button": ["First level", "Previous level", "Next level", "Last level", "Change the name", "Fill", "Empty"],
    "check box": ["Unlimited live."],
}
FILE_ITEMS = ["Open", "Save", "Save as ...", "Exit"]
HELP_ITEMS = ["Help", "About"]

ENGLISH_MENUS = ["File", "Edit", "View", "Tools", "Window", "Help"]

# For each language: the menus the editor added, each with the access key that opens it and items it
# must show; the test play settings dialog (the Tools menu's item key, its caption, its buttons).
LANGUAGES = {
    "hu": {
        "environment": {"LANG": "hu_HU.UTF-8"},
        "menus": [("e", "Szerkesztés", ["Visszavonás", "Mégis", "Pálya kivágása", "Pálya másolása", "Az összes kijelölése",
                                            "Cellák mentése bélyegzőként..."]),
                  ("z", "Nézet", ["Nagyítás", "Kicsinyítés", "Előző pálya", "Rács mutatása", "Pályák panel",
                                          "Összehasonlítás ezzel", "Következő eltérő pálya", "Bélyegzők"]),
                  ("k", "Eszközök", ["Ecset", "Vonal", "Kitöltés", "Kijelölés", "Bélyegző", "Próbajáték beállításai..."]),
                  ("a", "Ablak", ["1 ZELMO.PRG"])],
        "file": ["Megnyitás új ablakban...", "Ablak bezárása", "Pálya exportálása képként...", "Próbajáték"],
        "dialog": ("k", "b", "Próbajáték beállításai", ["Tallózás...", "Kipróbálás", "OK", "Mégse"]),
    },
    "de": {
        "environment": {"LANG": "de_DE.UTF-8"},
        "menus": [("b", "Bearbeiten", ["Rückgängig", "Wiederholen", "Level ausschneiden", "Level kopieren", "Alles auswählen",
                                          "Zellen als Stempel speichern..."]),
                  ("a", "Ansicht", ["Vergrößern", "Verkleinern", "Voriges Level", "Gitter zeigen", "Level-Übersicht",
                                        "Vergleichen mit", "Nächstes abweichendes Level", "Stempel"]),
                  ("w", "Werkzeuge", ["Pinsel", "Linie", "Füllen", "Auswählen", "Stempel", "Testspiel-Einstellungen..."]),
                  ("s", "Fenster", ["1 ZELMO.PRG"])],
        "file": ["In neuem Fenster öffnen...", "Fenster schließen", "Level als Bild exportieren...", "Testspiel"],
        "dialog": ("w", "t", "Testspiel-Einstellungen", ["Durchsuchen...", "Testen", "OK", "Abbrechen"]),
    },
}

# English whatever else is asked: the C locale outweighs LANGUAGE, and French has no translation.
ENGLISH_CASES = [{"LANG": "C", "LANGUAGE": "de"}, {"LANG": "fr_FR.UTF-8"}]




def children(node):
    return [node.getChildAtIndex(index) for index in range(node.childCount)]


def find_nodes(node, role, found):
    """Every node under node of role, depth first."""
    try:
        if node.getRoleName() == role:
            found.append(node)
        for child in children(node):
            find_nodes(child, role, found)
    except Exception:   # a node gone while it is read
        pass
    return found


def names(node, role):
    return [found.name for found in find_nodes(node, role, [])]


def items_of(popups):
    """The names of the items of the pop-up menus, their separators left out."""
    return [item.name for popup in popups for item in children(popup) if item.getRoleName() != "separator"]


def read_menus(application):
    """The menu bar's menus by their names, each with the names of its items, as the tree reads them."""
    bars = find_nodes(application, "menu bar", [])
    check(len(bars) == 1, f"{len(bars)} menu bars")
    menus = {}
    order = []
    for menu in children(bars[0]):
        popups = [child for child in children(menu) if child.getRoleName() == "popup menu"]
        menus[menu.name] = items_of(popup for popup in popups)
        order.append(menu.name)
    return order, menus


def start(session, environment):
    """An editor under environment (in place of the session's English), ready, its tree read."""
    saved = dict(session.env)
    session.env.pop("LC_MESSAGES", None)
    session.env.update(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        editor = Editor(session).wait_ready()
    finally:
        session.env.clear()
        session.env.update(saved)
    application = wait_until("the editor in the accessibility tree", lambda: editor_application(editor.process),
                             interval=0.3)
    wait_until("the menu bar in the accessibility tree", lambda: find_nodes(application, "menu bar", []),
               interval=0.3)
    return editor, application


def check_original(editor, application, language):
    caption = editor.session.caption(editor.window)
    check(caption == "Zelmo Quab leveleditor : ZELMO.PRG", f"{language}: the caption reads {caption!r}")
    for role, wanted in ORIGINAL.items():
        shown = names(application, role)
        for name in wanted:
            check(name in shown, f"{language}: no {role} reads {name!r}: {shown}")
    order, menus = read_menus(application)
    check(order[0] == "File" and order[-1] == "Help", f"{language}: the menu bar reads {order}")
    for item in FILE_ITEMS:
        check(item in menus["File"], f"{language}: the File menu has no {item!r}: {menus['File']}")
    check(menus["Help"] == HELP_ITEMS, f"{language}: the Help menu reads {menus['Help']}")
    return order, menus


def screenshot(editor, name):
    os.makedirs(SCREENSHOTS, exist_ok=True)
    path = os.path.join(SCREENSHOTS, name + ".png")
    subprocess.run([IMPORT, "-display", editor.session.env["DISPLAY"], "-window", "root", path], check=True,
                   timeout=WAIT)
    say(f"kept {path}")


def showing_popup(application, menu_name):
    """The items of the named menu when its pop-up is on the screen, else None."""
    bars = find_nodes(application, "menu bar", [])
    for menu in children(bars[0]) if bars else []:
        if menu.name != menu_name:
            continue
        for popup in children(menu):
            if popup.getRoleName() == "popup menu" and popup.getState().contains(pyatspi.STATE_SHOWING):
                return items_of([popup])
    return None


def showing_dialog(application, caption):
    """The dialog of that caption while it is on the screen, else None."""
    for node in find_nodes(application, "dialog", []):
        if node.name == caption and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def open_menu(editor, application, key, menu_name):
    """Opens a menu of the menu bar with Alt and its access key, as a user does; the pop-up's items."""
    session = editor.session
    session.xdotool("mousemove", session.screen_size[0] - 1, session.screen_size[1] - 1)
    before = set(editor.windows(".*"))
    editor.keys("alt+" + key)
    opened = wait_until(f"the menu {menu_name} to open", lambda: set(editor.windows(".*")) - before)
    items = wait_until(f"the menu {menu_name} shown in the tree", lambda: showing_popup(application, menu_name),
                       interval=0.3)
    return opened, items


def close_menu(editor, opened):
    editor.session.xdotool("key", "--delay", "80", "Escape", "Escape")
    wait_until("the menu to close", lambda: not opened & set(editor.windows(".*")))


def translated(session, language, expected):
    say(f"under {expected['environment']}: the added menus and a dialog in {language}, the original as it was")
    editor, application = start(session, expected["environment"])
    order, menus = check_original(editor, application, language)
    wanted_order = ["File", *[name for _, name, _ in expected["menus"]], "Help"]
    check(order == wanted_order, f"{language}: the menu bar reads {order}, not {wanted_order}")
    for item in expected["file"]:
        check(item in menus["File"], f"{language}: the File menu has no {item!r}: {menus['File']}")
    for key, name, items in expected["menus"]:
        opened, shown = open_menu(editor, application, key, name)
        for item in items:
            check(item in shown, f"{language}: the menu {name} has no {item!r}: {shown}")
        screenshot(editor, f"{language}-{key}-menu")
        close_menu(editor, opened)

    menu_key, item_key, caption, buttons = expected["dialog"]
    editor.keys("alt+" + menu_key)
    editor.session.xdotool("key", "--delay", "200", item_key)
    # Found by the tree, which reads its caption as the window has it (xdotool's search takes a name
    # beyond ASCII as it likes).
    dialog = wait_until(f"the dialog {caption!r}", lambda: showing_dialog(application, caption), interval=0.3)
    shown = names(dialog, "push button")
    for button in buttons:
        check(button in shown, f"{language}: the dialog has no button {button!r}: {shown}")
    screenshot(editor, f"{language}-test-play-settings")
    editor.session.xdotool("key", "Escape")
    wait_until("the dialog to close", lambda: showing_dialog(application, caption) is None, interval=0.3)
    editor.process.kill()
    editor.process.wait(timeout=WAIT)


def english(session, environment):
    say(f"under {environment}: every text English")
    editor, application = start(session, environment)
    order, menus = check_original(editor, application, str(environment))
    check(order == ENGLISH_MENUS, f"{environment}: the menu bar reads {order}")
    for item in ("Zoom in", "Show grid"):
        check(item in menus["View"], f"{environment}: the View menu has no {item!r}: {menus['View']}")
    opened, shown = open_menu(editor, application, "v", "View")
    screenshot(editor, "C-" + "-".join(f"{name}={value}".replace(".", "_") for name, value in environment.items()))
    close_menu(editor, opened)
    editor.process.kill()
    editor.process.wait(timeout=WAIT)


def run(session):
    with AccessibilityBus(session):
        for language, expected in LANGUAGES.items():
            translated(session, language, expected)
        for environment in ENGLISH_CASES:
            english(session, environment)


if __name__ == "__main__":
    sys.exit(run_script(__doc__, run, "e2e-translations-failure.png", arguments=0))
