<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AtomicFile</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht vollständig schreiben.</source>
        <translation>The file could not be written completely.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht vollständig schreiben. %1</source>
        <translation>The file could not be written completely. %1</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht.</source>
        <translation>This user has used up their disk quota.</translation>
    </message>
    <message>
        <source>Die Datei wird zu groß für diesen Datenträger.</source>
        <translation>The file is too large for this disk.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Zugriff wird verweigert.</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen hintereinander.</source>
        <translation>Too many symbolic links in a row.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade ausgeführt.</source>
        <translation>The file is a program that is running right now.</translation>
    </message>
    <message>
        <source>Es ist ein Ordner.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>System error number %1.</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>In den Ordner %1 darf nicht geschrieben werden.</source>
        <translation>You may not write to the folder %1.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen. %1</source>
        <translation>The file cannot be created. %1</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>There is already a folder with this name.</translation>
    </message>
    <message>
        <source>%1 ist eine benannte Pipe (FIFO) und wird nicht ersetzt.</source>
        <translation>%1 is a named pipe (FIFO) and will not be replaced.</translation>
    </message>
    <message>
        <source>%1 ist ein Socket und wird nicht ersetzt.</source>
        <translation>%1 is a socket and will not be replaced.</translation>
    </message>
    <message>
        <source>%1 ist ein Gerät und wird nicht ersetzt.</source>
        <translation>%1 is a device and will not be replaced.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 is not an ordinary file and will not be replaced.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht ersetzen. %1</source>
        <translation>The file could not be replaced. %1</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen (%1).</source>
        <translation>The file cannot be created (%1).</translation>
    </message>
</context>
<context>
    <name>ExerciseSheet</name>
    <message>
        <source>Lösungen: jede Aufgabe mit ihrer Antwort.</source>
        <translation>Solutions: every task with its answer.</translation>
    </message>
    <message>
        <source>Lösung: die Aufgabe mit ihrer Antwort.</source>
        <translation>Solution: the task with its answer.</translation>
    </message>
    <message>
        <source>Löse jede Aufgabe und schreibe die Antwort auf ihre Linie.</source>
        <translation>Solve each task and write your answer on its line.</translation>
    </message>
    <message>
        <source>Löse die Aufgabe und schreibe die Antwort auf die Linie.</source>
        <translation>Solve the task and write your answer on the line.</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Aufgabencode: %1   Stufe %2, %3</source>
        <translation>Task code: %1   Level %2, %3</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Answer sheet</translation>
    </message>
    <message>
        <source>Antwort:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Zelkor – Lösungen</source>
        <translation>Zelkor – Solutions</translation>
    </message>
    <message>
        <source>Zelkor – Aufgaben</source>
        <translation>Zelkor – Tasks</translation>
    </message>
</context>
<context>
    <name>PracticeResultSheet</name>
    <message>
        <source>richtig</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Lösung gezeigt</source>
        <translation>solution shown</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Antwort: %1 — %2</source>
        <translation>Answer: %1 — %2</translation>
    </message>
    <message>
        <source>Lösung: %1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Aufgabencode: %1</source>
        <translation>Task code: %1</translation>
    </message>
</context>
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
    <name>Seite</name>
    <message>
        <source>Der Link enthält einen Zustand, den Zelkor nicht versteht; er wird nicht beachtet.</source>
        <translation>The link holds a state that Zelkor does not understand; it is ignored.</translation>
    </message>
    <message>
        <source>Die Schrift der Seite (Zelkor Sans, aus Liberation Sans) fehlt auf dem Webserver; Zelkor schreibt mit einer Schrift des Systems, deren Textbreiten von denen des Desktop-Programms abweichen können.</source>
        <translation>The page’s font (Zelkor Sans, made from Liberation Sans) is missing on the web server; Zelkor writes with a system font instead, whose text widths may differ from those of the desktop program.</translation>
    </message>
    <message>
        <source>Der Programmteil „zelkor.wasm“ fehlt oder ist beschädigt.</source>
        <translation>The program file “zelkor.wasm” is missing or damaged.</translation>
    </message>
    <message>
        <source>Nicht kopiert: Der Browser erlaubt der Seite die Zwischenablage nicht.</source>
        <translation>Not copied: the browser does not let the page use the clipboard.</translation>
    </message>
    <message>
        <source>Nicht kopiert: %1</source>
        <translation>Not copied: %1</translation>
    </message>
    <message>
        <source>Link kopiert</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>Kopiert</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Ohne Offline-Betrieb: %1</source>
        <translation>No offline use: %1</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß.</source>
        <translation>The picture is too large.</translation>
    </message>
