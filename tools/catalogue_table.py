#!/usr/bin/env python3
"""Writes the English column of Zelkor's catalogue as a C++ table.

Usage: catalogue_table.py CATALOGUE.ts OUTPUT.cpp [OUTPUT.json]

Only finished translations go into the table; a text without one stays
German. The table is sorted by context, then source, byte by byte, as
model/catalogue.cpp searches it. With a third argument the same table is
also written as JSON ({"context\\u0004source": "english"}), for tools.
"""

import json
import os
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def entries(path):
    root = ElementTree.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            english = translation.text or ""
            if english:
                found[(name, source)] = english
    return sorted(found.items(), key=lambda item: (item[0][0].encode(), item[0][1].encode()))


def literal(text):
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char == "\\" or char == '"':
            out.append("\\" + char)
        elif 32 <= byte < 127 and char != "?":
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def write_atomically(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".catalogue-")
    with os.fdopen(handle, "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(temporary, path)


def main(argv):
    if len(argv) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    table = entries(argv[1])
    lines = ['#include "model/catalogue_table.h"', "", "namespace zelkor::catalogue {", "",
             "const TEntry kEnglish[] = {"]
    for (context, source), english in table:
        lines.append("    {%s, %s, %s}," % (literal(context), literal(source), literal(english)))
    if not table:
        lines.append('    {"", "", ""},')
    lines += ["};", "", "const std::size_t kEnglishCount = %d;" % len(table), "",
              "}  // namespace zelkor::catalogue", ""]
    write_atomically(argv[2], "\n".join(lines))
    if len(argv) == 4:
        mapping = {context + "\u0004" + source: english for (context, source), english in table}
        write_atomically(argv[3], json.dumps(mapping, ensure_ascii=False, sort_keys=True) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
