/*
 * Checks the steps of a reading in three forms: German text blocks, JSON Lines and level captions.
 * Tables hold the exact wording expected at chosen steps. The JSON also goes through a small
 * strict reader, whose trees are turned into the same shape notation as the trees the notation
 * readers build directly, so random texts can be checked without expected strings. Nothing here
 * sets the language, so the German wording holds only while German is the current one.
 */
#include "steps/step_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/code_page_1252.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "testsupport/case_names.h"
#include "testsupport/random_text.h"
#include "testsupport/tree_shape.h"

namespace {

// Just enough JSON to read the lines back, strictly: a raw control character
// in a string, a bad escape or anything behind the value is an error.
struct Json {
  // Null is the default, so a freshly made Json already stands for null and Read can return it
  // untouched.
  enum class Kind { Null, Number, String, Array, Object } kind = Kind::Null;
  std::string text;         // a string's characters, UTF-8; a number's digits
  // In an object, items[i] is the value of keys[i]; both grow by one per member. In an array, keys
  // stays empty.
  std::vector<Json> items;  // an array's values, or an object's
  std::vector<std::string> keys;

  // Returns null for a missing name, which the tests use to tell an absent key from one whose
  // value is null. A repeated key gives its first value. The pointer goes into items and lasts
  // only as long as this Json is unchanged.
  const Json* Find(std::string_view name) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == name) return &items[i];
    return nullptr;
  }
};

// Recursive descent over a view that shrinks from the front as characters are consumed. Every
// failure is an exception, so a value that comes back was well formed as far as this reader knows
// JSON.
class JsonReader {
 public:
  // Only the view is kept, so the characters must outlive the reader; the Json values it returns
  // own their strings.
  explicit JsonReader(std::string_view text) : rest_(text) {}

  // The entry point: exactly one value must fill the whole text. "[] " fails because of the space
  // behind the bracket.
  Json ReadAll() {
    Json value = Read();
    if (!rest_.empty()) throw std::runtime_error("text behind the value");
    return value;
  }

 private:
  // The first character picks the kind of value. No white space is skipped anywhere, so a space
  // between tokens is an error.
  Json Read() {
    if (rest_.empty()) throw std::runtime_error("value expected");
    Json value;
    if (Accept("null")) return value;
    if (rest_.front() == '"') {
      value.kind = Json::Kind::String;
      value.text = ReadString();
    } else if (rest_.front() == '[') {
      value.kind = Json::Kind::Array;
      rest_.remove_prefix(1);
      // The empty array is settled first, because Read would throw on "]". For the same reason
      // "[1,]" fails: after the comma another value is due.
      if (!Accept("]")) {
        do value.items.push_back(Read());
        while (Accept(","));
        Expect("]");
      }
    } else if (rest_.front() == '{') {
      value.kind = Json::Kind::Object;
      rest_.remove_prefix(1);
      if (!Accept("}")) {
        // Key and value are appended in the same round, which keeps the two vectors in step.
        do {
          value.keys.push_back(ReadString());
          Expect(":");
          value.items.push_back(Read());
        } while (Accept(","));
        Expect("}");
      }
    } else {
      // Whatever starts no other value lands here. Only unsigned whole numbers are read, enough
      // for "position": "-1" fails at once, and "1.5" stops after the 1 and leaves ".5" for the
      // caller to reject.
      value.kind = Json::Kind::Number;
      while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
        value.text += rest_.front();
        rest_.remove_prefix(1);
      }
      if (value.text.empty()) throw std::runtime_error("unexpected character");
    }
    return value;
  }

  // Returns the characters between the quotes with the escapes resolved. Also used for keys, so a
  // key that is not a string fails at Expect.
  std::string ReadString() {
    Expect("\"");
    std::string out;
    while (true) {
      if (rest_.empty()) throw std::runtime_error("unterminated string");
      const char c = rest_.front();
      rest_.remove_prefix(1);
      if (c == '"') return out;
      // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
      // character without the cast.
      if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control character");
      if (c != '\\') {
        // Bytes from 0x80 up are copied one by one, so a multi-byte UTF-8 character comes through
        // whole.
        out += c;
        continue;
      }
      if (rest_.empty()) throw std::runtime_error("escape at the end");
      const char escaped = rest_.front();
      rest_.remove_prefix(1);
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          out += escaped;
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        // Four hexadecimal digits follow: "001F" gives 31. A code of 0 appends a real NUL, which
        // std::string keeps as a character.
        case 'u': {
          if (rest_.size() < 4) throw std::runtime_error("short \\u");
          const unsigned code = std::stoul(std::string(rest_.substr(0, 4)), nullptr, 16);
          rest_.remove_prefix(4);
          // The lines escape only controls, which are one byte in UTF-8.
          if (code >= 0x80) throw std::runtime_error("\\u beyond ASCII");
          out += static_cast<char>(code);
          break;
        }
        default:
          throw std::runtime_error("bad escape");
      }
    }
  }

  // Consumes the token only when it matches, so a failed attempt leaves the text as it was and the
  // next alternative can be tried.
  bool Accept(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }
  void Expect(std::string_view token) {
    if (!Accept(token)) throw std::runtime_error("expected " + std::string(token));
  }

  std::string_view rest_;
};