</context>
<context>
    <name>Seite.Dialog</name>
    <message>
        <source>Der eingefügte Text ist zu lang: nur die ersten %1 Zeichen werden übernommen.</source>
        <translation>The pasted text is too long: only its first %1 characters are kept.</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Term</translation>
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
        <translation>The matching prefix term is:</translation>
    </message>
    <message>
        <source>Der zugehörige Infixterm lautet:</source>
        <translation>The matching infix term is:</translation>
    </message>
    <message>
        <source>Der zugehörige Postfixterm lautet:</source>
        <translation>The matching postfix term is:</translation>
    </message>
    <message>
        <source>Der zugehörige Infixterm mit Klammern lautet:</source>
        <translation>The matching infix term with brackets is:</translation>
    </message>
    <message>
        <source>Termauswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Die Auswertung des Zelkors ergibt:</source>
        <translation>Evaluating the Zelkor gives:</translation>
    </message>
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
    <name>Seite.Hinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Zeigt, wie der Term Schritt für Schritt gelesen wurde</source>
        <translation>Shows how the term was read, step by step</translation>
    </message>
    <message>
        <source>&amp;Schritt für Schritt</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>Den Hinweis schließen</source>
        <translation>Close the notice</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Seite.Liste</name>
    <message>
        <source>Zelkor: %1</source>
        <translation>Zelkor: %1</translation>
    </message>
    <message>
        <source>Termbaum</source>
        <translation>Term tree</translation>
    </message>
</context>
<context>
    <name>Seite.Menue</name>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Den Baum verwerfen</source>
        <translation>Discard the tree</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Einen Link, der diesen Baum und diese Ansicht öffnet, in die Zwischenablage kopieren</source>
        <translation>Copy a link that opens this tree and this view to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Link kopieren</source>
        <translation>Copy &amp;link</translation>
    </message>
    <message>
        <source>Den Baum als Vektorgrafik mit echtem Text herunterladen</source>
        <translation>Download the tree as a vector graphic with real text</translation>
    </message>
    <message>
        <source>Bild als &amp;SVG speichern</source>
        <translation>Save picture as &amp;SVG</translation>
    </message>
    <message>
        <source>Den Baum als Bild in der Auflösung des Bildschirms herunterladen</source>
        <translation>Download the tree as a picture at the screen’s resolution</translation>
    </message>
    <message>
        <source>Bild als &amp;PNG speichern</source>
        <translation>Save picture as &amp;PNG</translation>
    </message>
    <message>
        <source>Den Baum als Bild in die Zwischenablage kopieren</source>
        <translation>Copy the tree to the clipboard as a picture</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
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
        <source>Den Inorder-Term mit den nötigen Klammern zeigen</source>
        <translation>Show the inorder term with the brackets it needs</translation>
    </message>
    <message>
        <source>Infix mit &amp;Klammern</source>
        <translation>Infix with &amp;brackets</translation>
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
        <source>Das letzte Lesen eines Terms Schritt für Schritt zeigen</source>
        <translation>Show how the last term was read, step by step</translation>
    </message>
    <message>
        <source>&amp;Schritt für Schritt…</source>
        <translation>&amp;Step by step…</translation>
    </message>
    <message>
        <source>Den 16-Bit-Wert jedes Operators neben ihn schreiben</source>
        <translation>Write each operator’s 16-bit value beside it</translation>
    </message>
    <message>
        <source>&amp;Teilergebnisse</source>
        <translation>Intermediate &amp;results</translation>
    </message>
    <message>
        <source>Den Baum neben der Zeichnung als eingerückte Liste zeigen</source>
        <translation>Show the tree as an indented list beside the drawing</translation>
    </message>
    <message>
        <source>Baum als &amp;Liste</source>
        <translation>Tree as &amp;list</translation>
    </message>
    <message>
        <source>Den Baum auf einer größeren Fläche zeichnen</source>
        <translation>Draw the tree on a larger area</translation>
    </message>
    <message>
        <source>&amp;Vergrößern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Strg++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Den Baum auf einer kleineren Fläche zeichnen</source>
        <translation>Draw the tree on a smaller area</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Strg+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Den Baum wieder in der Fenstergröße zeichnen</source>
        <translation>Draw the tree at the window’s size again</translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Strg+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Die Sprache der Seite wählen; die Wahl bleibt für den nächsten Besuch</source>
        <translation>Choose the page’s language; the choice is kept for your next visit</translation>
    </message>
    <message>
        <source>S&amp;prache</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>&amp;Üben</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>Eine Reihe von Übungsaufgaben neben der Zeichnung zeigen</source>
        <translation>Show a series of exercises beside the drawing</translation>
    </message>
    <message>
        <source>&amp;Aufgaben…</source>
        <translation>&amp;Exercises…</translation>
    </message>
