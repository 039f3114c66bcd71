#!/usr/bin/env python3
"""Lists the web page's texts for lupdate, whose JavaScript reader knows
neither modules nor async functions.

Usage: page_texts.py OUTPUT.cpp PAGE_FILE...

Every qsTranslate('context', 'text') in the page's JavaScript becomes a
QT_TRANSLATE_NOOP line of OUTPUT.cpp, which lupdate reads with the C++
sources. Both arguments must be string literals (or literals joined with
+), so that the text is known before the page runs. In the page's HTML an
element with data-tr="context" gives its own words (its text and <u>
children, an underlined letter written as "&" before it, whitespace folded)
and its title, aria-label and placeholder, as web/page/catalogue.js reads
them.
"""

import html.parser
import re
import sys

STRING = r"""(?:'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*")"""
JOINED = STRING + r"(?:\s*\+\s*" + STRING + r")*"
CALL = re.compile(r"qsTranslate\(\s*(" + JOINED + r")\s*,\s*(" + JOINED + r")\s*[,)]", re.S)
ATTRIBUTES = ("title", "aria-label", "placeholder")
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}


def value(literal):
    body = literal[1:-1]
    out = []
    i = 0
    while i < len(body):
        char = body[i]
        if char != "\\":
            out.append(char)
            i += 1
            continue
        escape = body[i + 1]
        if escape == "u":
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
            continue
        out.append({"n": "\n", "t": "\t"}.get(escape, escape))
        i += 2
    return "".join(out)


def joined_value(expression):
    return "".join(value(part) for part in re.findall(STRING, expression))


class Element:
    def __init__(self, tag, attributes):
        self.tag = tag
        self.attributes = dict(attributes)
        self.children = []  # text (str) or Element

    def text(self):
        return "".join(child if isinstance(child, str) else child.text() for child in self.children)


class PageParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Element("#document", {})
        self.open = [self.root]

    def handle_starttag(self, tag, attributes):
        element = Element(tag, attributes)
        self.open[-1].children.append(element)
        if tag not in VOID:
            self.open.append(element)

    def handle_startendtag(self, tag, attributes):
        self.open[-1].children.append(Element(tag, attributes))

    def handle_endtag(self, tag):
        for depth in range(len(self.open) - 1, 0, -1):
            if self.open[depth].tag == tag:
                del self.open[depth:]
                return

    def handle_data(self, data):
        self.open[-1].children.append(data)


def html_texts(text):
    parser = PageParser()
    parser.feed(text)
    parser.close()
    found = []

    def walk(element):
        context = element.attributes.get("data-tr")
        if context is not None:
            for name in ATTRIBUTES:
                if element.attributes.get(name):
                    found.append((context, element.attributes[name]))
            words = "".join(child if isinstance(child, str) else "&" + child.text()
                            for child in element.children
                            if isinstance(child, str) or child.tag == "u")
            words = re.sub(r"\s+", " ", words).strip()
            if words:
                found.append((context, words))
        for child in element.children:
            if isinstance(child, Element):
                walk(child)

    walk(parser.root)
    return found


def texts(path):
    """The (context, source) pairs a page file marks, in their order."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if path.endswith(".html"):
        return html_texts(text)
    return [(joined_value(match.group(1)), joined_value(match.group(2)))
            for match in CALL.finditer(text)]


def c_literal(text):
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '\\"':
            out.append("\\" + char)
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    lines = []
    for path in argv[2:]:
        for context, source in texts(path):
            lines.append("QT_TRANSLATE_NOOP(%s, %s);" % (c_literal(context), c_literal(source)))
    with open(argv[1], "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
