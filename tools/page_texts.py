#!/usr/bin/env python3
"""Lists the web page's texts for lupdate, whose JavaScript reader knows
neither modules nor async functions.

Usage: page_texts.py OUTPUT.cpp PAGE_FILE...

Every qsTranslate('context', 'text') in the page's JavaScript becomes a
QT_TRANSLATE_NOOP line of OUTPUT.cpp, which lupdate reads with the C++
sources. Both arguments must be plain string literals, so that the text is
known before the page runs.
"""

import re
import sys

STRING = r"""(?:'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*")"""
CALL = re.compile(r"qsTranslate\(\s*(" + STRING + r")\s*,\s*(" + STRING + r")\s*[,)]", re.S)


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
        with open(path, encoding="utf-8") as file:
            text = file.read()
        for match in CALL.finditer(text):
            lines.append("QT_TRANSLATE_NOOP(%s, %s);" % (c_literal(value(match.group(1))),
                                                      c_literal(value(match.group(2)))))
    with open(argv[1], "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