</context>
<context>
    <name>Seite.Schritte</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nicht im Ergebnis</source>
        <translation>Not in the result</translation>
    </message>
    <message>
        <source>Stapel</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>%1: Operanden</source>
        <translation>%1: operands</translation>
    </message>
    <message>
        <source>%1: Operatoren</source>
        <translation>%1: operators</translation>
    </message>
    <message>
        <source>Baum</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Preorder-Notation</source>
        <translation>Preorder notation</translation>
    </message>
    <message>
        <source>Inorder-Notation</source>
        <translation>Inorder notation</translation>
    </message>
    <message>
        <source>Postorder-Notation</source>
        <translation>Postorder notation</translation>
    </message>
    <message>
        <source>Es wurde noch kein Term gelesen; sobald einer gelesen ist, zeigt dieses Fenster, wie er gelesen wird.</source>
        <translation>No term has been read yet; once one is, this window shows how it is read.</translation>
    </message>
    <message>
        <source>Der Baum wurde mit „Neu“ verworfen; sobald ein neuer Term gelesen ist, zeigt dieses Fenster, wie er gelesen wird.</source>
        <translation>The tree was discarded with “New”; once a new term is read, this window shows how it is read.</translation>
    </message>
    <message>
        <source>Keine Schritte</source>
        <translation>No steps</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Text: %1, gelesen wird Zeichen %2: %3</source>
        <translation>Text: %1, reading character %2: %3</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1, Baum %2</source>
        <translation>%1, tree %2</translation>
    </message>
    <message>
        <source>„%1“ bleibt ungelesen.</source>
        <translation>“%1” is left unread.</translation>
    </message>
    <message>
        <source>An&amp;halten</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Das Abspielen anhalten (Leertaste)</source>
        <translation>Pause the playback (Space)</translation>
    </message>
    <message>
        <source>Ab&amp;spielen</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Die Schritte nacheinander zeigen (Leertaste)</source>
        <translation>Play the steps one after another (Space)</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Durchgestrichen: schon gelesen; hervorgehoben: in diesem Schritt gelesen; normal: noch nicht gelesen</source>
        <translation>Struck through: already read; highlighted: read in this step; plain: not read yet</translation>
    </message>
    <message>
        <source>Zum ersten Schritt (Pos1)</source>
        <translation>To the first step (Home)</translation>
    </message>
    <message>
        <source>&amp;Anfang</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>Einen Schritt zurück (Pfeil links)</source>
        <translation>One step back (Left arrow)</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Einen Schritt weiter (Pfeil rechts)</source>
        <translation>One step on (Right arrow)</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Zum letzten Schritt (Ende)</source>
        <translation>To the last step (End)</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>Wie schnell die Schritte beim Abspielen folgen</source>
        <translation>How quickly the steps follow one another when played</translation>
    </message>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>Das Fenster schließen (Esc)</source>
        <translation>Close the window (Esc)</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Seite.Start</name>
    <message>
        <source>Zelkor kann so nicht starten: Die Seite wurde als Datei geöffnet, und von dort lädt der Browser ihre Programmteile nicht. Sie muss von einem Webserver kommen, zum Beispiel mit „tools/web.sh“ unter http://127.0.0.1:8000/.</source>
        <translation>Zelkor cannot start like this: the page was opened as a file, and the browser does not load its program files from there. It has to come from a web server, for example with “tools/web.sh” at http://127.0.0.1:8000/.</translation>
    </message>
    <message>
        <source>Zelkor kann nicht starten: %1 Laden Sie die Seite neu; hilft das nicht, fehlt eine Datei auf dem Webserver.</source>
        <translation>Zelkor cannot start: %1 Reload the page; if that does not help, a file is missing on the web server.</translation>
    </message>
    <message>
        <source>Beim Start ging etwas schief (%1).</source>
        <translation>Something went wrong while starting (%1).</translation>
    </message>
