#!/usr/bin/env python3
"""Writes the English of the web page's texts into the built page.

Usage: page_catalogue.py CATALOGUE.ts PAGE_DIR SOURCE_FILE...

The texts are those tools/page_texts.py finds in the page's sources. The
built PAGE_DIR/start.js gets its own texts, PAGE_DIR/catalogue.js those of
every other file, each as a JSON object {"context\\u0004source": "english"}
in place of its /* @ENGLISH@ */ {} mark; a text without a finished English
stays German on the page.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue_table  # noqa: E402
import page_texts  # noqa: E402

MARK = "/* @ENGLISH@ */ {}"


def fill(path, english, wanted):
    table = {context + "\u0004" + source: english[(context, source)]
             for context, source in wanted if (context, source) in english}
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if MARK not in text:
        raise SystemExit("page_catalogue: %s has no %s" % (path, MARK))
    text = text.replace(MARK, json.dumps(table, ensure_ascii=False, sort_keys=True), 1)
    catalogue_table.write_atomically(path, text)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    english = dict(catalogue_table.entries(argv[1]))
    start, others = [], []
    for path in argv[3:]:
        (start if os.path.basename(path) == "start.js" else others).extend(page_texts.texts(path))
    fill(os.path.join(argv[2], "start.js"), english, start)
    fill(os.path.join(argv[2], "catalogue.js"), english, others)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
