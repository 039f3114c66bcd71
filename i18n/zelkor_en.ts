<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Printing</name>
    <message>
        <source>Auf „%1“ lässt sich nicht drucken.

%2</source>
        <translation>Cannot print to “%1”.

%2</translation>
    </message>
    <message>
        <source>Auf „%1“ lässt sich nicht drucken.</source>
        <translation>Cannot print to “%1”.</translation>
    </message>
</context>
<context>
    <name>TF_Baum</name>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Bild &amp;speichern unter…</source>
        <translation>&amp;Save picture as…</translation>
    </message>
    <message>
        <source>Den Baum als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation>Save the tree as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Den Baum als Bild in die Zwischenablage kopieren</source>
        <translation>Copy the tree to the clipboard as a picture</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Den Baum mit den drei Notationen und dem Wert drucken</source>
        <translation>Print the tree with its three notations and its value</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblatt drucken…</source>
        <translation>Print &amp;worksheet…</translation>
    </message>
    <message>
        <source>Den Baum mit leeren Zeilen für die Notationen und den Wert drucken</source>
        <translation>Print the tree with blank lines for the notations and the value</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Term ---&gt; Zelkor</source>
        <translation>Term ---&gt; Zelkor</translation>
    </message>
    <message>
        <source>P&amp;reorder-Notation</source>
        <translation>P&amp;reorder notation</translation>
    </message>
    <message>
        <source>&amp;Inorder-Notation</source>
        <translation>&amp;Inorder notation</translation>
    </message>
    <message>
        <source>P&amp;ostorder-Notation</source>
        <translation>P&amp;ostorder notation</translation>
    </message>
    <message>
        <source>Zelkor ---&gt; Term</source>
        <translation>Zelkor ---&gt; Term</translation>
    </message>
    <message>
        <source>Infix mit &amp;Klammern</source>
        <translation>Infix with &amp;parentheses</translation>
    </message>
    <message>
        <source>Termauswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Schritt für Schritt…</source>
        <translation>&amp;Step by step…</translation>
    </message>
    <message>
        <source>Zeigt, wie der zuletzt gelesene Term Schritt für Schritt gelesen wurde</source>
        <translation>Shows step by step how the last term was read</translation>
    </message>
    <message>
        <source>&amp;Teilergebnisse</source>
        <translation>Intermediate &amp;results</translation>
    </message>
    <message>
        <source>Den 16-Bit-Wert jedes Operators neben ihn schreiben; „!“ in Rot: übergelaufen, „÷0“ in Violett: eine Division durch 0, die 32767 ergibt</source>
        <translation>Write each operator’s 16-bit value beside it; “!” in red: it overflowed, “÷0” in violet: a division by 0, which gives 32767</translation>
    </message>
    <message>
        <source>&amp;Kompakt anordnen</source>
        <translation>&amp;Compact layout</translation>
    </message>
    <message>
        <source>Jedes Blatt in eine eigene Spalte, jeden Knoten mittig über seine Kinder: kein Text verdeckt einen anderen</source>
        <translation>Each leaf in a column of its own, each node centred over its children: no text hides another</translation>
    </message>
    <message>
        <source>&amp;Vergrößern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Den Baum auf einer kleineren Fläche zeichnen</source>
        <translation>Draw the tree on a smaller area</translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>Den Baum wieder in der Fenstergröße zeichnen</source>
        <translation>Draw the tree at the size of the window again</translation>
    </message>
    <message>
        <source>S&amp;prache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Die Sprache der Menüs, Dialoge und Texte; gilt sofort und beim nächsten Start</source>
        <translation>The language of the menus, dialog boxes and texts; it changes at once and stays for the next start</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <extracomment>The language&apos;s own name, the same in every language.</extracomment>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <extracomment>The language&apos;s own name, the same in every language.</extracomment>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Üben</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>&amp;Aufgaben…</source>
        <translation>&amp;Exercises…</translation>
    </message>
    <message>
        <source>Aufgaben zu Termen und Bäumen lösen, jede sofort geprüft, oder eine Reihe des Lehrers über ihren Aufgabencode laden</source>
        <translation>Solve exercises on terms and trees, each checked at once, or load a teacher’s series by its exercise code</translation>
    </message>
    <message>
        <source>Den Baum auf einer größeren Fläche zeichnen</source>
        <translation>Draw the tree on a larger area</translation>
    </message>
    <message>
        <source>Größer geht es nicht: Die Zeichenfläche ist schon %1 Bildpunkte breit, so breit, wie Zelkor sie höchstens anlegt (%2 Bildpunkte je Seite, %3 Millionen insgesamt).</source>
        <translation>It cannot get any larger: the drawing area is already %1 pixels wide, the widest Zelkor makes it (%2 pixels a side, %3 million in all).</translation>
    </message>
    <message>
        <source>Größer geht es nicht: Das ist schon die größte Stufe.</source>
        <translation>It cannot get any larger: this is already the highest zoom level.</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Der Baum wurde mit „Neu“ verworfen; sobald ein neuer Term gelesen ist, zeigt dieses Fenster, wie er gelesen wird.</source>
        <translation>The tree was discarded with “New”; as soon as a new term has been read, this window shows how it is read.</translation>
    </message>
    <message>
        <source>Es wurde noch kein Term gelesen; sobald einer gelesen ist, zeigt dieses Fenster, wie er gelesen wird.</source>
        <translation>No term has been read yet; as soon as one has, this window shows how it is read.</translation>
    </message>
    <message>
        <source>Geben Sie einen arithmetischen Term in Preorder-Notation an:</source>
        <translation>Enter an arithmetic term in preorder notation:</translation>
    </message>
    <message>
        <source>Geben Sie einen arithmetischen Term in Inorder-Notation an:</source>
        <translation>Enter an arithmetic term in inorder notation:</translation>
    </message>
    <message>
        <source>Geben Sie einen arithmetischen Term in Postorder-Notation an:</source>
        <translation>Enter an arithmetic term in postorder notation:</translation>
    </message>
    <message>
        <source>Der zugehörige Präfixterm lautet:</source>
        <translation>The prefix term is:</translation>
    </message>
    <message>
        <source>Der zugehörige Infixterm lautet:</source>
        <translation>The infix term is:</translation>
    </message>
    <message>
        <source>Der zugehörige Postfixterm lautet:</source>
        <translation>The postfix term is:</translation>
    </message>
    <message>
        <source>Der zugehörige Infixterm mit Klammern lautet:</source>
        <translation>The infix term with parentheses is:</translation>
    </message>
    <message>
        <source>Die Auswertung des Zelkors ergibt:</source>
        <translation>The Zelkor evaluates to:</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Save picture as</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden.

%2</source>
        <translation>The picture could not be saved as “%1”.

%2</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
</context>
<context>
    <name>TInputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TReadingNotice</name>
    <message>
        <source>&amp;Schritt für Schritt</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>Zeigt, wie der Term Schritt für Schritt gelesen wurde</source>
        <translation>Shows step by step how the term was read</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Den Hinweis schließen</source>
        <translation>Close the note</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TStandardDialogs</name>
    <message>
        <source>Termbaum</source>
        <translation>Term tree</translation>
    </message>
    <message>
        <source>ohne Titel</source>
        <translation>no title</translation>
    </message>
    <message>
        <source>Steht unter dem Kopf jeder Seite; leer für keinen Titel</source>
        <translation>Printed below the heading of every page; leave it empty for no title</translation>
    </message>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TTreeAccessibility</name>
    <message>
        <source>Termbaum</source>
        <translation>Term tree</translation>
    </message>
</context>
</TS>
