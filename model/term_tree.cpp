#include "model/term_tree.h"

#include <typeinfo>

TBinBaum::~TBinBaum() = default;

TermText TZelkor::NodeText() const {
  TermText text;
  text.Append(Value);
  return text;
}

bool IsEmpty(const TBinBaum* tree) { return tree == nullptr; }

const TBinBaum* GetLeft(const TBinBaum& node) { return node.Left.get(); }

const TBinBaum* GetRight(const TBinBaum& node) { return node.Right.get(); }

void SetLeft(TBinBaum& node, std::unique_ptr<TBinBaum> tree) { node.Left = std::move(tree); }

void SetRight(TBinBaum& node, std::unique_ptr<TBinBaum> tree) { node.Right = std::move(tree); }

const TZelkor& AsZelkor(const TBinBaum& node) {
  // Comparing the type is cheaper than a dynamic_cast and settles every node
  // the readers make; classes derived from TZelkor take the long way.
  if (typeid(node) == typeid(TZelkor)) return static_cast<const TZelkor&>(node);
  return dynamic_cast<const TZelkor&>(node);
}