</context>
<context>
    <name>Seite.Uebungen</name>
    <message>
        <source>Üben</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>St&amp;ufe:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Wie schwer die neuen Aufgaben sind: 1 leicht, 5 schwer</source>
        <translation>How hard the new exercises are: 1 easy, 5 hard</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>&amp;Type:</translation>
    </message>
    <message>
        <source>Welche Art von Aufgaben eine neue Reihe bringt</source>
        <translation>Which type of exercise a new series brings</translation>
    </message>
    <message>
        <source>Umschreiben</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ablesen</source>
        <translation>Read off</translation>
    </message>
    <message>
        <source>Auswerten</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Eine neue Reihe von zehn Aufgaben der gewählten Stufe und Art</source>
        <translation>A new series of ten exercises of the chosen level and type</translation>
    </message>
    <message>
        <source>Neue Auf&amp;gaben</source>
        <translation>&amp;New exercises</translation>
    </message>
    <message>
        <source>Aufgaben&amp;code:</source>
        <translation>Exercise &amp;code:</translation>
    </message>
    <message>
        <source>Den Aufgabencode einer Reihe eingeben, etwa von der Tafel, und mit Enter laden</source>
        <translation>Type in a series’ exercise code, say from the board, and load it with Enter</translation>
    </message>
    <message>
        <source>z. B. von der Tafel</source>
        <translation>e.g. from the board</translation>
    </message>
    <message>
        <source>Die Reihe des eingegebenen Aufgabencodes laden</source>
        <translation>Load the series of the code typed in</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>L&amp;oad</translation>
    </message>
    <message>
        <source>Diese Reihe:</source>
        <translation>This series:</translation>
    </message>
    <message>
        <source>Der Aufgabencode dieser Reihe: mit ihm kommt dieselbe Reihe wieder</source>
        <translation>This series’ exercise code: it brings back the same series</translation>
    </message>
    <message>
        <source>Antw&amp;ort:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>Deine Antwort; Enter prüft sie</source>
        <translation>Your answer; Enter checks it</translation>
    </message>
    <message>
        <source>Die Antwort prüfen (Enter)</source>
        <translation>Check the answer (Enter)</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>Die Lösung zeigen; die Aufgabe zählt dann als nicht gelöst</source>
        <translation>Show the solution; the exercise then counts as not solved</translation>
    </message>
    <message>
        <source>Lösung ze&amp;igen</source>
        <translation>Show &amp;solution</translation>
    </message>
    <message>
        <source>Zur nächsten Aufgabe</source>
        <translation>On to the next exercise</translation>
    </message>
    <message>
        <source>&amp;Nächste Aufgabe</source>
        <translation>Ne&amp;xt exercise</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Den Bereich schließen (Esc)</source>
        <translation>Close the pane (Esc)</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>Clos&amp;e</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>Präfix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Infix</source>
        <translation>Infix</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Postfix</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Answer sheet</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Schreibe jeden Term in Präfix-, Infix- und Postfix-Notation und berechne seinen Wert.</source>
        <translation>Write each term in prefix, infix and postfix notation and work out its value.</translation>
    </message>
    <message>
        <source>Schreibe den Term in Präfix-, Infix- und Postfix-Notation und berechne seinen Wert.</source>
        <translation>Write the term in prefix, infix and postfix notation and work out its value.</translation>
    </message>
    <message>
        <source>Lösungen: jeder Term in Präfix-, Infix- und Postfix-Notation und sein Wert.</source>
        <translation>Solutions: each term in prefix, infix and postfix notation, with its value.</translation>
    </message>
    <message>
        <source>Lösung: der Term in Präfix-, Infix- und Postfix-Notation und sein Wert.</source>
        <translation>Solution: the term in prefix, infix and postfix notation, with its value.</translation>
    </message>
