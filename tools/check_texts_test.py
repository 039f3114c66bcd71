#!/usr/bin/env python3
"""The cases of tools/check-texts.py that a scanner of literals gets wrong
most easily: literals joined or raw, template literals, comments, regular
expressions, tables of names and the page's HTML.

Usage: check_texts_test.py (run by ctest as TextCheckReadsTheSources)
"""

import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location("check_texts", os.path.join(HERE, "check-texts.py"))
check = importlib.util.module_from_spec(source)
source.loader.exec_module(check)

ALLOW = {("*", "Zelkor")}


def cpp(text):
    return [value for _, value in check.source_findings("io/x.cpp", text, ALLOW)]


def js(text):
    return [value for _, value in check.source_findings("web/page/x.js", text, ALLOW)]


def page(text):
    return [value for _, value in check.page_findings("web/page/index.html", text, ALLOW)]


class CppSources(unittest.TestCase):
    def test_marked_and_unmarked(self):
        cases = [
            ('label->setText(tr("Neuer Baum"));', []),
            ('label->setText("Neuer Baum");', ["Neuer Baum"]),
            ('Translate("Ctx", "Kein Baum");', []),
            ('label->setText(QStringLiteral("Neuer Baum"));', ["Neuer Baum"]),
            ('x = tr("Der Term") + QStringLiteral(" ist leer");', [" ist leer"]),
            # Joined literals are one text inside the call.
            ('x = tr("Der Term "\n       "ist leer");', []),
            ('x = Fill(Translate("C", "%1 ist leer"), {QStringLiteral("Ein Satz hier")});',
             ["Ein Satz hier"]),
            # Brackets inside an earlier literal are its own.
            ('x = tr("(links" ")" "Text danach");', []),
            ('QFont font(QStringLiteral("Liberation Sans"));', []),
            ('setObjectName(QStringLiteral("Neuer Knoten"));', []),
            ('font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Sans Zwei")});', []),
            ('emscripten::class_<TWebSession>("Session");', []),
            ('std::cout << "Ein Fehler im Term";', ["Ein Fehler im Term"]),
            ('x = "Grün";', ["Grün"]),
            ('x = "Baum";', ["Baum"]),
            ('x = "baum";', []),
            ('x = "Ja, bitte";', ["Ja, bitte"]),
            ('x = "der „Baum“";', ["der „Baum“"]),
            ('x = "Zelkor";', []),
            ("char c = '\"'; x = \"Der Baum\";", ["Der Baum"]),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(cpp(source), expected)

    def test_raw_strings(self):
        self.assertEqual(cpp('x = R"(Ein "roher" Satz)";'), ['Ein "roher" Satz'])
        self.assertEqual(cpp('x = tr(R"x(Ein )" Satz)x");'), [])

    def test_comments_are_not_texts(self):
        self.assertEqual(cpp('// "Ein Satz im Kommentar"\nx = 1;'), [])
        self.assertEqual(cpp('/* "Ein Satz" */ x = "Noch ein Satz";'), ["Noch ein Satz"])

    def test_a_table_of_object_names(self):
        table = ('const struct { QWidget* w; const char* name; } named[] = {\n'
                 '    {level_, "Stufe"},\n    {kind_, "Art"},\n};\n')
        loop = 'for (const auto& [w, name] : named) w->setObjectName(QLatin1String(name));\n'
        self.assertEqual(cpp(table + loop), [])
        # The same table without the loop is a table of texts.
        self.assertEqual(cpp(table), ["Stufe", "Art"])

    def test_markup_counts_by_its_words(self):
        self.assertEqual(cpp('x = "<text x=\\"" + y + "\\" font-family=\\"Arial Bold\\">";'), [])
        self.assertEqual(cpp('x = "<b>Kein Baum</b>";'), ["<b>Kein Baum</b>"])
        self.assertEqual(cpp('x = "<span title=\\"Ein Tipp\\">%1</span>";'),
                         ['<span title=\\"Ein Tipp\\">%1</span>'])


class JavaScript(unittest.TestCase):
    def test_marked_and_unmarked(self):
        cases = [
            ("caption(b, qsTranslate('Seite', 'Neuer Baum'));", []),
            ("caption(b, qsTranslate('Seite',\n  'Ein langer ' + 'Satz'));", []),
            ("element.textContent = 'Neuer Baum';", ["Neuer Baum"]),
            ("element.textContent = \"Neuer Baum\";", ["Neuer Baum"]),
            ("'use strict';", []),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(js(source), expected)

    def test_template_literals(self):
        self.assertEqual(js("x = `Der Baum hat ${count} Knoten`;"), ["Der Baum hat   Knoten"])
        # A literal inside the substitution is not the template's text.
        self.assertEqual(js("x = `${qsTranslate('S', 'Kein Baum')}`;"), [])
        self.assertEqual(js("context.font = `bold ${size}px ${FontFamily}`;"), [])
        self.assertEqual(js("fonts.load(`${size}px \"Zelkor Sans\"`);"), [])

    def test_regular_expressions_and_comments(self):
        self.assertEqual(js("x = s.replace(/'Ein Satz'/g, '');"), [])
        self.assertEqual(js("x = a / b; y = 'Kein Baum';"), ["Kein Baum"])
        self.assertEqual(js("// 'Ein Satz im Kommentar'\n/* 'Noch einer' */ x = 1;"), [])

    def test_keys_classes_and_fonts(self):
        cases = [
            "if (event.key === 'Escape') return;",
            "if (event.key !== 'Home') return;",
            "switch (event.key) {\n  case 'Home':\n    break;\n}",
            "if (['Home', 'End'].includes(event.key)) return;",
            "message.className = fatal ? 'problem fatal' : 'problem';",
            "const FontFamily = '\"Zelkor Sans\", Arial, \"Liberation Sans\", sans-serif';",
            "element.classList.add('Neue Klasse');",
            "const Item = '[role=\"menuitem\"], [role=\"menuitemradio\"]';",
            "matchMedia('(prefers-color-scheme: dark)');",
        ]
        for source in cases:
            with self.subTest(source=source):
                self.assertEqual(js(source), [])
        # A case of a switch that is not on a key is a text like any other.
        self.assertEqual(js("switch (kind) {\n  case 'Neuer Baum':\n}"), ["Neuer Baum"])


class Page(unittest.TestCase):
    def test_words_need_data_tr(self):
        cases = [
            ('<button data-tr="S" title="Den Baum verwerfen"><u>N</u>eu</button>', []),
            ('<button title="Den Baum verwerfen">x</button>', ["Den Baum verwerfen"]),
            ('<p>Kein Baum</p>', ["Kein Baum"]),
            ('<p data-tr="S">Kein <b>fetter Baum</b></p>', ["fetter Baum"]),
            ('<li><u>D</u>atei</li>', ["Datei"]),
            ('<input placeholder="Ein Term">', ["Ein Term"]),
            ('<canvas aria-label="Der Baum"></canvas>', ["Der Baum"]),
            ('<title>Zelkor</title>', []),
            ('<script>const x = "Ein Satz";</script>', []),
            ('<p class="Zwei Klassen" id="treeList"></p>', []),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(page(source), expected)


if __name__ == "__main__":
    unittest.main()
