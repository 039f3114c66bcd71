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

import html.parser
import os
import re
import sys

# Calls whose text is a name, never shown: objects, settings, fonts.
NAMES = {"setObjectName", "findChild", "findChildren", "QFont", "setFamily", "QSettings",
         "setValue", "value", "contains", "setApplicationName", "setOrganizationName",
         "getElementById", "querySelector", "querySelectorAll", "setAttribute", "getAttribute",
         "addEventListener", "createElement", "add", "remove", "toggle", "postMessage",
         "setFamilies", "setDocName", "setCreator", "class_", "enum_", "function", "includes",
         "matchMedia"}
MARKS = {"tr", "translate", "Translate", "QT_TRANSLATE_NOOP", "QT_TR_NOOP", "ZELKOR_TEXT",
         "qsTranslate", "QT_TRANSLATE_NOOP3", "trUtf8"}
FOLDERS = ["io", "platform", "app", "notation", "steps", "practice", "web", "web/page"]
WORDS = re.compile(r"[A-Za-zÄÖÜäöüß]{2,}")
# Two letters with a space between, punctuation and quotes beside it: "ein
# Satz", "Ja, bitte", "der „Baum“".
SPACED = re.compile(r"[^\W\d_][,.;:!?)\]\"'“”’…]*\s+[\"'„“‚‘(\[]*[^\W\d_]")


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
        if javascript and c == "/" and (
                re.search(r"(?:[=(,:!&|?{};\[]|\breturn)\s*$", text[max(0, i - 20):i])
                or not text[:i].strip()):
            # A regular expression literal.
            j = i + 1
            while j < n and text[j] not in "/\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        i += 1


def marked(text, offset, spans):
    """Whether the literal at offset is an argument of a marking call (True),
    of a call that takes a name or a row of a table of object names (None),
    or of neither (False)."""
    depth = 0
    i = offset - 1
    while i >= 0:
        if i in spans:
            # Over an earlier literal, whose brackets are its own.
            i = spans[i] - 1
            continue
        c = text[i]
        if c in ")]":
            depth += 1
        elif c == "}" and depth > 0:
            depth += 1
        elif c == "}":
            # The row before in a table (or a braced argument before); any
            # other closing brace ends a block, and the statement with it.
            if not text[i + 1:].lstrip().startswith(","):
                return False
            depth += 1
        elif c in "([{" and depth > 0:
            depth -= 1
        elif c == "(":
            name, before = call_name(text, i)
            if name in MARKS:
                return True
            if name in NAMES or declared_font(text, before):
                return None
            if name not in ("", "QStringLiteral", "QLatin1String", "QString", "fromUtf8"):
                return False
        elif c == "{":
            ahead = text[:i].rstrip()
            if ahead.endswith(("(", ",", "{")):
                # A braced argument of a call, or a row of a table.
                i = len(ahead)
            else:
                table = re.search(r"(\w+)\s*\[\s*\]\s*=$", ahead)
                return None if table and names_objects(text, table.group(1)) else False
        elif c == ";":
            return False
        i -= 1
    return False


def call_name(text, bracket):
    """The name of the call whose bracket is at `bracket` (template arguments
    skipped: class_<T>("Name")), and the offset just before that name."""
    j = bracket - 1
    while j >= 0 and text[j].isspace():
        j -= 1
    if j >= 0 and text[j] == ">" and text[j - 1:j] != "-":
        depth = 0
        while j >= 0:
            if text[j] == ">":
                depth += 1
            elif text[j] == "<":
                depth -= 1
                if depth == 0:
                    j -= 1
                    break
            j -= 1
    end = j + 1
    while j >= 0 and (text[j].isalnum() or text[j] == "_"):
        j -= 1
    return text[j + 1:end], j


def declared_font(text, before):
    """Whether the call is the declaration of a font, `QFont name(...)`."""
    return re.search(r"\bQFont\s+$", text[max(0, before - 40):before + 1]) is not None


def names_objects(text, table):
    """Whether a loop over the table hands its rows' names to setObjectName."""
    loop = r"for\s*\([^;{]*:\s*" + re.escape(table) + r"\s*\)[^;]*\bsetObjectName\s*\("
    return re.search(loop, text) is not None


MARKUP = re.compile(r"<[!?/]?[A-Za-z][^<>]*(?:>|$)")
CSS_FONT = re.compile(r"\s*(?:(?:bold|italic|normal|\d+)\s+)*[\d.]*\s*px\s+\S.*", re.S)
CSS_SELECTORS = re.compile(r"(?:\s*[\w.#-]*\[[^\]]*\]\s*,?)+")
CSS_FAMILIES = re.compile(r'(?:\s*(?:"[^"]*"|\'[^\']*\'|[A-Za-z][\w -]*)\s*,)+'
                          r"\s*(?:sans-serif|serif|monospace|system-ui)\s*")


