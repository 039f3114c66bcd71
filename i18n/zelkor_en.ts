<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ihr Wert %2.</source>
        <translation>The option %1 is missing its value %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Term: --preorder, --inorder oder --postorder TERM.</source>
        <translation>The term is missing: --preorder, --inorder or --postorder TERM.</translation>
    </message>
    <message>
        <source>--steps und --steps-json gehen nicht zusammen.</source>
        <translation>--steps and --steps-json cannot be used together.</translation>
    </message>
    <message>
        <source>--steps-json gibt nur JSON Lines aus und geht nicht mit --print zusammen.</source>
        <translation>--steps-json prints nothing but JSON Lines and cannot be used with --print.</translation>
    </message>
    <message>
        <source>--worksheet geht nicht mit --print, --picture, --steps oder --steps-json zusammen.</source>
        <translation>--worksheet cannot be used with --print, --picture, --steps or --steps-json.</translation>
    </message>
    <message>
        <source>„-“ als TERM (die Standardeingabe) geht nur mit --print oder --worksheet.</source>
        <translation>“-” as TERM (standard input) works only with --print or --worksheet.</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat %1: --picture schreibt nur .png, .svg oder .pdf.</source>
        <translation>Unknown picture format %1: --picture writes only .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt %1 wird als PDF geschrieben: der Name endet auf .pdf.</source>
        <translation>The worksheet %1 is written as a PDF: its name must end in .pdf.</translation>
    </message>
    <message>
        <source>--solutions gilt nur mit --worksheet.</source>
        <translation>--solutions works only with --worksheet.</translation>
    </message>
    <message>
        <source>--title gilt nur mit --worksheet.</source>
        <translation>--title works only with --worksheet.</translation>
    </message>
    <message>
        <source>--print link braucht die Adresse der Webseite: --web-address URL, etwa https://schule.example/zelkor/.</source>
        <translation>--print link needs the address of the web page: --web-address URL, such as https://school.example/zelkor/.</translation>
    </message>
    <message>
        <source>--web-address gilt nur mit --print link.</source>
        <translation>--web-address works only with --print link.</translation>
    </message>
    <message>
        <source>Ungültige Adresse %1 für --web-address: erwartet wird eine mit http:// oder https://.</source>
        <translation>Invalid address %1 for --web-address: it must start with http:// or https://.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Die Option --%1 steht mehrmals da.</source>
        <translation>The option --%1 is given more than once.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache %1 für --language: möglich sind de und en.</source>
        <translation>Unknown language %1 for --language: choose de or en.</translation>
    </message>
    <message>
        <source>Es geht nur eine Notation auf einmal, hier stehen %1.</source>
        <translation>Only one notation at a time, but here there are %1.</translation>
    </message>
    <message>
        <source>Unbekannter Eintrag %1 für --print: möglich sind preorder, inorder, postorder, value, infix, link.</source>
        <translation>Unknown item %1 for --print: the items are preorder, inorder, postorder, value, infix, link.</translation>
    </message>
    <message>
        <source>Ungültige Größe %1 für --size: erwartet wird BREITExHÖHE in Pixeln, je 1 bis %2, etwa 736x443.</source>
        <translation>Invalid size %1 for --size: expected WIDTHxHEIGHT in pixels, each from 1 to %2, such as 736x443.</translation>
    </message>
    <message>
        <source>--size gilt nur mit --picture.</source>
        <translation>--size works only with --picture.</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --worksheet.</source>
        <translation>--%1 works only with --worksheet.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>liest TERM in Preorder-Notation</source>
        <translation>reads TERM in Preorder notation</translation>
    </message>
    <message>
        <source>liest TERM in Inorder-Notation</source>
        <translation>reads TERM in Inorder notation</translation>
    </message>
    <message>
        <source>liest TERM in Postorder-Notation</source>
        <translation>reads TERM in Postorder notation</translation>
    </message>
    <message>
        <source>gibt die EINTRÄGE aus, je einen auf einer Zeile, in der angegebenen Reihenfolge: durch Kommas getrennt preorder, inorder, postorder, value (der Wert wie bei Termauswertung), infix (Inorder mit den nötigen Klammern) und link (ein Link auf die Webseite mit dem Term, dazu --web-address)</source>
        <translation>prints the ITEMS, one per line, in the order given: a comma-separated list of preorder, inorder, postorder, value (the value, as the window evaluates it), infix (Inorder with the parentheses it needs) and link (a link to the web page with the term; needs --web-address)</translation>
    </message>
    <message>
        <source>EINTRÄGE</source>
        <translation>ITEMS</translation>
    </message>
    <message>
        <source>die Adresse der Webseite von Zelkor für --print link, etwa https://schule.example/zelkor/</source>
        <translation>the address of Zelkor&apos;s web page for --print link, such as https://school.example/zelkor/</translation>
    </message>
    <message>
        <source>schreibt die Zeichnung des Baums in DATEI, als PNG, SVG oder PDF nach der Endung .png, .svg oder .pdf</source>
        <translation>draws the tree into FILE, as PNG, SVG or PDF by its ending .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>die Größe der Zeichenfläche für --picture in Pixeln, Vorgabe 736x443</source>
        <translation>the size of the drawing area for --picture in pixels, 736x443 by default</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>zeigt das Einlesen Schritt für Schritt als Text</source>
        <translation>shows how the term is read, step by step, as text</translation>
    </message>
    <message>
        <source>gibt dieselben Schritte als JSON Lines aus, ein Objekt je Zeile</source>
        <translation>prints the same steps as JSON Lines, one object per line</translation>
    </message>
    <message>
        <source>schreibt ein Arbeitsblatt als PDF: jeder Term eine Aufgabe mit seinem Baum und leeren Antwortzeilen, mehrere auf einer Seite</source>
        <translation>writes a worksheet as a PDF: each term an exercise with its tree and blank lines for the answers, several to a page</translation>
    </message>
    <message>
        <source>DATEI.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>füllt auf dem Arbeitsblatt die Antworten ein (Lösungsblatt)</source>
        <translation>fills in the answers on the worksheet (the answer key)</translation>
    </message>
    <message>
        <source>setzt TEXT als Titel auf jede Seite des Arbeitsblatts</source>
        <translation>puts TEXT as the title on every page of the worksheet</translation>
    </message>
    <message>
        <source>zeigt diese Hilfe (kurz: -h)</source>
        <translation>shows this help (short: -h)</translation>
    </message>
    <message>
        <source>zeigt die Version</source>
        <translation>shows the version</translation>
    </message>
    <message>
        <source>die Sprache aller Ausgaben und des Fensters: de (Deutsch) oder en (Englisch); ohne die Option die des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), im Fenster die zuletzt darin gewählte</source>
        <translation>the language of all output and of the window: de (German) or en (English); without it the system&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and in the window the one last chosen there</translation>
    </message>
    <message>
        <source>Aufruf:
  zelkor                                  das Fenster
  zelkor --inorder TERM                   das Fenster, TERM schon eingelesen
  zelkor --inorder TERM --print EINTRÄGE  die EINTRÄGE ausgeben, ohne Fenster
  zelkor --inorder TERM --picture DATEI [--size BREITExHÖHE]
  zelkor --inorder TERM --steps | --steps-json
  zelkor --inorder - --print EINTRÄGE     jede Eingabezeile ein Term
  zelkor --inorder - --worksheet DATEI.pdf [--solutions] [--title TEXT]
  zelkor --exercises N [--level STUFE] [--kind ART] [--code CODE]
  zelkor --exercises N ... --worksheet DATEI.pdf [--solutions] [--title TEXT]
  zelkor --code CODE --number I --answer TEXT
  zelkor -h | --help | --version
