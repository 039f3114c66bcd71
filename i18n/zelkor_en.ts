<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Aufgaben</name>
    <message>
        <source>Präfixterm</source>
        <translation>prefix term</translation>
    </message>
    <message>
        <source>Infixterm</source>
        <translation>infix term</translation>
    </message>
    <message>
        <source>Postfixterm</source>
        <translation>postfix term</translation>
    </message>
    <message>
        <source>Schreibe den %1 in Preorder-Notation.</source>
        <translation>Write the %1 in preorder notation.</translation>
    </message>
    <message>
        <source>Schreibe den %1 in Inorder-Notation, mit den nötigen Klammern.</source>
        <translation>Write the %1 in inorder notation, with the parentheses it needs.</translation>
    </message>
    <message>
        <source>Schreibe den %1 in Postorder-Notation.</source>
        <translation>Write the %1 in postorder notation.</translation>
    </message>
    <message>
        <source>Schreibe den gezeichneten Baum in Preorder-Notation.</source>
        <translation>Write the tree shown in preorder notation.</translation>
    </message>
    <message>
        <source>Schreibe den gezeichneten Baum in Inorder-Notation, mit den nötigen Klammern.</source>
        <translation>Write the tree shown in inorder notation, with the parentheses it needs.</translation>
    </message>
    <message>
        <source>Schreibe den gezeichneten Baum in Postorder-Notation.</source>
        <translation>Write the tree shown in postorder notation.</translation>
    </message>
    <message>
        <source>Berechne den Wert des Präfixterms, wie Zelkor in 16 Bit rechnet.</source>
        <translation>Work out the value of the prefix term as Zelkor computes it, in 16 bits.</translation>
    </message>
    <message>
        <source>Berechne den Wert des Infixterms, wie Zelkor in 16 Bit rechnet.</source>
        <translation>Work out the value of the infix term as Zelkor computes it, in 16 bits.</translation>
    </message>
    <message>
        <source>Berechne den Wert des Postfixterms, wie Zelkor in 16 Bit rechnet.</source>
        <translation>Work out the value of the postfix term as Zelkor computes it, in 16 bits.</translation>
    </message>
    <message>
        <source>Nenne die Knoten des gezeichneten Baums in Preorder-Reihenfolge.</source>
        <translation>Name the nodes of the tree shown in preorder.</translation>
    </message>
    <message>
        <source>Nenne die Knoten des gezeichneten Baums in Inorder-Reihenfolge.</source>
        <translation>Name the nodes of the tree shown in inorder.</translation>
    </message>
    <message>
        <source>Nenne die Knoten des gezeichneten Baums in Postorder-Reihenfolge.</source>
        <translation>Name the nodes of the tree shown in postorder.</translation>
    </message>
</context>
<context>
    <name>Hinweis</name>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 und %2 weitere</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Nicht gelesen: %1</source>
        <translation>Not read: %1</translation>
    </message>
    <message>
        <source>Nicht im Baum: %1</source>
        <translation>Not in the tree: %1</translation>
    </message>
    <message>
        <source>Dem Operator &apos;%1&apos; fehlt ein Operand.</source>
        <translation>The operator &apos;%1&apos; is missing an operand.</translation>
    </message>
    <message>
        <source>Dem Operator &apos;%1&apos; fehlen beide Operanden.</source>
        <translation>The operator &apos;%1&apos; is missing both operands.</translation>
    </message>
    <message>
        <source>Noch %1 weiteren Operatoren fehlen Operanden.</source>
        <translation>%1 more operators are missing operands.</translation>
    </message>
    <message>
        <source>Der Baum ist leer.</source>
        <translation>The tree is empty.</translation>
    </message>