// Splits at '\n' and parses each piece by itself. For "{}\n[]\n" the pieces start at 0 and 3. An
// empty text gives no objects, while an empty line throws, since it holds no value.
std::vector<Json> ReadLines(const std::string& lines) {
  std::vector<Json> objects;
  std::size_t begin = 0;
  while (begin < lines.size()) {
    const std::size_t end = lines.find('\n', begin);
    if (end == std::string::npos) throw std::runtime_error("last line without its end");
    objects.push_back(JsonReader(std::string_view(lines).substr(begin, end - begin)).ReadAll());
    begin = end + 1;
  }
  return objects;
}

// A JSON tree in the notation of Shape, its characters as UTF-8.
std::string JsonShape(const Json& tree) {
  if (tree.kind == Json::Kind::Null) return "_";
  // The size is checked before the elements are touched; the two subtrees are checked by the
  // recursion.
  if (tree.kind != Json::Kind::Array || tree.items.size() != 3 ||
      tree.items[0].kind != Json::Kind::String)
    throw std::runtime_error("not a tree");
  const std::string left = JsonShape(tree.items[1]);
  const std::string right = JsonShape(tree.items[2]);
  // A leaf is written without brackets, so ["+",["1",null,null],null] becomes "+(1,_)". Utf8Shape
  // must follow the same rule, or equal trees would compare as different.
  if (left == "_" && right == "_") return tree.items[0].text;
  return tree.items[0].text + "(" + left + "," + right + ")";
}

// Shape of the same tree with every character as UTF-8, as the JSON has it.
std::string Utf8Shape(const TBinBaum* tree) {
  if (IsEmpty(tree)) return "_";
  // The view made from this array has a fixed length of 1, so a NUL node still counts as a
  // character instead of ending the string.
  const char value[1] = {static_cast<char>(AsZelkor(*tree).Value)};
  const std::string character = ToUtf8(std::string_view(value, 1));
  const std::string left = Utf8Shape(GetLeft(*tree));
  const std::string right = Utf8Shape(GetRight(*tree));
  if (left == "_" && right == "_") return character;
  return character + "(" + left + "," + right + ")";
}

// One row: the text read in `notation`, and the whole block expected after `step`.
struct TextCase {
  Notation notation;
  std::string text;
  std::size_t step;
  std::string block;
};