def neutral(text, offset, value, javascript):
    """Whether the literal is language-neutral by what it is or where it stands."""
    if CSS_FAMILIES.fullmatch(value):
        return True
    if not javascript:
        return False
    if value == "use strict" or CSS_FONT.fullmatch(value) or CSS_SELECTORS.fullmatch(value):
        return True
    line = text[text.rfind("\n", 0, offset) + 1:offset]
    if re.search(r"\.key\s*[!=]==?\s*$", line):
        return True
    if re.search(r"\.(?:className|font)\s*=[^;=]*$", line):
        return True
    rest = text[offset:text.find("\n", offset)]
    if re.match(r"[^\]\n]*\]\.includes\(\s*\w+\.key\s*\)", rest):
        # One of a list of keys: ['Home', 'End'].includes(event.key).
        return True
    if re.fullmatch(r"\s*case\s+", line):
        # A case of the nearest switch before it, when that switch is on a key.
        switches = re.findall(r"\bswitch\s*\(([^)]*)\)", text[:offset])
        return bool(switches) and re.search(r"\.key\b", switches[-1]) is not None
    return False


SHOWN_ATTRIBUTE = re.compile(r"\b(?:title|alt|aria-label|placeholder)=\\?[\"']([^\"'\\]*)")


def words_of(value):
    """The words a literal shows: markup's tags and attributes left out, also
    those of a tag that an earlier literal began (\" y=\"2\">), but not the
    attributes a user reads (title, alt, aria-label, placeholder)."""
    if "<" not in value and ">" not in value:
        return value
    shown = " ".join(SHOWN_ATTRIBUTE.findall(value))
    value = re.sub(r"^[^<>]*=[^<>]*>", " ", value)
    return (MARKUP.sub(" ", value) + " " + shown).strip()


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
    if SPACED.search(value):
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


def allowed_here(allow, relative, value):
    return (relative, value) in allow or ("*", value) in allow or (relative, "*") in allow


def source_findings(relative, text, allow):
    """The unmarked texts of one C++ or JavaScript file, as (line, text)."""
    javascript = relative.endswith(".js")
    found_literals = list(literals(text, javascript))
    spans = {}
    for offset, _ in found_literals:
        spans[literal_end(text, offset)] = offset
    found = []
    for offset, value in found_literals:
        if not reads_like_words(words_of(value)) or neutral(text, offset, value, javascript):
            continue
        if marked(text, offset, spans) is not False or allowed_here(allow, relative, value):
            continue
        found.append((text.count("\n", 0, offset) + 1, value))
    return found


ATTRIBUTES = ("title", "aria-label", "placeholder", "alt")


class PageParser(html.parser.HTMLParser):
    """Each element's own words (its texts and its <u> children's letters),
    its attributes and the line it starts on."""

    VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
            "track", "wbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements = []
        self.open = []

    def handle_starttag(self, tag, attributes):
        element = {"tag": tag, "attributes": dict(attributes), "line": self.getpos()[0],
                   "words": []}
        self.elements.append(element)
        if tag not in self.VOID:
            self.open.append(element)

    def handle_startendtag(self, tag, attributes):
        self.handle_starttag(tag, attributes)
        if tag not in self.VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        for depth in range(len(self.open) - 1, -1, -1):
            if self.open[depth]["tag"] == tag:
                del self.open[depth:]
                return

    def handle_data(self, data):
        if not self.open or self.open[-1]["tag"] in ("script", "style"):
            return
        owner = self.open[-1]
        if owner["tag"] == "u" and len(self.open) > 1:
            owner = self.open[-2]
        owner["words"].append(data)


def page_findings(relative, text, allow):
    """The words of index.html on an element without data-tr, as (line, text)."""
    parser = PageParser()
    parser.feed(text)
    parser.close()
    found = []
    for element in parser.elements:
        if element["tag"] == "u" or "data-tr" in element["attributes"]:
            continue
        shown = [re.sub(r"\s+", " ", "".join(element["words"])).strip()]
        shown += [element["attributes"].get(name) or "" for name in ATTRIBUTES]
        for value in shown:
            if reads_like_words(value) and not allowed_here(allow, relative, value):
                found.append((element["line"], value))
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else "."
    allow = allowed(root)
    found = []
    for folder in FOLDERS:
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            page = folder == "web/page" and name.endswith(".html")
            if not page and (not re.search(r"\.(cpp|h|js)$", name)
                             or re.search(r"_test\.(cpp|h)$", name)):
                continue
            relative = folder + "/" + name
            with open(os.path.join(directory, name), encoding="utf-8") as file:
                text = file.read()
            check = page_findings if page else source_findings
            found += ["%s:%d: %s" % (relative, line, value)
                      for line, value in check(relative, text, allow)]
    if found:
        print("Texte außerhalb des Katalogs (mit tr/Translate/qsTranslate oder data-tr markieren "
              "oder in tools/untranslated.txt als sprachunabhängig eintragen):")
        print("\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
