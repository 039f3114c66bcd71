/*
 * Writes the words for one recorded step, from the facts in its StepEvent and, for the unread
 * rest, from the text itself. AppendStepSentence sets up a SentenceWriter for one event, and its
 * Write chooses by the event's kind either a single pattern or a method that puts several
 * sentences together. Small parts such as a quoted character, a tree's name or a comparison are
 * filled first and then handed as finished text to the pattern around them. Everything ends up
 * appended to the caller's string, so the order of the calls is the order of the sentences.
 */
#include "steps/step_sentences.h"

#include <algorithm>
#include <initializer_list>

#include "model/catalogue.h"
#include "model/term_tree.h"
#include "notation/inorder_reading.h"
#include "notation/readable_characters.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// Every sentence is one pattern of the catalogue filled with its parts, so
// that another language can put them in its own order; a filled text is
// never a pattern again, since a quoted character may be a '%'.
class SentenceWriter {
 public:
  // Keeps references to the string and the event and only a view of the text, so all three must
  // outlive the writer. AppendStepSentence uses it as a temporary within one statement.
  SentenceWriter(std::string& out, const StepEvent& event, std::string_view text)
      : out_(out), event_(event), text_(text) {}

  // There is no default case, so a compiler that checks switches over enums can point out a new
  // StepKind without a sentence. A value not listed would append nothing.
  void Write() {
    switch (event_.kind) {
      case StepKind::Start:
        return Start();
      // The place is filled in as a phrase of its own. For the '1' in "+1" PlaceName gives "linker
      // Operand von '+'", which becomes %2 of this pattern.
      case StepKind::PreorderLeaf:
        return SayFilled(Translate("Lesen", "%1 ist kein Operator: ein Blatt als %2."),
                         {Quoted(event_.character), PlaceName()});
      case StepKind::PreorderOperator:
        return SayFilled(Translate("Lesen",
                                   "%1 ist ein Operator: ein Knoten als %2"
                                   "; es folgen sein linker und sein rechter Operand."),
                         {Quoted(event_.character), PlaceName()});
      case StepKind::PreorderMissing:
        return PreorderMissing();
      case StepKind::PostorderOperand:
        return SayFilled(Translate("Lesen", "%1 ist ein Operand: sein Blatt kommt auf den Stapel."),
                         {Quoted(event_.character)});
      case StepKind::PostorderOperator:
        return PostorderOperator();
      case StepKind::InorderOpen:
        return Say(Translate("Lesen",
                             "'(' öffnet eine Klammerebene: ihr Teilterm wird mit eigenem "
                             "Operanden- und Operatorstapel gelesen."));
      // The outermost level begins before anything is read, so finding the end of the text there
      // means that the whole text is empty. A deeper level was opened by a '(' and merely has
      // nothing after it.
      case StepKind::InorderEmptyLevel:
        return Say(event_.level == 0
                       ? Translate("Lesen",
                                   "Der Text ist leer: der leere Baum kommt auf den "
                                   "Operandenstapel.")
                       : Translate("Lesen",
                                   "Der Text ist zu Ende: der leere Baum kommt auf den "
                                   "Operandenstapel der Ebene."));
      // On level 0 there is no '(' to match, so the reading stops: "1+2)*3" leaves "*3" unread.
      case StepKind::InorderClose:
        return Say(event_.level == 0
                       ? Translate("Lesen",
                                   "')' steht auf der äußersten Ebene: hier endet das "
                                   "Lesen.")
                       : Translate("Lesen", "')' schließt die Klammerebene."));
      case StepKind::InorderOperand:
        return SayFilled(
            Translate("Lesen", "%1 ist ein Operand: sein Blatt kommt auf den Operandenstapel."),
            {Quoted(event_.character)});
      // The comparison is the first half and the consequence the second. For '+' in "2*3+4" the
      // halves are "'+' hat die Priorität 1, nicht höher als '*' oben auf dem Operatorstapel" and
      // "zuerst wird '*' zusammengefasst". value_or keeps the access defined if an event has no
      // neighbour.
      case StepKind::InorderOperatorWaits:
        return SayFilled(event_.again
                             ? Translate("Lesen", "%1: zuerst wird auch %2 zusammengefasst.")
                             : Translate("Lesen", "%1: zuerst wird %2 zusammengefasst."),
                         {Comparison(true), Quoted(event_.neighbour.value_or(0))});
      // Also used when the stack is empty; Comparison then says so instead of naming a neighbour.
      case StepKind::InorderOperatorPushed:
        return SayFilled(Translate("Lesen", "%1: %2 kommt auf den Operatorstapel."),
                         {Comparison(false), Quoted(event_.character)});
      case StepKind::InorderReduced:
        return InorderReduced();
      // Does not return after the first sentence, because trees left over on the level get a
      // second one. For "(12" the result is '2', and the sentence about '1' follows.
      case StepKind::InorderSubtermPushed:
        SayFilled(event_.closed ? Translate("Lesen",
                                            "Die Klammerebene ist fertig: ihr Ergebnis, %1, "
                                            "kommt auf den Operandenstapel der Ebene darüber.")
                                : Translate("Lesen",
                                            "Der Text endet ohne ')': die Klammerebene ist "
                                            "trotzdem fertig: ihr Ergebnis, %1, kommt auf den "
                                            "Operandenstapel der Ebene darüber."),
                  {TreeName(event_.result, false)});
        return SayReleased(true);
      case StepKind::Finished:
        return Finished();
    }
  }