// Under the text, dashes mark the characters taken earlier and '^' the one this step takes; a step
// that takes none has dashes only. In the trees, □ is the place filled next, … a side still to
// come and ∅ a side that stays empty. In "++1" at step 4 the inner '+' has lost its right operand,
// so □ has moved to the outer one. Space, tab and no-break space show as ␣, ␉ and ⍽.
const TextCase kGermanTexts[] = {
    {Notation::Inorder, "1+2*3", 4,
     "Schritt 4 von 8\n"
     "Text: 1+2*3\n"
     "      ---^\n"
     "'*' hat die Priorität 2, höher als '+' oben auf dem Operatorstapel: '*' kommt auf den "
     "Operatorstapel.\n"
     "Äußerste Ebene: Operanden: 1 2 | Operatoren: + *\n"},
    {Notation::Inorder, "(1", 2,
     "Schritt 2 von 4\n"
     "Text: (1\n"
     "      -^\n"
     "'1' ist ein Operand: sein Blatt kommt auf den Operandenstapel.\n"
     "Äußerste Ebene: Operanden: leer | Operatoren: leer\n"
     "Klammerebene 1, wird gelesen: Operanden: 1 | Operatoren: leer\n"},
    {Notation::Preorder, "++1", 4,
     "Schritt 4 von 6\n"
     "Text: ++1\n"
     "      ---\n"
     "Der Text ist zu Ende. Dem Operator '+' fehlt ein Operand: der rechte Teilbaum bleibt "
     "leer.\n"
     "Baum: +(+(1,∅),□)\n"},
    {Notation::Preorder, "++1", 2,
     "Schritt 2 von 6\n"
     "Text: ++1\n"
     "      -^\n"
     "'+' ist ein Operator: ein Knoten als linker Operand von '+'; es folgen sein linker und "
     "sein rechter Operand.\n"
     "Baum: +(+(□,…),…)\n"},
    {Notation::Preorder, "", 0,
     "Schritt 0 von 2\n"
     "Text:\n"
     "Der Preorder-Leser beginnt: das erste Zeichen wird die Wurzel des Baums.\n"
     "Baum: □\n"},
    {Notation::Postorder, "1 2\t", 3,
     "Schritt 3 von 5\n"
     "Text: 1␣2␉\n"
     "      --^\n"
     "'2' ist ein Operand: sein Blatt kommt auf den Stapel.\n"
     "Stapel: ␣(∅,1) 2\n"},
    {Notation::Postorder, "12+3", 5,
     "Schritt 5 von 5\n"
     "Text: 12+3\n"
     "      ----\n"
     "Das Lesen ist beendet: das Ergebnis ist '3', der Baum des letzten Zeichens. Zum Ergebnis "
     "gehört der Baum mit der Wurzel '+' nicht.\n"
     "Ergebnis: 3\n"
     "Nicht im Ergebnis: +(1,2)\n"},
    {Notation::Inorder, "1)\xA0", 3,
     "Schritt 3 von 3\n"
     "Text: 1)⍽\n"
     "      --\n"
     "Das Lesen ist beendet: das Ergebnis ist '1'. '⍽' bleibt ungelesen.\n"
     "Ergebnis: 1\n"
     "Ungelesen: ⍽\n"},
};

// GoogleTest finds this by argument-dependent lookup and prints the row with it; PrintToString
// makes tabs and other unprintable characters visible.
void PrintTo(const TextCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " step " << c.step;
}

class WriteTheGermanText : public ::testing::TestWithParam<TextCase> {};

// Compares the whole block, line ends included, so a changed marker line fails as surely as a
// changed sentence.
TEST_P(WriteTheGermanText, OfTheStep) {
  const TextCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(c.notation, TermText(c.text));
  EXPECT_EQ(StepText(steps, c.step), c.block);
}

// The row number in each name keeps the two "++1" rows apart: "2_plus_plus_1" and "3_plus_plus_1".
INSTANTIATE_TEST_SUITE_P(StepTexts, WriteTheGermanText, ::testing::ValuesIn(kGermanTexts),
                         CaseNameOfText());

// Each block ends its own last line, so one more '\n' makes the empty line between blocks. None
// follows the last block. The single character gives three steps: the start, the operand and the
// result.
TEST(StepTexts, WriteTheStepsOneAfterAnother) {
  const ReadingSteps steps = ReadSteps(Notation::Postorder, TermText("1"));
  EXPECT_EQ(StepsText(steps),
            StepText(steps, 0) + "\n" + StepText(steps, 1) + "\n" + StepText(steps, 2));
}

