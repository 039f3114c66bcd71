#!/usr/bin/env python3
"""Finds texts a user sees that are written in the code outside the catalogue.

Usage: check-texts.py ROOT

Every string literal in the program's sources (io/, platform/, app/,
notation/, steps/, practice/, web/ and the page's JavaScript; tests excluded) that
reads like words, a space between letters, an umlaut or ß, or one
capitalised word, must stand inside a call that marks it for the catalogue
(tr, translate, Translate, QT_TRANSLATE_NOOP, QT_TR_NOOP, ZELKOR_TEXT,
qsTranslate), or be listed in tools/untranslated.txt with the file it is in:
names, keys, formats and other texts that are the same in every language.
Exit status 1 lists each one found with its file and line.
"""

import os
import re
import sys

# Calls whose text is a name, never shown: objects, settings, fonts.
NAMES = {"setObjectName", "findChild", "findChildren", "QFont", "setFamily", "QSettings",
         "setValue", "value", "contains", "setApplicationName", "setOrganizationName",
         "getElementById", "querySelector", "querySelectorAll", "setAttribute", "getAttribute",
         "addEventListener", "createElement", "add", "remove", "toggle", "postMessage"}
MARKS = {"tr", "AppText", "translate", "Translate", "QT_TRANSLATE_NOOP", "QT_TR_NOOP", "ZELKOR_TEXT",
         "qsTranslate", "QT_TRANSLATE_NOOP3", "trUtf8"}
FOLDERS = ["io", "platform", "app", "notation", "steps", "practice", "web", "web/page"]
WORDS = re.compile(r"[A-Za-zÄÖÜäöüß]{2,}")


def literals(text, javascript):
    """Yields (offset, value) for every string literal outside comments."""
    i = 0
    n = len(text)
    quotes = "\"'`" if javascript else "\""
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                return
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            if end < 0:
                return
            i = end + 2
            continue
        if not javascript and c == "'":
            # A character literal.
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if not javascript and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            start = text.index("(", i)
            delimiter = text[i + 2:start]
            end = text.index(")" + delimiter + '"', start)
            yield i, text[start + 1:end]
            i = end + len(delimiter) + 2
            continue
        if c in quotes:
            j = i + 1
            value = []
            while j < n and text[j] != c:
                if text[j] == "\\":
                    value.append(text[j:j + 2])
                    j += 2
                    continue
                if c == "`" and text.startswith("${", j):
                    depth = 0
                    while j < n:
                        if text[j] == "{":
                            depth += 1
                        elif text[j] == "}":
                            depth -= 1
                            if depth == 0:
                                break
                        j += 1
                    value.append(" ")
                    j += 1
                    continue
                if text[j] == "\n" and c != "`":
                    break
                value.append(text[j])
                j += 1
            yield i, "".join(value)
            i = j + 1
            continue
        if javascript and c == "/" and re.match(r"[=(,:!&|?{};]\s*$", text[max(0, i - 20):i] or "("):
            # A regular expression literal.
            j = i + 1
            while j < n and text[j] not in "/\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        i += 1


def marked(text, offset, spans):
    """Whether the literal at offset is an argument of a marking call (True),
    of a call that takes a name (None), or of neither (False)."""
    depth = 0
    i = offset - 1
    while i >= 0:
        if i in spans:
            # Over an earlier literal, whose brackets are its own.
            i = spans[i] - 1
            continue
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                j = i - 1
                while j >= 0 and text[j].isspace():
                    j -= 1
                end = j + 1
                while j >= 0 and (text[j].isalnum() or text[j] == "_"):
                    j -= 1
                name = text[j + 1:end]
                if name in MARKS:
                    return True
                if name in NAMES:
                    return None
                if name == "" or name in ("QStringLiteral", "QLatin1String", "QString",
                                          "std::string", "fromUtf8"):
                    i -= 1
                    continue
                return False
            depth -= 1
        elif c in ";{}" and depth == 0:
            return False
        i -= 1
    return False


def literal_end(text, offset):
    """The offset of the closing quote of the literal that starts at offset."""
    if text.startswith('R"', offset):
        start = text.index("(", offset)
        delimiter = text[offset + 2:start]
        return text.index(")" + delimiter + '"', start) + len(delimiter) + 1
    quote = text[offset]
    j = offset + 1
    while j < len(text) and text[j] != quote:
        j += 2 if text[j] == "\\" else 1
    return j


def reads_like_words(value):
    if not WORDS.search(value):
        return False
    if re.search(r"[ÄÖÜäöüß]", value):
        return True
    if re.search(r"[A-Za-z]\s+[A-Za-z]", value):
        return True
    return re.fullmatch(r"&?[A-ZÄÖÜ][a-zäöüß&]{2,}[.:!?…]?", value) is not None


def allowed(root):
    path = os.path.join(root, "tools", "untranslated.txt")
    entries = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            for line in file:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                name, _, value = line.partition("\t")
                entries.add((name, value))
    return entries


def main(argv):
    root = argv[1] if len(argv) > 1 else "."
    allow = allowed(root)
    found = []
    for folder in FOLDERS:
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            if not re.search(r"\.(cpp|h|js)$", name) or re.search(r"_test\.(cpp|h)$", name):
                continue
            relative = folder + "/" + name
            if relative in ("web/exercise_reference.cpp",):
                continue
            with open(os.path.join(directory, name), encoding="utf-8") as file:
                text = file.read()
            javascript = name.endswith(".js")
            found_literals = list(literals(text, javascript))
            spans = {}
            for offset, _ in found_literals:
                end = literal_end(text, offset)
                spans[end] = offset
            for offset, value in found_literals:
                if not reads_like_words(value) or marked(text, offset, spans) is not False:
                    continue
                if (relative, value) in allow or ("*", value) in allow:
                    continue
                line = text.count("\n", 0, offset) + 1
                found.append("%s:%d: %s" % (relative, line, value))
    if found:
        print("Texte außerhalb des Katalogs (mit tr/Translate/qsTranslate markieren oder in "
              "tools/untranslated.txt als sprachunabhängig eintragen):")
        print("\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
