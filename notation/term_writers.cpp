#include "notation/term_writers.h"

namespace {

enum class Order { Pre, In, Post };

// Appending to one text is the same as joining the subtrees' texts and cutting
// each join at 255 characters, without building a text a node.
void Write(const TBinBaum* tree, Order order, TermText& out) {
  if (IsEmpty(tree)) return;
  const unsigned char value = AsZelkor(*tree).Value;
  if (order == Order::Pre) out.Append(value);
  Write(GetLeft(*tree), order, out);
  if (order == Order::In) out.Append(value);
  Write(GetRight(*tree), order, out);
  if (order == Order::Post) out.Append(value);
}

TermText Written(const TBinBaum* tree, Order order) {
  TermText out;
  Write(tree, order, out);
  return out;
}

}  // namespace

TermText PreorderText(const TBinBaum* tree) { return Written(tree, Order::Pre); }

TermText InorderText(const TBinBaum* tree) { return Written(tree, Order::In); }

TermText PostorderText(const TBinBaum* tree) { return Written(tree, Order::Post); }