// Fixes the order of the keys as well as their values, which reading the JSON back would not
// notice. Three characters give five lines, since the start and the end take none. On the last
// line the stack is empty, because its tree has become the result.
TEST(StepTexts, WriteJsonLines) {
  const ReadingSteps steps = ReadSteps(Notation::Postorder, TermText("12+"));
  EXPECT_EQ(StepsJsonLines(steps),
            "{\"taken\":null,\"position\":null,\"sentence\":\"Der Postorder-Leser beginnt mit "
            "einem leeren Stapel.\",\"stack\":[]}\n"
            "{\"taken\":\"1\",\"position\":0,\"sentence\":\"'1' ist ein Operand: sein Blatt kommt "
            "auf den Stapel.\",\"stack\":[[\"1\",null,null]]}\n"
            "{\"taken\":\"2\",\"position\":1,\"sentence\":\"'2' ist ein Operand: sein Blatt kommt "
            "auf den Stapel.\",\"stack\":[[\"1\",null,null],[\"2\",null,null]]}\n"
            "{\"taken\":\"+\",\"position\":2,\"sentence\":\"'+' ist ein Operator: er nimmt '2' als "
            "rechten und '1' als linken Operanden vom Stapel. Sein Baum kommt auf den "
            "Stapel.\",\"stack\":[[\"+\",[\"1\",null,null],[\"2\",null,null]]]}\n"
            "{\"taken\":null,\"position\":null,\"sentence\":\"Das Lesen ist beendet: das Ergebnis "
            "ist der Baum mit der Wurzel '+', der Baum des letzten Zeichens.\",\"stack\":[],"
            "\"result\":[\"+\",[\"1\",null,null],[\"2\",null,null]],\"unread\":\"\","
            "\"discarded\":[]}\n");
}

// One row: the object expected for `step`, without a line end.
struct JsonCase {
  Notation notation;
  std::string text;
  std::size_t step;
  std::string object;
};

// "place" is the path from the root to where the next character goes: "lr" is the left child's
// right side, and "" the root itself. It is needed beside "tree", since a side still open and a
// side left empty are both null there: in "++1" at step 4 both right sides are null, and "r" names
// the open one.
const JsonCase kJsonStates[] = {
    {Notation::Preorder, "++1", 4,
     "{\"taken\":null,\"position\":null,\"sentence\":\"Der Text ist zu Ende. Dem Operator '+' "
     "fehlt ein Operand: der rechte Teilbaum bleibt leer.\",\"tree\":[\"+\",[\"+\",[\"1\",null,"
     "null],null],null],\"place\":\"r\"}"},
    {Notation::Preorder, "+-1", 3,
     "{\"taken\":\"1\",\"position\":2,\"sentence\":\"'1' ist kein Operator: ein Blatt als "
     "linker Operand von '-'.\",\"tree\":[\"+\",[\"-\",[\"1\",null,null],null],null],"
     "\"place\":\"lr\"}"},
    {Notation::Preorder, "1", 0,
     "{\"taken\":null,\"position\":null,\"sentence\":\"Der Preorder-Leser beginnt: das erste "
     "Zeichen wird die Wurzel des Baums.\",\"tree\":null,\"place\":\"\"}"},
    {Notation::Inorder, "(1+", 3,
     "{\"taken\":\"+\",\"position\":2,\"sentence\":\"'+' hat die Priorität 1, der "
     "Operatorstapel ist leer: '+' kommt auf den Operatorstapel.\",\"levels\":[{\"operands\":[],"
     "\"operators\":[]},{\"operands\":[[\"1\",null,null]],\"operators\":[\"+\"]}]}"},
};

void PrintTo(const JsonCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " step " << c.step;
}

class WriteTheStateOfEachReaderInJson : public ::testing::TestWithParam<JsonCase> {};

// StepJson is called directly here, so a state in mid-reading can be checked without the lines
// around it.
TEST_P(WriteTheStateOfEachReaderInJson, OfTheStep) {
  const JsonCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(c.notation, TermText(c.text));
  EXPECT_EQ(StepJson(steps, c.step), c.object);
}

INSTANTIATE_TEST_SUITE_P(StepTexts, WriteTheStateOfEachReaderInJson,
                         ::testing::ValuesIn(kJsonStates), CaseNameOfText());

// Quotes, backslashes and control characters are escaped; the code page's
// characters arrive as themselves.
TEST(StepTexts, EscapeEveryCharacterJsonNeedsEscaped) {
  // The length 9 is given because the text ends in a NUL, which would otherwise be dropped. 0x7F
  // may stand raw in JSON; 0x80 and 0xE4 are above ASCII and become several bytes in UTF-8.
  const std::string text = std::string("\"\\\x01\n\x1F\x7F\x80\xE4\0", 9);
  const ReadingSteps steps = ReadSteps(Notation::Postorder, TermText(text));
  const std::vector<Json> lines = ReadLines(StepsJsonLines(steps));
  ASSERT_EQ(lines.size(), steps.Count());
  std::string taken;
  for (const Json& line : lines)
    if (line.Find("taken")->kind == Json::Kind::String) taken += line.Find("taken")->text;
  // Holds only if each character is taken exactly once and in order, with nothing left unread.
  EXPECT_EQ(taken, ToUtf8(text));
  // The result's root is the NUL character, written as \u0000.
  EXPECT_NE(StepsJsonLines(steps).find("\"result\":[\"\\u0000\","), std::string::npos);
}

