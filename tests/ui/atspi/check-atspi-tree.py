# Starts the window on a verse file of three lines and reads it through
# AT-SPI as a screen reader does: the verse pane's text, its second line, the
# caret after a click, the selection after Shift+End, the named controls of
# the main window and of the Study window, the letter chart's figures; prints
# what it checked and the tree it read.
#
# Usage (on an accessibility bus): on-accessibility-bus.sh /usr/bin/python3 check-atspi-tree.py PATH-TO-nuvrek
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def check(ok, what):
    print(("ok      " if ok else "FAILED  ") + what)
    if not ok:
        failures.append(what)


def wait_for(find, seconds=15.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def named(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def dump(node, depth=0, out=sys.stdout):
    # The letter picker's 45 entries say nothing new past the first.
    line = "  " * depth + "[%s] %r" % (node.getRoleName(), node.name)
    if node.description:
        line += " description=%r" % node.description[:90]
    try:
        text = node.queryText()
        line += " text(%d)=%r" % (text.characterCount, text.getText(0, min(text.characterCount, 40)))
    except NotImplementedError:
        pass
    print(line, file=out)
    if node.getRoleName() == "list" and node.childCount > 3:
        print("  " * (depth + 1) + "... %d entries" % node.childCount, file=out)
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getRoleName() != "scroll bar":
            dump(child, depth + 1, out)


# Shift is held by its key code (that of the X server's own keyboard map, as
# Xvfb and every X server with an evdev or base map number it); End is sent
# by its keysym.
SHIFT_L_KEYCODE = 50
END_KEYSYM = 0xFF57


def main():
    app = wait_for(lambda: application("nuvrek"))
    if app is None:
        print("FAILED  the window never showed on the accessibility bus")
        return 1
    frame = wait_for(lambda: named(app, "frame", "Nuvrek"))
    check(frame is not None, "the main window is a frame named Nuvrek")

    verses = wait_for(lambda: named(app, "text", "Verses"))
    check(verses is not None, "the verse pane is a text named Verses")
    if verses is not None:
        text = verses.queryText()
        shown = "1:1 بسم الله\n1:2 الله\n2:1 بسم\n"
        check(text.characterCount == len(shown), "the verse pane holds %d characters" % len(shown))
        check(text.getText(0, -1) == shown, "the verse pane's text is the verse file's, a line feed between lines")
        line, start, end = text.getTextAtOffset(16, pyatspi.TEXT_BOUNDARY_LINE_START)
        check((line, start, end) == ("1:2 الله\n", 13, 22), "line 2 is %r at 13-22" % line)
        state = verses.getState()
        check(state.contains(pyatspi.STATE_MULTI_LINE) and state.contains(pyatspi.STATE_EDITABLE),
              "the verse pane is multi-line and editable")

        # A click just right of the caret place after "1:" on line 2.
        x, y, width, height = text.getCharacterExtents(15, pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + 1, y + height // 2, "b1c")
        caret = wait_for(lambda: text.caretOffset if text.caretOffset == 15 else None, 5)
        check(caret == 15, "the caret is at 15 after a click there (it is at %d)" % text.caretOffset)
        pyatspi.Registry.generateKeyboardEvent(SHIFT_L_KEYCODE, None, pyatspi.KEY_PRESS)
        time.sleep(0.1)
        pyatspi.Registry.generateKeyboardEvent(END_KEYSYM, None, pyatspi.KEY_SYM)
        time.sleep(0.1)
        pyatspi.Registry.generateKeyboardEvent(SHIFT_L_KEYCODE, None, pyatspi.KEY_RELEASE)
        selected = wait_for(lambda: text.getSelection(0) if text.getNSelections() == 1 else None, 5)
        check(selected == (15, 21), "Shift+End selects 15-21 (it selects %r)" % (selected,))
        if selected is not None:
            check(text.getText(*selected) == "2 الله", "the selected text is %r" % text.getText(*selected))

    for role, name in [("text", "Entry line"), ("text", "Report"), ("text", "Number"), ("text", "Results"),
                       ("text", "Divide to"), ("push button", "Divide"), ("push button", "Pelvun Series"),
                       ("push button", "Clear")]:
        check(named(app, role, name) is not None, "the main window has a %s named %r" % (role, name))
    picker = next((n for n in walk(app) if n.getRoleName() == "combo box"), None)
    check(picker is not None and picker.description.startswith("Adds the chosen letter"),
          "the letter picker says what it does")
    check(picker is not None and "Letter picker" in labels_of(picker), "the letter picker is labelled Letter picker")

    # The Study window, opened from its menu as a screen reader user opens it.
    verse_table = named(app, "menu item", "Verse Table")
    check(verse_table is not None, "the Study menu has Verse Table")
    if verse_table is not None:
        verse_table.queryAction().doAction(0)
    study = wait_for(lambda: named(app, "frame", "Study") or named(app, "window", "Study")
                     or named(app, "dialog", "Study"))
    check(study is not None, "the Study window shows")
    if study is not None:
        for role, name in [("text", "contains"), ("text", "value ="), ("text", "multiple of"),
                           ("check box", "plain words"), ("table", "Verses table"), ("page tab", "Letters"),
                           ("push button", "Refresh")]:
            check(named(study, role, name) is not None, "the Study window has a %s named %r" % (role, name))
        # The Letters tab counts the letters of the "contains" text, which the
        # window took from the verse pane's selection ("2 الله"), when it is
        # first shown.
        letters_tab = named(study, "page tab", "Letters")
        if letters_tab is not None:
            letters_tab.queryAction().doAction(0)
        chart = next((n for n in walk(study) if n.getRoleName() == "chart" and n.name == "Letter chart"), None)
        figures = wait_for(lambda: chart.description if chart and ", ا 1, " in chart.description and ", ل 2, " in chart.description else None, 5)
        check(figures is not None, "the letter chart gives its figures as text (%r)"
              % (chart.description if chart else None))

    print("\n== the tree read")
    dump(app)
    print("\nchecks failed: %d" % len(failures))
    return 1 if failures else 0


def run(program):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "arabic.txt"), "wb") as verses:
            verses.write("1:1 بسم الله\r\n1:2 الله\r\n2:1 بسم\r\n".encode("cp1256"))
        log = open(os.path.join(folder, "window.log"), "w+")
        window = subprocess.Popen([program], cwd=folder, stdout=log, stderr=subprocess.STDOUT)
        try:
            status = main()
        finally:
            window.kill()
            window.wait()
        if status != 0:
            log.seek(0)
            print("\n== what the window printed\n" + log.read())
        return status


sys.exit(run(sys.argv[1]))