</context>
<context>
    <name>Lesen</name>
    <message>
        <source>Der Preorder-Leser beginnt: das erste Zeichen wird die Wurzel des Baums.</source>
        <translation>The preorder reader starts: the first character becomes the root of the tree.</translation>
    </message>
    <message>
        <source>Der Postorder-Leser beginnt mit einem leeren Stapel.</source>
        <translation>The postorder reader starts with an empty stack.</translation>
    </message>
    <message>
        <source>Der Inorder-Leser beginnt mit leerem Operanden- und Operatorstapel.</source>
        <translation>The inorder reader starts with an empty operand stack and an empty operator stack.</translation>
    </message>
    <message>
        <source>%1 ist kein Operator: ein Blatt als %2.</source>
        <translation>%1 is not an operator: it becomes a leaf, %2.</translation>
    </message>
    <message>
        <source>%1 ist ein Operator: ein Knoten als %2; es folgen sein linker und sein rechter Operand.</source>
        <translation>%1 is an operator: it becomes a node, %2; its left and right operands follow.</translation>
    </message>
    <message>
        <source>Der Text ist leer: der Baum bleibt leer.</source>
        <translation>The text is empty: the tree stays empty.</translation>
    </message>
    <message>
        <source>Der Text ist zu Ende. Dem Operator %1 fehlt ein Operand: der rechte Teilbaum bleibt leer.</source>
        <translation>The text has ended. The operator %1 is missing an operand: its right subtree stays empty.</translation>
    </message>
    <message>
        <source>Der Text ist zu Ende. Dem Operator %1 fehlt ein Operand: der linke Teilbaum bleibt leer.</source>
        <translation>The text has ended. The operator %1 is missing an operand: its left subtree stays empty.</translation>
    </message>
    <message>
        <source>%1 ist ein Operand: sein Blatt kommt auf den Stapel.</source>
        <translation>%1 is an operand: its leaf is pushed onto the stack.</translation>
    </message>
    <message>
        <source>%1 ist ein Operator</source>
        <translation>%1 is an operator</translation>
    </message>
    <message>
        <source>%1 ist kein Operand, also ein Operator</source>
        <translation>%1 is not an operand, so it is an operator</translation>
    </message>
    <message>
        <source>%1, aber der Stapel ist leer.</source>
        <translation>%1, but the stack is empty.</translation>
    </message>
    <message>
        <source>%1: er nimmt %2 als rechten Operanden vom Stapel.</source>
        <translation>%1: it pops %2 off the stack as its right operand.</translation>
    </message>
    <message>
        <source>%1: er nimmt %2 als rechten und %3 als linken Operanden vom Stapel.</source>
        <translation>%1: it pops %2 off the stack as its right operand and %3 as its left operand.</translation>
    </message>
    <message>
        <source>Sein Baum kommt auf den Stapel.</source>
        <translation>Its tree is pushed onto the stack.</translation>
    </message>
    <message>
        <source>&apos;(&apos; öffnet eine Klammerebene: ihr Teilterm wird mit eigenem Operanden- und Operatorstapel gelesen.</source>
        <translation>&apos;(&apos; opens a parenthesis level: its subterm is read with an operand stack and an operator stack of its own.</translation>
    </message>
    <message>
        <source>Der Text ist leer: der leere Baum kommt auf den Operandenstapel.</source>
        <translation>The text is empty: the empty tree is pushed onto the operand stack.</translation>
    </message>
    <message>
        <source>Der Text ist zu Ende: der leere Baum kommt auf den Operandenstapel der Ebene.</source>
        <translation>The text has ended: the empty tree is pushed onto the level&apos;s operand stack.</translation>
    </message>
    <message>
        <source>&apos;)&apos; steht auf der äußersten Ebene: hier endet das Lesen.</source>
        <translation>&apos;)&apos; stands on the outermost level: reading ends here.</translation>
    </message>
    <message>
        <source>&apos;)&apos; schließt die Klammerebene.</source>
        <translation>&apos;)&apos; closes the parenthesis level.</translation>
    </message>
    <message>
        <source>%1 ist ein Operand: sein Blatt kommt auf den Operandenstapel.</source>
        <translation>%1 is an operand: its leaf is pushed onto the operand stack.</translation>
    </message>
    <message>
        <source>%1: zuerst wird auch %2 zusammengefasst.</source>
        <translation>%1: %2 is combined first as well.</translation>
    </message>
    <message>
        <source>%1: zuerst wird %2 zusammengefasst.</source>
        <translation>%1: %2 is combined first.</translation>
    </message>
    <message>
        <source>%1: %2 kommt auf den Operatorstapel.</source>
        <translation>%1: %2 is pushed onto the operator stack.</translation>
    </message>
    <message>
        <source>Zusammenfassen: %1</source>
        <translation>Combining: %1</translation>
    </message>
    <message>
        <source>Zusammenfassen: %1 nimmt %2 als rechten Operanden.</source>
        <translation>Combining: %1 takes %2 as its right operand.</translation>
    </message>
    <message>
        <source>Zusammenfassen: %1 nimmt %2 als rechten und %3 als linken Operanden.</source>
        <translation>Combining: %1 takes %2 as its right operand and %3 as its left operand.</translation>
    </message>
    <message>
        <source>Die Klammerebene ist fertig: ihr Ergebnis, %1, kommt auf den Operandenstapel der Ebene darüber.</source>
        <translation>The parenthesis level is complete: its result, %1, is pushed onto the operand stack of the level above.</translation>
    </message>
    <message>
        <source>Der Text endet ohne &apos;)&apos;: die Klammerebene ist trotzdem fertig: ihr Ergebnis, %1, kommt auf den Operandenstapel der Ebene darüber.</source>
        <translation>The text ends without &apos;)&apos;: the parenthesis level is complete all the same: its result, %1, is pushed onto the operand stack of the level above.</translation>
    </message>
    <message>
        <source>Das Lesen ist beendet: das Ergebnis ist %1, der Baum des letzten Zeichens.</source>
        <translation>Reading is finished: the result is %1, the tree of the last character.</translation>
    </message>
    <message>
        <source>Das Lesen ist beendet: das Ergebnis ist %1.</source>
        <translation>Reading is finished: the result is %1.</translation>
    </message>
    <message>
        <source>%1 bleibt ungelesen.</source>
        <translation>%1 is left unread.</translation>
    </message>
    <message>
        <source>den leeren Baum</source>
        <translation>the empty tree</translation>
    </message>
    <message>
        <source>der leere Baum</source>
        <translation>the empty tree</translation>
    </message>
    <message>
        <source>den Baum mit der Wurzel %1</source>
        <translation>the tree with the root %1</translation>
    </message>
    <message>
        <source>der Baum mit der Wurzel %1</source>
        <translation>the tree with the root %1</translation>
    </message>
    <message>
        <source>Dem Operator %1 fehlen beide Operanden: beide Teilbäume bleiben leer.</source>
        <translation>The operator %1 is missing both operands: both subtrees stay empty.</translation>
    </message>
    <message>
        <source>Dem Operator %1 fehlt ein Operand: der linke Teilbaum bleibt leer.</source>
        <translation>The operator %1 is missing an operand: its left subtree stays empty.</translation>
    </message>
    <message>
        <source>Zu ihrem Ergebnis gehören %1 weitere Bäume nicht.</source>
        <translation>Not part of its result: %1 more trees.</translation>
    </message>
    <message>
        <source>Zum Ergebnis gehören %1 weitere Bäume nicht.</source>
        <translation>Not part of the result: %1 more trees.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zu ihrem Ergebnis gehört %1 nicht.</source>
        <translation>Not part of its result: %1.</translation>
    </message>
    <message>
        <source>Zum Ergebnis gehört %1 nicht.</source>
        <translation>Not part of the result: %1.</translation>
    </message>
    <message>
        <source>Zu ihrem Ergebnis gehören %1 nicht.</source>
        <translation>Not part of its result: %1.</translation>
    </message>
    <message>
        <source>Zum Ergebnis gehören %1 nicht.</source>
        <translation>Not part of the result: %1.</translation>
    </message>
    <message>
        <source>Der Operatorstapel ist jetzt leer</source>
        <translation>The operator stack is now empty</translation>
    </message>
    <message>
        <source>%1 hat keine höhere Priorität als %2, das jetzt oben auf dem Operatorstapel liegt</source>
        <translation>%1 does not have a higher priority than %2, which is now on top of the operator stack</translation>
    </message>
    <message>
        <source>%1 hat eine höhere Priorität als %2, das jetzt oben auf dem Operatorstapel liegt</source>
        <translation>%1 has a higher priority than %2, which is now on top of the operator stack</translation>
    </message>
    <message>
        <source>%1 hat die Priorität %2</source>
        <translation>%1 has priority %2</translation>
    </message>
    <message>
        <source>%1 ist weder Operand noch Klammer, also ein Operator mit der Priorität 0</source>
        <translation>%1 is neither an operand nor a parenthesis, so it is an operator with priority 0</translation>
    </message>
    <message>
        <source>%1, der Operatorstapel ist leer</source>
        <translation>%1 and the operator stack is empty</translation>
    </message>
    <message>
        <source>%1, nicht höher als %2 oben auf dem Operatorstapel</source>
        <translation>%1, no higher than %2 on top of the operator stack</translation>
    </message>
    <message>
        <source>%1, höher als %2 oben auf dem Operatorstapel</source>
        <translation>%1, higher than %2 on top of the operator stack</translation>
    </message>
    <message>
        <source>Wurzel des Baums</source>
        <translation>the root of the tree</translation>
    </message>
    <message>
        <source>rechter Operand von %1</source>
        <translation>the right operand of %1</translation>
    </message>
    <message>
        <source>linker Operand von %1</source>
        <translation>the left operand of %1</translation>
    </message>