// Compares the JSON with what each notation's reader does to the same text when called directly.
TEST(StepTexts, JsonLinesReadBackForAnyText) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(11);
  const std::string alphabets[] = {"0123456789+-*/^()", "19az+-*/^() AZ%\"\\", ""};
  const std::pair<Notation, Reader> readings[] = {{Notation::Preorder, ReadPreorder},
                                                  {Notation::Inorder, ReadInorder},
                                                  {Notation::Postorder, ReadPostorder}};
  for (int round = 0; round < 150; ++round) {
    const std::string& alphabet = alphabets[round % 3];
    // The length asked for is between 0 and 255; the three alphabets take turns, 50 rounds each.
    const std::string text = RandomText(random, random() % 256, alphabet);
    SCOPED_TRACE(text);
    for (const auto& [notation, reader] : readings) {
      const ReadingSteps steps = ReadSteps(notation, TermText(text));
      // Declared outside the assertion, because the macro puts its statement in a scope of its
      // own.
      std::vector<Json> lines;
      ASSERT_NO_THROW(lines = ReadLines(StepsJsonLines(steps)));
      ASSERT_EQ(lines.size(), steps.Count());
      // The reader takes its characters off this copy, so afterwards it holds the unread rest;
      // `text` stays whole for the comparison.
      TermText consumed(text);
      const auto tree = reader(consumed);
      std::string taken;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].kind, Json::Kind::Object);
        const Json* character = lines[i].Find("taken");
        ASSERT_NE(character, nullptr);
        if (character->kind == Json::Kind::String) taken += character->text;
        // True for the last line only: "result" must be there and nowhere earlier.
        EXPECT_EQ(lines[i].Find("result") != nullptr, i + 1 == lines.size());
      }
      // The number of characters the reader consumed. If "1)" is read from a text of three
      // characters, 3 - 1 = 2, and the "taken" strings must join up to just those two.
      const std::size_t read = text.size() - consumed.Length();
      EXPECT_EQ(taken, ToUtf8(std::string_view(text).substr(0, read)));
      EXPECT_EQ(JsonShape(*lines.back().Find("result")), Utf8Shape(tree.get()));
      EXPECT_EQ(lines.back().Find("unread")->text, ToUtf8(consumed.View()));
    }
  }
}

// The window, the text form and the web page name the open levels alike.
struct LevelCase {
  // Counted from 0, while `levels` is the number of open levels, so the innermost is levels - 1.
  std::size_t level;
  std::size_t levels;
  const char* caption;
};

// The rows cover a single level, which gets no suffix although it is the innermost, an outer and a
// middle level, and a number of two digits.
const LevelCase kLevels[] = {
    {0, 1, "Äußerste Ebene"},
    {0, 3, "Äußerste Ebene"},
    {1, 3, "Klammerebene 1"},
    {2, 3, "Klammerebene 2, wird gelesen"},
    {11, 12, "Klammerebene 11, wird gelesen"},
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.level << " of " << c.levels; }

class NameTheLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NameTheLevels, AsTheWindowDoes) {
  const auto& [level, levels, caption] = GetParam();
  EXPECT_EQ(LevelCaption(level, levels), caption);
  // Ties the caption to LevelName, so the two cannot drift apart in wording.
  EXPECT_EQ(LevelCaption(level, levels).starts_with(LevelName(level)), true);
}

INSTANTIATE_TEST_SUITE_P(StepTexts, NameTheLevels, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           // The rows have no text to name them by, so the numbers do it:
                           // "4_level_11_of_12".
                           return std::to_string(info.index) + "_level_" +
                                  std::to_string(info.param.level) + "_of_" +
                                  std::to_string(info.param.levels);
                         });

}  // namespace