 private:
  // Appends the words as they are. Text that is already filled has to go through here and not
  // through SayFilled, because a quoted '%' in it must not be taken for a placeholder.
  void Say(std::string_view words) { out_ += words; }
  // The parts are views, often of temporary strings made in the call. Those live until the end of
  // the full expression, by which time the filled text is in out_.
  void SayFilled(const char* pattern, std::initializer_list<std::string_view> parts) {
    zelkor::AppendFilled(out_, pattern, parts);
  }
  // Turns a code page 1252 byte into readable UTF-8 between quotes: the byte 0xE4 becomes 'ä' and
  // a space becomes '␣'.
  static std::string Quoted(unsigned char character) {
    std::string text = "'";
    AppendReadableCharacter(text, character);
    return text + "'";
  }
  static std::string QuotedText(std::string_view characters) {
    std::string text = "'";
    // The cast matters where char is signed: 0xE4 would otherwise arrive as a negative number
    // instead of 228.
    for (const char c : characters) AppendReadableCharacter(text, static_cast<unsigned char>(c));
    return text + "'";
  }

  // A tree by its root, in the nominative or the accusative.
  static std::string TreeName(TreeMention tree, bool accusative) {
    // German changes the article with the case, so both forms are separate patterns. A leaf is
    // just its quoted character, which reads the same in either case.
    switch (tree.shape) {
      case TreeMention::Shape::Empty:
        return accusative ? Translate("Lesen", "den leeren Baum")
                          : Translate("Lesen", "der leere Baum");
      case TreeMention::Shape::Leaf:
        return Quoted(tree.root);
      case TreeMention::Shape::Tree:
        break;
    }
    return Fill(accusative ? Translate("Lesen", "den Baum mit der Wurzel %1")
                           : Translate("Lesen", "der Baum mit der Wurzel %1"),
                {Quoted(tree.root)});
  }

  static std::string MissingBoth(std::string_view quoted) {
    return Fill(
        Translate("Lesen", "Dem Operator %1 fehlen beide Operanden: beide Teilbäume bleiben leer."),
        {quoted});
  }
  // There is no counterpart for the right operand here, since the postorder and inorder readers
  // give a single operand to the right side: "1+" becomes '+' with only a right subtree. The
  // preorder reader can miss either side and has its own wording.
  static std::string MissingLeft(std::string_view quoted) {
    return Fill(
        Translate("Lesen", "Dem Operator %1 fehlt ein Operand: der linke Teilbaum bleibt leer."),
        {quoted});
  }

  void Start() {
    switch (event_.notation) {
      case Notation::Preorder:
        return Say(Translate(
            "Lesen", "Der Preorder-Leser beginnt: das erste Zeichen wird die Wurzel des Baums."));
      case Notation::Postorder:
        return Say(Translate("Lesen", "Der Postorder-Leser beginnt mit einem leeren Stapel."));
      case Notation::Inorder:
        return Say(Translate(
            "Lesen", "Der Inorder-Leser beginnt mit leerem Operanden- und Operatorstapel."));
    }
  }

  // Where the preorder reader puts what it reads next.
  std::string PlaceName() const {
    // No neighbour means that the place is the root. The phrases carry no article, so that they
    // fit after "als" in the patterns of Write.
    if (!event_.neighbour) return Translate("Lesen", "Wurzel des Baums");
    return Fill(event_.right ? Translate("Lesen", "rechter Operand von %1")
                             : Translate("Lesen", "linker Operand von %1"),
                {Quoted(*event_.neighbour)});
  }