</context>
<context>
    <name>Prüfen</name>
    <message>
        <source>An Stelle %1 steht %2, kein Zeichen eines Terms.</source>
        <translation>Position %1 holds %2, which is not a character of a term.</translation>
    </message>
    <message>
        <source>An Stelle %1 schließt %2, wo noch ein Operand fehlt.</source>
        <translation>At position %1, %2 closes where an operand is still missing.</translation>
    </message>
    <message>
        <source>An Stelle %1 steht der Operator %2, wo ein Operand oder &apos;(&apos; stehen muss.</source>
        <translation>Position %1 holds the operator %2 where an operand or &apos;(&apos; must stand.</translation>
    </message>
    <message>
        <source>An Stelle %1 steht &apos;)&apos; ohne öffnende Klammer davor.</source>
        <translation>Position %1 holds &apos;)&apos; without an opening parenthesis before it.</translation>
    </message>
    <message>
        <source>An Stelle %1 öffnet &apos;(&apos; ohne Operator davor.</source>
        <translation>At position %1, &apos;(&apos; opens without an operator before it.</translation>
    </message>
    <message>
        <source>An Stelle %1 folgt der Operand %2 auf einen Operanden, ohne Operator dazwischen.</source>
        <translation>At position %1, the operand %2 follows an operand with no operator between them.</translation>
    </message>
    <message>
        <source>Die Antwort ist leer.</source>
        <translation>The answer is empty.</translation>
    </message>
    <message>
        <source>Der Term endet nach %1 Zeichen, wo noch ein Operand fehlt.</source>
        <translation>The term ends after character %1, where an operand is still missing.</translation>
    </message>
    <message>
        <source>Es fehlt eine schließende Klammer.</source>
        <translation>A closing parenthesis is missing.</translation>
    </message>
    <message>
        <source>Es fehlen %1 schließende Klammern.</source>
        <translation>%1 closing parentheses are missing.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein vollständiger Infixterm.</source>
        <translation>The answer is not a complete infix term.</translation>
    </message>
    <message>
        <source>Als Term gelesen ergibt deine Antwort einen anderen Baum: %1 Knoten weicht vom Baum der Aufgabe ab.</source>
        <translation>Read as a term, your answer gives a different tree: %1 node differs from the task&apos;s tree.</translation>
    </message>
    <message>
        <source>Als Term gelesen ergibt deine Antwort einen anderen Baum: %1 Knoten weichen vom Baum der Aufgabe ab.</source>
        <translation>Read as a term, your answer gives a different tree: %1 nodes differ from the task&apos;s tree.</translation>
    </message>
    <message>
        <source>Mit diesen Klammern ergibt %1 einen anderen Baum.</source>
        <translation>With these parentheses, %1 gives a different tree.</translation>
    </message>
    <message>
        <source>Ohne Klammern wird %1 als %2 gelesen.</source>
        <translation>Without parentheses, %1 is read as %2.</translation>
    </message>
    <message>
        <source>Mit diesen Klammern wird %1 als %2 gelesen.</source>
        <translation>With these parentheses, %1 is read as %2.</translation>
    </message>
    <message>
        <source>Der Teilterm %1 muss hier in Klammern stehen.</source>
        <translation>The subterm %1 must be in parentheses here.</translation>
    </message>
    <message>
        <source>Im Baum der Aufgabe hat der Operator %1 die Teilbäume %2 und %3.</source>
        <translation>In the task&apos;s tree, the operator %1 has the subtrees %2 and %3.</translation>
    </message>
    <message>
        <source>%1 (mathematisch %2)</source>
        <translation>%1 (mathematically %2)</translation>
    </message>
    <message>
        <source>%1 (mathematisch mehr als 64 Bit)</source>
        <translation>%1 (mathematically more than 64 bits)</translation>
    </message>
    <message>
        <source>%1 (Division durch 0)</source>
        <translation>%1 (division by 0)</translation>
    </message>
    <message>
        <source>Die Antwort ist keine ganze Zahl.</source>
        <translation>The answer is not a whole number.</translation>
    </message>
    <message>
        <source>Mathematisch richtig: %1. Zelkor rechnet in 16 Bit: %2.</source>
        <translation>Mathematically correct: %1. Zelkor computes in 16 bits: %2.</translation>
    </message>
    <message>
        <source>Zelkor rechnet in 16 Bit: ein Teilergebnis außerhalb von −32768 bis 32767 läuft über und wird um ein Vielfaches von 65536 verschoben.</source>
        <translation>Zelkor computes in 16 bits: a partial result outside −32768 to 32767 overflows and is shifted by a multiple of 65536.</translation>
    </message>
    <message>
        <source>Eine Division durch 0 ergibt in Zelkor 32767.</source>
        <translation>In Zelkor, a division by 0 gives 32767.</translation>
    </message>
    <message>
        <source>Die Teilergebnisse in der Reihenfolge der Auswertung:</source>
        <translation>The partial results in the order of evaluation:</translation>
    </message>
    <message>
        <source>Die Antwort ist länger als 255 Zeichen.</source>
        <translation>The answer is longer than 255 characters.</translation>
    </message>
    <message>
        <source>Richtig.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Falsch.</source>
        <translation>Wrong.</translation>
    </message>
</context>
<context>
    <name>Regeln</name>
    <message>
        <source>Preorder: erst die Wurzel, dann ihr linker Teilbaum, dann ihr rechter Teilbaum.</source>
        <translation>Preorder: first the root, then its left subtree, then its right subtree.</translation>
    </message>
    <message>
        <source>Inorder: erst der linke Teilbaum, dann die Wurzel, dann ihr rechter Teilbaum.</source>
        <translation>Inorder: first the left subtree, then the root, then its right subtree.</translation>
    </message>
    <message>
        <source>Postorder: erst der linke Teilbaum, dann der rechte Teilbaum, dann ihre Wurzel.</source>
        <translation>Postorder: first the left subtree, then the right subtree, then their root.</translation>
    </message>
</context>
<context>
    <name>Reihenfolge</name>
    <message>
        <source>Als Nächstes kommt der Operator %1.</source>
        <translation>Next comes the operator %1.</translation>
    </message>
    <message>
        <source>Als Nächstes kommt der Operand %1.</source>
        <translation>Next comes the operand %1.</translation>
    </message>
    <message>
        <source>Als Nächstes kommt der Teilbaum %1.</source>
        <translation>Next comes the subtree %1.</translation>
    </message>
    <message>
        <source>In Postorder kommt der Operator %1 erst nach seinen beiden Teilbäumen %2 und %3.</source>
        <translation>In postorder, the operator %1 comes only after both its subtrees, %2 and %3.</translation>
    </message>
    <message>
        <source>In Inorder kommt der Operator %1 erst nach seinem linken Teilbaum %2.</source>
        <translation>In inorder, the operator %1 comes only after its left subtree %2.</translation>
    </message>
    <message>
        <source>In Preorder kommt der Operator %1 vor seinen beiden Teilbäumen %2 und %3.</source>
        <translation>In preorder, the operator %1 comes before both its subtrees, %2 and %3.</translation>
    </message>
    <message>
        <source>In Inorder steht der Operator %1 zwischen seinem linken Teilbaum %2 und seinem rechten Teilbaum %3.</source>
        <translation>In inorder, the operator %1 stands between its left subtree %2 and its right subtree %3.</translation>
    </message>
    <message>
        <source>In Preorder kommt beim Operator %1 der linke Teilbaum %2 vor dem rechten Teilbaum %3.</source>
        <translation>In preorder, the left subtree %2 of the operator %1 comes before its right subtree %3.</translation>
    </message>
    <message>
        <source>In Inorder kommt beim Operator %1 der linke Teilbaum %2 vor dem rechten Teilbaum %3.</source>
        <translation>In inorder, the left subtree %2 of the operator %1 comes before its right subtree %3.</translation>
    </message>
    <message>
        <source>In Postorder kommt beim Operator %1 der linke Teilbaum %2 vor dem rechten Teilbaum %3.</source>
        <translation>In postorder, the left subtree %2 of the operator %1 comes before its right subtree %3.</translation>
    </message>
    <message>
        <source>Die Antwort ist leer.</source>
        <translation>The answer is empty.</translation>
    </message>
    <message>
        <source>Schon das erste Zeichen ist falsch.</source>
        <translation>The very first character is wrong.</translation>
    </message>
    <message>
        <source>Richtig ist der Anfang %1.</source>
        <translation>Right so far: %1.</translation>
    </message>
    <message>
        <source>Der Term ist nach %1 Zeichen vollständig, danach steht noch %2.</source>
        <translation>The term is complete after character %1, but %2 follows.</translation>
    </message>
    <message>
        <source>Die Antwort endet nach %1 Zeichen, zu früh.</source>
        <translation>The answer ends after character %1, too early.</translation>
    </message>
    <message>
        <source>An Stelle %1 steht %2, richtig ist %3.</source>
        <translation>Position %1 holds %2, but %3 is right.</translation>
    </message>
    <message>
        <source>Klammern sind keine Knoten des Baums.</source>
        <translation>Parentheses are not nodes of the tree.</translation>
    </message>
    <message>
        <source>In Preorder gibt es keine Klammern.</source>
        <translation>Preorder has no parentheses.</translation>
    </message>
    <message>
        <source>In Postorder gibt es keine Klammern.</source>
        <translation>Postorder has no parentheses.</translation>
    </message>
    <message>
        <source>%1 ist kein Zeichen eines Terms.</source>
        <translation>%1 is not a character of a term.</translation>
    </message>
    <message>
        <source>%1 kommt im Baum nicht noch einmal vor.</source>
        <translation>%1 does not occur in the tree again.</translation>
    </message>
    <message>
        <source>%1 kommt im Baum nicht vor.</source>
        <translation>%1 does not occur in the tree.</translation>
    </message>
</context>
<context>
    <name>Schritte</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Baum: %1</source>
        <translation>Tree: %1</translation>
    </message>
    <message>
        <source>Stapel: %1</source>
        <translation>Stack: %1</translation>
    </message>
    <message>
        <source>%1: Operanden: %2 | Operatoren: %3</source>
        <translation>%1: operands: %2 | operators: %3</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Ergebnis: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Ungelesen: %1</source>
        <translation>Unread: %1</translation>
    </message>
    <message>
        <source>Nicht im Ergebnis: %1</source>
        <translation>Not in the result: %1</translation>
    </message>
    <message>
        <source>%1: leer</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>%1: %2 oben</source>
        <translation>%1: %2 on top</translation>
    </message>
    <message>
        <source>%1; ungelesen: %2</source>
        <translation>%1; unread: %2</translation>
    </message>
    <message>
        <source>%1; nicht im Ergebnis: %2</source>
        <translation>%1; not in the result: %2</translation>
    </message>
    <message>
        <source>Baum im Aufbau: %1</source>
        <translation>Tree being built: %1</translation>
    </message>
    <message>
        <source>Operandenstapel</source>
        <translation>Operand stack</translation>
    </message>
    <message>
        <source>Operatorstapel</source>
        <translation>Operator stack</translation>
    </message>
    <message>
        <source>Äußerste Ebene</source>
        <translation>Outermost level</translation>
    </message>
    <message>
        <source>Klammerebene %1</source>
        <translation>Parenthesis level %1</translation>
    </message>
    <message>
        <source>%1, wird gelesen</source>
        <translation>%1, being read</translation>
    </message>
    <message>
        <source>wird gelesen</source>
        <translation>being read</translation>
    </message>
</context>
<context>
    <name>Teilterm</name>
    <message>
        <source>Präfix: %1   Infix: %2   Postfix: %3</source>
        <translation>Prefix: %1   Infix: %2   Postfix: %3</translation>
    </message>
    <message>
        <source>Wert: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Überlauf: exakt %1, in 16 Bit %2</source>
        <translation>Overflow: exactly %1, in 16 bits %2</translation>
    </message>
    <message>
        <source>Überlauf: exakt: mehr als 64 Bit, in 16 Bit %1</source>
        <translation>Overflow: the exact value needs more than 64 bits, in 16 bits %1</translation>
    </message>
    <message>
        <source>Division durch 0 ergibt 32767</source>
        <translation>Division by 0 gives 32767</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>Operator %1</source>
        <translation>Operator %1</translation>
    </message>
    <message>
        <source>Operand %1</source>
        <translation>Operand %1</translation>
    </message>
    <message>
        <source>Zeichen %1</source>
        <translation>Character %1</translation>
    </message>
    <message>
        <source>Kein Baum</source>
        <translation>No tree</translation>
    </message>
    <message>
        <source>Baum des Terms %1, Wert %2</source>
        <translation>Tree of the term %1, value %2</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
