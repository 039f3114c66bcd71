#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does.

Starts `zelkor --inorder TERM` and checks what the accessibility bus shows:
the frame "Zelkor", the menu bar with its German items, the drawn tree's nodes
with names, parents and descriptions that match the term tree (which this
script builds itself from the program's preorder text) and rectangles in the
window, and, after Pos1 and the arrow keys, the focused node. Prints the tree as a screen reader sees it.

Run on an X server with the AT-SPI bus (tools/on-atspi-bus.sh):
    screen_reader_test.py PATH/TO/zelkor
Exits 77 (skipped) where pyatspi is not installed.
"""

import signal
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("needs pyatspi (Debian python3-pyatspi)", file=sys.stderr)
    sys.exit(77)

# Fifteen nodes: seven operators, eight digits, a negative value.
TERM = "(1+2)*(3-4)-(5*6+7*8)"
OPERATORS = "+-*/^"
MENUS = ["Datei", "Term ---> Zelkor", "Zelkor ---> Term", "Termauswertung"]
FILE_ITEMS = ["Neu", "Beenden"]

KEYS = {"Home": 0xFF50, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FEHLER: " + message, file=sys.stderr)
    return condition


class Node:
    def __init__(self, char, children):
        self.char = char
        self.children = children

    def preorder(self):
        return self.char + "".join(child.preorder() for child in self.children)

    def postorder(self):
        return "".join(child.postorder() for child in self.children) + self.char

    def value(self):
        if not self.children:
            return int(self.char) if self.char.isdigit() else 0
        left, right = (child.value() for child in self.children)
        exact = {"+": left + right, "-": left - right, "*": left * right}[self.char]
        # 16-bit two's complement, as the program computes.
        return (exact + 0x8000) % 0x10000 - 0x8000

    def name(self):
        return ("Operator " if self.char in OPERATORS else "Operand ") + self.char


def parse_preorder(text, at=0):
    """The tree of a preorder text of digits and the five operators."""
    char = text[at]
    if char not in OPERATORS:
        return Node(char, []), at + 1
    left, at = parse_preorder(text, at + 1)
    right, at = parse_preorder(text, at)
    return Node(char, [left, right]), at


def spoken(number):
    return "minus %d" % -number if number < 0 else str(number)


class Missing(Exception):
    """What the bus did not show in time."""


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise Missing("nicht gefunden: " + what)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendant(accessible, role, name=None, depth=0):
    if accessible is None or depth > 12:
        return None
    for child in children(accessible):
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = descendant(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "Zelkor":
            return app
    return None


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def compare(item, node, path, frame):
    """Checks the accessible tree item against the term tree node; its
    rectangle lies in the frame, its children's below it."""
    where = path or "Wurzel"
    box = extents(item)
    check(box.width > 0 and box.height > 0 and box.x >= frame.x and box.y >= frame.y
          and box.x + box.width <= frame.x + frame.width
          and box.y + box.height <= frame.y + frame.height,
          "%s: Rechteck %r nicht im Fenster %r" % (where, tuple(box), tuple(frame)))
    # Qt's AT-SPI bridge has long given its tree items the role of a table
    # cell, as its tree views' items are; either says "an item of a tree".
    check(item.getRole() in (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL),
          where + ": Rolle " + item.getRoleName())
    check(item.name == node.name(), "%s: Name %r statt %r" % (where, item.name, node.name()))
    description = item.description
    check(description.startswith("Präfix: " + node.preorder() + "   "),
          "%s: Beschreibung %r ohne Präfix %s" % (where, description, node.preorder()))
    check(("Postfix: %s\nWert: %s" % (node.postorder(), spoken(node.value()))) in description,
          "%s: Beschreibung %r ohne Postfix und Wert" % (where, description))
    items = children(item)
    check(len(items) == len(node.children),
          "%s: %d Kinder statt %d" % (where, len(items), len(node.children)))
    for i, (child, subnode) in enumerate(zip(items, node.children)):
        check(child.parent == item, "%s: Kind %d nennt einen anderen Elternknoten" % (where, i))
        check(extents(child).y > box.y, "%s: Kind %d steht nicht tiefer" % (where, i))
        compare(child, subnode, path + "lr"[i], frame)


def print_tree(item, depth=0):
    description = item.description.replace("\n", " | ")
    print("%s%s (%s) — %s" % ("  " * depth, item.name, item.getLocalizedRoleName(), description))
    for child in children(item):
        print_tree(child, depth + 1)


def focused_name(tree):
    """The name of the focused node below `tree`, or None."""

    def walk(item):
        if item.getState().contains(pyatspi.STATE_FOCUSED):
            return item.name
        for child in children(item):
            name = walk(child)
            if name is not None:
                return name
        return None

    for root in children(tree):
        name = walk(root)
        if name is not None:
            return name
    return None


def press(key):
    pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)