  void PreorderMissing() {
    // Without a neighbour the missing subterm is the root itself, which happens only when the text
    // had no character to offer.
    if (!event_.neighbour)
      return Say(Translate("Lesen", "Der Text ist leer: der Baum bleibt leer."));
    SayFilled(event_.right ? Translate("Lesen",
                                       "Der Text ist zu Ende. Dem Operator %1 fehlt ein Operand: "
                                       "der rechte Teilbaum bleibt leer.")
                           : Translate("Lesen",
                                       "Der Text ist zu Ende. Dem Operator %1 fehlt ein Operand: "
                                       "der linke Teilbaum bleibt leer."),
              {Quoted(*event_.neighbour)});
  }

  void PostorderOperator() {
    const std::string quoted = Quoted(event_.character);
    // OperatorChars decides only the wording: another character that is no operand acts as an
    // operator too, and the sentence explains why. The result is the opening clause that the
    // branches below continue, as in "'␣' ist kein Operand, also ein Operator".
    const std::string kind =
        Fill(OperatorChars.Contains(event_.character)
                 ? Translate("Lesen", "%1 ist ein Operator")
                 : Translate("Lesen", "%1 ist kein Operand, also ein Operator"),
             {quoted});
    // Each branch names what came off the stack and then, if something was missing, which subtree
    // stays empty. The right operand is named before the left because it lay on top.
    if (event_.operands == 0) {
      SayFilled(Translate("Lesen", "%1, aber der Stapel ist leer."), {kind});
      Say(" ");
      Say(MissingBoth(quoted));
    } else if (event_.operands == 1) {
      SayFilled(Translate("Lesen", "%1: er nimmt %2 als rechten Operanden vom Stapel."),
                {kind, TreeName(event_.rightOperand, true)});
      Say(" ");
      Say(MissingLeft(quoted));
    } else {
      SayFilled(
          Translate("Lesen", "%1: er nimmt %2 als rechten und %3 als linken Operanden vom Stapel."),
          {kind, TreeName(event_.rightOperand, true), TreeName(event_.leftOperand, true)});
    }
    // Holds for all three branches: the operator's tree goes onto the stack even when operands are
    // missing.
    Say(" ");
    Say(Translate("Lesen", "Sein Baum kommt auf den Stapel."));
  }

  // The operator's comparison with the top of the operator stack, the first
  // half of its sentence.
  std::string Comparison(bool reduces) const {
    const std::string quoted = Quoted(event_.character);
    // After a reduction the operator has already been introduced with its priority, so a repeated
    // comparison leaves the number out. An empty stack is handled first, as there is nothing left
    // to compare with and `reduces` has no bearing.
    if (event_.again) {
      if (!event_.neighbour) return Translate("Lesen", "Der Operatorstapel ist jetzt leer");
      return Fill(reduces ? Translate("Lesen",
                                      "%1 hat keine höhere Priorität als %2, das jetzt "
                                      "oben auf dem Operatorstapel liegt")
                          : Translate("Lesen",
                                      "%1 hat eine höhere Priorität als %2, das jetzt "
                                      "oben auf dem Operatorstapel liegt"),
                  {quoted, Quoted(*event_.neighbour)});
    }
    // Priority is asked only for the characters in OperatorChars. Any other character that reaches
    // this point gets the fixed 0 in the pattern's words.
    const std::string priority =
        OperatorChars.Contains(event_.character)
            ? Fill(Translate("Lesen", "%1 hat die Priorität %2"),
                   {quoted, std::to_string(zelkor_notation::Priority(event_.character))})
            : Fill(Translate("Lesen",
                             "%1 ist weder Operand noch Klammer, also ein Operator mit "
                             "der Priorität 0"),
                   {quoted});
    if (!event_.neighbour)
      return Fill(Translate("Lesen", "%1, der Operatorstapel ist leer"), {priority});
    // "Nicht höher" covers equal priorities as well: in "1-2-3" the second '-' waits until the
    // first is reduced, which groups the term to the left.
    return Fill(reduces ? Translate("Lesen", "%1, nicht höher als %2 oben auf dem Operatorstapel")
                        : Translate("Lesen", "%1, höher als %2 oben auf dem Operatorstapel"),
                {priority, Quoted(*event_.neighbour)});
  }