</source>
        <translation>Usage:
  zelkor                                  the window
  zelkor --inorder TERM                   the window, TERM already read
  zelkor --inorder TERM --print ITEMS     print the ITEMS, no window
  zelkor --inorder TERM --picture FILE [--size WIDTHxHEIGHT]
  zelkor --inorder TERM --steps | --steps-json
  zelkor --inorder - --print ITEMS        each input line a term
  zelkor --inorder - --worksheet FILE.pdf [--solutions] [--title TEXT]
  zelkor --exercises N [--level LEVEL] [--kind KIND] [--code CODE]
  zelkor --exercises N ... --worksheet FILE.pdf [--solutions] [--title TEXT]
  zelkor --code CODE --number I --answer TEXT
  zelkor -h | --help | --version
</translation>
    </message>
    <message>
        <source>Statt --inorder geht auch --preorder oder --postorder. Ein Term wird als UTF-8
gelesen und kommt wie im Eingabedialog getippt in die Codepage 1252: ein
Zeichen, das sie nicht hat, und jedes Byte, das kein UTF-8 ist, wird zu „?“;
nach 255 Zeichen ist Schluss, ein Hinweis sagt es. Mit - als TERM ist jede
Zeile der Standardeingabe ein Term (Zeilenende \n oder \r\n), nur mit
--print oder --worksheet. Steuerzeichen stehen in der Ausgabe als ihre
Sinnbilder (␊, ␛): jeder Eintrag ist eine Zeile.
</source>
        <translation>--preorder or --postorder can stand instead of --inorder. A term is read as
