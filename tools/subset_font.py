"""The page's font: python3 subset_font.py SOURCE.ttf OUT.ttf

Liberation Sans cut down to the characters the page can show (code page
1252, the pictures of the control characters, the minus sign and the
punctuation of the step texts), every glyph's advance, kerning and hinting
kept, so that every text is exactly as wide as in the full font. A modified
version may not carry the reserved name Liberation (SIL Open Font License,
section 3), so it is called Zelkor Sans; the copyright notice and the
licence stay with it.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Code page 1252 and Latin-1, the symbols the page writes for the controls
# and spaces (U+2400 to U+2426, U+237D), the hyphen, the minus sign, the
# general punctuation (quotes, dashes, the ellipsis), arrows, the check mark
# and the replacement character.
UNICODES = ("U+0020-007E,U+00A0-00FF,U+0152-0153,U+0160-0161,U+0178,U+017D-017E,U+0192,"
            "U+02C6,U+02DC,U+2000-206F,U+20AC,U+2122,U+2190-21FF,U+2212,U+237D,U+2400-2426,"
            "U+2713,U+FFFD")

FAMILY = "Zelkor Sans"


def main():
    source, target = sys.argv[1], sys.argv[2]
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        text = record.toUnicode()
        if record.nameID in (1, 4, 16):
            record.string = FAMILY if record.nameID != 4 else f"{FAMILY} Regular"
        elif record.nameID == 6:
            record.string = "ZelkorSans-Regular"
        elif record.nameID == 3:
            record.string = f"{FAMILY} Regular {font['head'].fontRevision:.2f}"
        elif "Liberation" in text and record.nameID not in (0, 7, 13, 14):
            record.string = text.replace("Liberation Sans", FAMILY).replace("Liberation", "Zelkor")
    font.save(target)


if __name__ == "__main__":
    main()