</context>
<context>
    <name>SheetParts</name>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The date&apos;s format, as QDate::toString takes it.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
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
    <name>TPracticeDock</name>
    <message>
        <source>Üben</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>TPracticePane</name>
    <message>
        <source>Umschreiben</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Ablesen</source>
        <translation>Read off</translation>
    </message>
    <message>
        <source>Auswerten</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation>Node order</translation>
    </message>
    <message>
        <source>Gemischt</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Wie schwer die neuen Aufgaben sind: 1 leicht, 5 schwer</source>
        <translation>How hard the new tasks are: 1 easy, 5 hard</translation>
    </message>
    <message>
        <source>Welche Art von Aufgaben eine neue Reihe bringt</source>
        <translation>Which type of task a new series brings</translation>
    </message>
    <message>
        <source>Den Aufgabencode einer Reihe eingeben, etwa von der Tafel, und mit Enter laden</source>
        <translation>Type in the task code of a series, say from the board, and press Enter to load it</translation>
    </message>
    <message>
        <source>z. B. von der Tafel</source>
        <translation>e.g. from the board</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>L&amp;oad</translation>
    </message>
    <message>
        <source>Die Reihe des eingegebenen Aufgabencodes laden</source>
        <translation>Load the series for the task code typed in</translation>
    </message>
    <message>
        <source>Neue Auf&amp;gaben</source>
        <translation>New ta&amp;sks</translation>
    </message>
    <message>
        <source>Eine neue Reihe von zehn Aufgaben der gewählten Stufe und Art</source>
        <translation>A new series of ten tasks of the chosen level and type</translation>
    </message>
    <message>
        <source>Der Aufgabencode dieser Reihe: mit ihm kommt dieselbe Reihe wieder</source>
        <translation>The task code of this series: it brings back the same series</translation>
    </message>
    <message>
        <source>In Reihenfolge-Aufgaben die Knoten anklicken oder mit den Pfeiltasten wählen und mit Enter nennen</source>
        <translation>In node order tasks, click the nodes, or pick them with the arrow keys and name them with Enter</translation>
    </message>
    <message>
        <source>Baum deiner Antwort:</source>
        <translation>Tree of your answer:</translation>
    </message>
    <message>
        <source>Der Baum, den deine Antwort ergibt; umrahmt: was anders ist als im Aufgabenbaum</source>
        <translation>The tree your answer gives; framed: what differs from the task’s tree</translation>
    </message>
    <message>
        <source>Antw&amp;ort:</source>
        <translation>Ans&amp;wer:</translation>
    </message>
    <message>
        <source>Deine Antwort; Enter prüft sie</source>
        <translation>Your answer; Enter checks it</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>Die Antwort prüfen (Enter)</source>
        <translation>Check the answer (Enter)</translation>
    </message>
    <message>
        <source>Lösung ze&amp;igen</source>
        <translation>Show solu&amp;tion</translation>
    </message>
    <message>
        <source>Die Lösung zeigen; die Aufgabe zählt dann als nicht gelöst</source>
        <translation>Show the solution; the task then counts as unsolved</translation>
    </message>
    <message>
        <source>&amp;Nächste Aufgabe</source>
        <translation>Ne&amp;xt task</translation>
    </message>
    <message>
        <source>Zur nächsten Aufgabe</source>
        <translation>Go on to the next task</translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Schritt &amp;für Schritt</source>
        <translation>St&amp;ep by step</translation>
    </message>
    <message>
        <source>Zeigt, wie der Term der Aufgabe Schritt für Schritt gelesen wird</source>
        <translation>Shows how the task’s term is read, step by step</translation>
    </message>
    <message>
        <source>Teilerge&amp;bnisse zeigen</source>
        <translation>Show &amp;intermediate results</translation>
    </message>
    <message>
        <source>Den Wert des nächsten Teilterms in den Baum schreiben</source>
        <translation>Write the value of the next subterm into the tree</translation>
    </message>
    <message>
        <source>&amp;Nochmal</source>
        <translation>Start &amp;again</translation>
    </message>
    <message>
        <source>Dieselbe Reihe noch einmal von vorn</source>
        <translation>The same series once more from the beginning</translation>
    </message>
    <message>
        <source>Ergebnis druc&amp;ken…</source>
        <translation>P&amp;rint results…</translation>
    </message>
    <message>
        <source>Ein Blatt mit jeder Aufgabe, deiner Antwort und der Lösung drucken</source>
        <translation>Print a sheet with every task, your answer and the solution</translation>
    </message>
    <message>
        <source>St&amp;ufe:</source>
        <translation>Le&amp;vel:</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>T&amp;ype:</translation>
    </message>
    <message>
        <source>Aufgaben&amp;code:</source>
        <translation>Task &amp;code:</translation>
    </message>
    <message>
        <source>Diese Reihe:</source>
        <translation>This series:</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2 · %3 richtig · %4 in Folge</source>
        <translation>Task %1 of %2 · %3 correct · %4 in a row</translation>
    </message>
    <message>
        <source>Geschafft! %1 richtig, %2 falsch, %3 Lösungen gezeigt.</source>
        <translation>Well done! %1 correct, %2 wrong, %3 solutions shown.</translation>
    </message>
    <message>
        <source>Reihe %1 fertig</source>
        <translation>Series %1 finished</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;✔ Richtig!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter: nächste Aufgabe&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;✔ Correct!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter: next task&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;„%1“ ist kein Aufgabencode.&lt;/b&gt; Ein Code hat acht Zeichen; vielleicht ist eines vertippt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;“%1” is not a task code.&lt;/b&gt; A code has eight characters; perhaps one was mistyped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>„%1“ ist kein Aufgabencode.</source>
        <translation>“%1” is not a task code.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Schreib erst eine Antwort ins Feld.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Type an answer into the field first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schreib erst eine Antwort ins Feld.</source>
        <translation>Type an answer into the field first.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;✘ Leider falsch.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;✘ Sorry, that’s wrong.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Leider falsch.</source>
        <translation>Sorry, that’s wrong.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Lösung:&lt;/b&gt; &lt;span style=&quot;font-size:large&quot;&gt;%1&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Diese Aufgabe zählt als nicht gelöst.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Solution:&lt;/b&gt; &lt;span style=&quot;font-size:large&quot;&gt;%1&lt;/span&gt;&lt;/p&gt;&lt;p&gt;This task counts as unsolved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lösung: %1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;✔ %1 richtig.&lt;/p&gt;</source>
        <translation>&lt;p&gt;✔ %1 correct.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Knoten %1 richtig.</source>
        <translation>Node %1 correct.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;✘ Noch nicht dieser Knoten.&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;✘ Not this node yet.&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Noch nicht dieser Knoten. %1</source>
        <translation>Not this node yet. %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Fertig&lt;/b&gt;, aber mit Fehlern: Die Aufgabe zählt als falsch.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Finished&lt;/b&gt;, but with mistakes: the task counts as wrong.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fertig, aber mit Fehlern.</source>
        <translation>Finished, but with mistakes.</translation>
    </message>
    <message>
        <source>Ergebnis drucken</source>
        <translation>Print results</translation>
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
    <name>TStepDock</name>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by Step</translation>
    </message>