UTF-8 and goes into code page 1252 as if typed into the input dialog: a
character the code page lacks, and every byte that is not UTF-8, becomes “?”;
reading stops after 255 characters, and a note says so. With - as TERM, each
line of standard input is a term (line ends \n or \r\n), only with --print or
--worksheet. Control characters appear in the output as their symbols (␊, ␛):
each item is one line.
</translation>
    </message>
    <message>
        <source>--print, --picture und --steps gehen zusammen in einem Aufruf; --steps-json
geht nicht mit --print oder --steps, --worksheet mit keiner anderen Ausgabe.
</source>
        <translation>--print, --picture and --steps can be used together in one call; --steps-json
cannot be used with --print or --steps, nor --worksheet with any other output.
</translation>
    </message>
    <message>
        <source>Ein Aufgabencode (8 Zeichen, groß oder klein) nennt Stufe, Art und Aufgaben
einer Serie; ohne --code zieht --exercises einen neuen. --code geht nicht mit
--level oder --kind, die Aufgaben mit keiner Option eines Terms.
</source>
        <translation>An exercise code (8 characters, upper or lower case) names the level, kind and
exercises of a series; without --code, --exercises draws a new one. --code
cannot be used with --level or --kind, nor the exercises with a term option.
</translation>
    </message>
    <message>
        <source>Mit --language de oder en spricht der Aufruf Deutsch oder Englisch, sonst
die Sprache des Systems.
</source>
        <translation>With --language de or en the call speaks German or English, otherwise the
system&apos;s language.
</translation>
    </message>
    <message>
        <source>Optionen:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>Exit-Status: 0 bei Erfolg; 1 wenn die Standardeingabe nicht gelesen oder eine
Datei oder die Standardausgabe nicht geschrieben werden kann; 2 bei falschen
Argumenten; 3 wenn die mit --answer geprüfte Antwort falsch ist.
</source>
        <translation>Exit status: 0 on success; 1 if standard input cannot be read or a file or
standard output cannot be written; 2 for wrong arguments; 3 if the answer
checked with --answer is wrong.
</translation>
    </message>
    <message>
        <source>Mehr dazu, mit Beispielen: man zelkor
</source>
        <translation>More, with examples: man -L en zelkor
</translation>
    </message>
    <message>
        <source>gibt N Aufgaben (1 bis 1000) als JSON Lines aus, eine je Zeile; mit --worksheet das Arbeitsblatt der Aufgaben</source>
        <translation>prints N exercises (1 to 1000) as JSON Lines, one per line; with --worksheet, their worksheet instead</translation>
    </message>
    <message>
        <source>die Stufe der Aufgaben, 1 bis 5, Vorgabe 2</source>
        <translation>the level of the exercises, 1 to 5, 2 by default</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>die Art der Aufgaben: umschreiben, ablesen, auswerten, reihenfolge oder gemischt (Vorgabe)</source>
        <translation>the kind of exercises: umschreiben (rewrite a term), ablesen (read a drawn tree), auswerten (evaluate), reihenfolge (order of the nodes) or gemischt (mixed, the default)</translation>
    </message>
    <message>
        <source>ART</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>der Aufgabencode einer Serie: mit --exercises dieselben Aufgaben noch einmal, mit --number und --answer eine Antwort prüfen</source>
        <translation>the exercise code of a series: with --exercises the same exercises again, with --number and --answer to check an answer</translation>
    </message>
    <message>
        <source>die Nummer der Aufgabe, deren Antwort --answer prüft</source>
        <translation>the number of the exercise whose answer --answer checks</translation>
    </message>
    <message>
        <source>prüft TEXT als Antwort: „Richtig.“ oder „Falsch.“, dann die Erklärung</source>
        <translation>checks TEXT as the answer: right or wrong, then the explanation</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Hilfe: zelkor --help</source>
        <translation>Help: zelkor --help</translation>
    </message>
    <message>
        <source>Das Fenster lässt sich nicht öffnen, Qt findet keine Anzeige. Ohne Fenster arbeiten --print, --picture, --steps, --steps-json und --worksheet.</source>
        <translation>The window cannot open: Qt finds no display. Without a window, --print, --picture, --steps, --steps-json and --worksheet still work.</translation>
    </message>
    <message>
        <source>Qt kann die Plattform „%1“ nicht starten, so wird nichts gezeichnet. Ohne QT_QPA_PLATFORM zeichnet zelkor auf der Plattform offscreen, die keine Anzeige braucht.</source>
        <translation>Qt cannot start the platform “%1”, so nothing is drawn. Without QT_QPA_PLATFORM, zelkor draws on the platform offscreen, which needs no display.</translation>
    </message>
    <message>
        <source>Die Standardausgabe ist geschlossen.</source>
        <translation>Standard output is closed.</translation>
    </message>
    <message>
        <source>Die Standardeingabe ist geschlossen.</source>
        <translation>Standard input is closed.</translation>
    </message>
    <message>
        <source>Der Speicher reicht nicht.</source>
        <translation>There is not enough memory.</translation>
    </message>
