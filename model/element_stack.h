#pragma once

#include <memory>

class TBinBaum;

// An element of a TStack; knows only the element below it.
class TElement {
 public:
  TElement() = default;
  TElement(const TElement&) = delete;
  TElement& operator=(const TElement&) = delete;
  // Releases nothing but the element itself.
  virtual ~TElement();

 private:
  friend class TStack;
  std::unique_ptr<TElement> Next;
};

// An element that carries a tree without owning it: releasing the element
// never releases the tree.
class TBaumElement : public TElement {
 public:
  explicit TBaumElement(TBinBaum* tree) : Tree(tree) {}

  TBinBaum* Tree;
};

// A singly linked stack that owns its elements, never the trees they carry.
class TStack {
 public:
  TStack() = default;
  TStack(const TStack&) = delete;
  TStack& operator=(const TStack&) = delete;
  ~TStack();

  // The stack takes ownership of `element`, which becomes the top.
  void Push(std::unique_ptr<TElement> element);
  // The top element, or null when the stack is empty. The stack keeps it.
  TElement* Top() const { return Head.get(); }
  // Removes and releases the top element; does nothing on an empty stack.
  void Pop();
  bool IsEmpty() const { return Head == nullptr; }

 private:
  std::unique_ptr<TElement> Head;
};