  void InorderReduced() {
    const std::string quoted = Quoted(event_.character);
    // With no operands the sentence about the missing ones serves as the main clause, so it is
    // filled in after "Zusammenfassen:" instead of following as a second sentence.
    if (event_.operands == 0) {
      SayFilled(Translate("Lesen", "Zusammenfassen: %1"), {MissingBoth(quoted)});
    } else if (event_.operands == 1) {
      SayFilled(Translate("Lesen", "Zusammenfassen: %1 nimmt %2 als rechten Operanden."),
                {quoted, TreeName(event_.rightOperand, true)});
      Say(" ");
      Say(MissingLeft(quoted));
    } else {
      SayFilled(Translate("Lesen",
                          "Zusammenfassen: %1 nimmt %2 als rechten und %3 als linken Operanden."),
                {quoted, TreeName(event_.rightOperand, true), TreeName(event_.leftOperand, true)});
    }
  }

  void Finished() {
    // The postorder result is the top of the stack, which the last character put there. With an
    // empty result there was no last character, so the general sentence is used.
    SayFilled(
        event_.notation == Notation::Postorder && event_.result.shape != TreeMention::Shape::Empty
            ? Translate("Lesen",
                        "Das Lesen ist beendet: das Ergebnis ist %1, der Baum des "
                        "letzten Zeichens.")
            : Translate("Lesen", "Das Lesen ist beendet: das Ergebnis ist %1."),
        {TreeName(event_.result, false)});
    if (event_.unread > 0) {
      Say(" ");
      // Limits the count to the length of the text, so that the subtraction in the next call
      // cannot wrap around. For "1+2)*3" the size is 6 and 2 are unread, so the quote starts at
      // position 4 and gives "*3".
      const std::size_t unread = std::min<std::size_t>(event_.unread, text_.size());
      SayFilled(Translate("Lesen", "%1 bleibt ungelesen."),
                {QuotedText(text_.substr(text_.size() - unread))});
    }
    SayReleased(false);
  }

  // The trees that do not belong to a result: the level's in the inorder
  // reading, or the reading's own.
  void SayReleased(bool level) {
    const std::size_t released = event_.released;
    if (released == 0) return;
    Say(" ");
    // The event names at most three of the trees, so a larger number is given as a bare count.
    // Five operands in postorder leave four trees over and yield "4 weitere Bäume".
    if (released > event_.releasedTrees.size()) {
      SayFilled(level ? Translate("Lesen", "Zu ihrem Ergebnis gehören %1 weitere Bäume nicht.")
                      : Translate("Lesen", "Zum Ergebnis gehören %1 weitere Bäume nicht."),
                {std::to_string(released)});
      return;
    }
    std::string list = TreeName(event_.releasedTrees[0], false);
    // The list built so far becomes %1 of the next pattern, and the last round uses "und". Three
    // trees a, b and c grow from "a" to "a, b" and then to "a, b und c".
    for (std::size_t i = 1; i < released; ++i) {
      list =
          Fill(i + 1 == released ? Translate("Lesen", "%1 und %2") : Translate("Lesen", "%1, %2"),
               {list, TreeName(event_.releasedTrees[i], false)});
    }
    // German needs the singular verb "gehört" for one tree and "gehören" for several, and the
    // owner is either the level's result ("ihrem") or the whole reading's. That makes four full
    // patterns, so a translation can reorder each of them freely.
    const char* pattern = nullptr;
    if (released == 1) {
      pattern = level ? Translate("Lesen", "Zu ihrem Ergebnis gehört %1 nicht.")
                      : Translate("Lesen", "Zum Ergebnis gehört %1 nicht.");
    } else {
      pattern = level ? Translate("Lesen", "Zu ihrem Ergebnis gehören %1 nicht.")
                      : Translate("Lesen", "Zum Ergebnis gehören %1 nicht.");
    }
    SayFilled(pattern, {list});
  }

  std::string& out_;
  const StepEvent& event_;
  // The complete text as the reader got it, in code page 1252. Only Finished looks at it, to quote
  // the unread end.
  std::string_view text_;
};

}  // namespace

// Adds to whatever `out` already holds and puts no separator in front, so one string can collect
// the sentences of many steps if the caller notes where each one ends.
void AppendStepSentence(std::string& out, const StepEvent& event, std::string_view text) {
  SentenceWriter(out, event, text).Write();
}

// The same sentence as a string of its own, built through the appending form so that both give
// identical words.
std::string StepSentence(const StepEvent& event, std::string_view text) {
  std::string out;
  AppendStepSentence(out, event, text);
  return out;
}