</context>
<context>
    <name>OutputModes</name>
    <message>
        <source>Die Standardausgabe lässt sich nicht schreiben.</source>
        <translation>Standard output cannot be written.</translation>
    </message>
    <message>
        <source>Hinweis: Der Term ist länger als 255 Zeichen; gelesen wurden nur die ersten 255.</source>
        <translation>Note: the term is longer than 255 characters; only the first 255 were read.</translation>
    </message>
    <message>
        <source>Hinweis: Zeile %1 ist länger als 255 Zeichen; der Rest der Zeile wurde nicht gelesen.</source>
        <translation>Note: line %1 is longer than 255 characters; the rest of the line was not read.</translation>
    </message>
    <message>
        <source>Die Standardeingabe lässt sich nicht lesen. %1</source>
        <translation>Standard input cannot be read. %1</translation>
    </message>
</context>
<context>
    <name>PracticeCommandLine</name>
    <message>
        <source>%1 geht nicht mit %2 zusammen.</source>
        <translation>%1 cannot be used with %2.</translation>
    </message>
    <message>
        <source>Unbekannter Aufgabencode %1, vielleicht vertippt: ein Aufgabencode hat %2 Zeichen aus 2–9 und A–Z ohne I, L und O.</source>
        <translation>Unknown exercise code %1, perhaps a typo: an exercise code has %2 characters from 2–9 and A–Z without I, L and O.</translation>
    </message>
    <message>
        <source>%1 gilt nur mit --exercises.</source>
        <translation>%1 works only with --exercises.</translation>
    </message>
    <message>
        <source>Zum Prüfen einer Antwort gehören --code CODE, --number I und --answer TEXT.</source>
        <translation>Checking an answer needs --code CODE, --number I and --answer TEXT.</translation>
    </message>
    <message>
        <source>Ungültige Nummer %1 für --number: erwartet wird eine Zahl von 1 bis %2.</source>
        <translation>Invalid number %1 for --number: expected a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>--number und --answer gehen nicht mit --exercises zusammen; eine Antwort prüft --code CODE --number I --answer TEXT.</source>
        <translation>--number and --answer cannot be used with --exercises; an answer is checked with --code CODE --number I --answer TEXT.</translation>
    </message>
    <message>
        <source>Ungültige Anzahl %1 für --exercises: erwartet wird eine Zahl von 1 bis %2.</source>
        <translation>Invalid count %1 for --exercises: expected a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>--code nennt Stufe und Art der Serie schon und geht nicht mit --level oder --kind zusammen.</source>
        <translation>--code already names the level and kind of the series and cannot be used with --level or --kind.</translation>
    </message>
    <message>
        <source>Ungültige Stufe %1 für --level: erwartet wird 1, 2, 3, 4 oder 5.</source>
        <translation>Invalid level %1 for --level: expected 1, 2, 3, 4 or 5.</translation>
    </message>
    <message>
        <source>Unbekannte Art %1 für --kind: möglich sind umschreiben, ablesen, auswerten, reihenfolge, gemischt.</source>
        <translation>Unknown kind %1 for --kind: the kinds are umschreiben, ablesen, auswerten, reihenfolge, gemischt.</translation>
    </message>
</context>
</TS>