def main():
    if len(sys.argv) != 2:
        raise SystemExit("Aufruf: screen_reader_test.py ZELKOR")
    program = sys.argv[1]
    # A hung bus call must not hang the test run.
    signal.alarm(100)
    preorder = subprocess.run([program, "--inorder", TERM, "--print", "preorder"], check=True,
                              capture_output=True, text=True).stdout.strip()
    term_tree, _ = parse_preorder(preorder)

    window = subprocess.Popen([program, "--inorder", TERM])
    try:
        app = wait_for(application, "das Programm Zelkor auf dem AT-SPI-Bus")
        frame = wait_for(lambda: descendant(app, pyatspi.ROLE_FRAME, "Zelkor"), "Rahmen Zelkor")
        menu_bar = wait_for(lambda: descendant(frame, pyatspi.ROLE_MENU_BAR), "Menüleiste")
        menus = [menu.name for menu in children(menu_bar)]
        check(menus[:len(MENUS)] == MENUS, "Menüleiste: %r" % menus)
        check("Ansicht" in menus, "Menüleiste ohne Ansicht: %r" % menus)
        file_menu = children(menu_bar)[0]
        file_items = [item.name for item in children(file_menu)]
        if len(file_items) == 1:  # the menu item, then the menu it opens
            file_items = [item.name for item in children(children(file_menu)[0])]
        for expected in FILE_ITEMS:
            check(expected in file_items, "Datei ohne %s: %r" % (expected, file_items))

        tree = wait_for(lambda: descendant(frame, pyatspi.ROLE_TREE), "Baum")
        check(tree.name == "Termbaum", "Baum heißt %r" % tree.name)
        roots = children(tree)
        if check(len(roots) == 1, "Baum mit %d Wurzeln" % len(roots)):
            check(roots[0].parent == tree, "die Wurzel nennt einen anderen Elternknoten")
            compare(roots[0], term_tree, "", extents(frame))
            print("So liest ein Bildschirmleser den Baum von %s:" % TERM)
            print("%s (%s) — %s" % (tree.name, tree.getLocalizedRoleName(),
                                    tree.description.replace("\n", " | ")))
            print_tree(roots[0], 1)

        # Home picks the root, Down its left child, Right that one's right
        # child, Up back to the left child.
        left = term_tree.children[0]
        for key, expected in [("Home", term_tree), ("Down", left), ("Right", left.children[1]),
                              ("Up", left)]:
            press(key)
            try:
                name = wait_for(lambda: focused_name(tree) if focused_name(tree) == expected.name()
                                else None, "Fokus auf %s nach %s" % (expected.name(), key), 5)
                print("%s: Fokus auf %s" % (key, name))
            except Missing as missing:
                check(False, "%s (fokussiert: %r)" % (missing, focused_name(tree)))
    finally:
        window.terminate()
        window.wait(10)
    if failures:
        print("%d Fehler" % len(failures), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Missing as missing:
        print("FEHLER: %s" % missing, file=sys.stderr)
        sys.exit(1)