</context>
<context>
    <name>TStepStateView</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>Operandenstapel</source>
        <translation>Operand stack</translation>
    </message>
    <message>
        <source>wird gelesen</source>
        <translation>being read</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Operatorstapel</source>
        <translation>Operator stack</translation>
    </message>
    <message>
        <source>Stapel der Teilbäume (unten links, oben rechts):</source>
        <translation>Stack of subtrees (bottom on the left, top on the right):</translation>
    </message>
    <message>
        <source>Baum im Aufbau:</source>
        <translation>Tree being built:</translation>
    </message>
    <message>
        <source>? – hier kommt das nächste Zeichen hin</source>
        <translation>? – the next character goes here</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>bleibt ungelesen: „%1“</source>
        <translation>left unread: “%1”</translation>
    </message>
    <message>
        <source>Gebaut, aber nicht Teil des Ergebnisses:</source>
        <translation>Built, but not part of the result:</translation>
    </message>
</context>
<context>
    <name>TStepTextLine</name>
    <message>
        <source>(leerer Text)</source>
        <translation>(empty text)</translation>
    </message>
</context>
<context>
    <name>TStepWindow</name>
    <message>
        <source>Preorder-Notation</source>
        <translation>Preorder notation</translation>
    </message>
    <message>
        <source>Inorder-Notation</source>
        <translation>Inorder notation</translation>
    </message>
    <message>
        <source>Postorder-Notation</source>
        <translation>Postorder notation</translation>
    </message>
    <message>
        <source>Zustand des Lesers</source>
        <translation>State of the reader</translation>
    </message>
    <message>
        <source>Keine Schritte</source>
        <translation>No steps</translation>
    </message>
    <message>
        <source>Schritt für Schritt</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>Grau und durchgestrichen: schon gelesen; hervorgehoben: in diesem Schritt gelesen; normal: noch nicht gelesen</source>
        <translation>Grey and struck through: already read; highlighted: read in this step; plain: still to be read</translation>
    </message>
    <message>
        <source>&amp;Anfang</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>Zum ersten Schritt (Pos1)</source>
        <translation>Go to the first step (Home)</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Einen Schritt zurück (Pfeil links)</source>
        <translation>One step back (Left arrow)</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Einen Schritt weiter (Pfeil rechts)</source>
        <translation>One step on (Right arrow)</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>Zum letzten Schritt (Ende)</source>
        <translation>Go to the last step (End)</translation>
    </message>
    <message>
        <source>Wie viele Schritte je Sekunde das Abspielen zeigt</source>
        <translation>How many steps a second are shown while playing</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>Spee&amp;d:</translation>
    </message>
    <message>
        <source> Schritt/s</source>
        <translation> step/s</translation>
    </message>
    <message>
        <source> Schritte/s</source>
        <translation> steps/s</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>An&amp;halten</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Ab&amp;spielen</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Das Abspielen anhalten (Leertaste)</source>
        <translation>Pause playing (Space)</translation>
    </message>
    <message>
        <source>Die Schritte nacheinander zeigen (Leertaste)</source>
        <translation>Show the steps one after another (Space)</translation>
    </message>
</context>
<context>
    <name>TTreeAccessibility</name>
    <message>
        <source>Termbaum</source>
        <translation>Term tree</translation>
    </message>
</context>
<context>
    <name>TreePicture</name>
    <message>
        <source>Ein Bild von %1 × %2 Pixeln ist leer.</source>
        <translation>A picture of %1 × %2 pixels is empty.</translation>
    </message>
    <message>
        <source>Für ein Bild von %1 × %2 Pixeln reicht der Speicher nicht.</source>
        <translation>There is not enough memory for a picture of %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht als PNG kodieren.</source>
        <translation>The picture cannot be encoded as PNG.</translation>
    </message>
    <message>
        <source>Dieses Bildformat gibt es nicht.</source>
        <translation>There is no such picture format.</translation>
    </message>
</context>
</TS>
