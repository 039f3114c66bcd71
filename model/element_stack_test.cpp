/*
 * Checks the order of a TStack and, above all, what it owns: popping or destroying releases the
 * elements and leaves their trees alone. A counting element adds one to a test's counter in its
 * destructor, so releases can be checked after the element is gone.
 */
#include "model/element_stack.h"

#include <gtest/gtest.h>

#include "model/term_tree.h"
#include "testsupport/counted_node.h"

namespace {

// An element that counts its releases.
class TCountedElement : public TBaumElement {
 public:
  TCountedElement(TBinBaum* tree, int& released) : TBaumElement(tree), released_(released) {}
  ~TCountedElement() override { ++released_; }

 private:
  // A reference to the test's own counter, which must therefore outlive the element and the stack
  // that holds it.
  int& released_;
};

TEST(ElementStack, PopsInReverseOrderOfPushing) {
  TStack stack;
  auto a = std::make_unique<TElement>();
  auto b = std::make_unique<TElement>();
  // Taken before the moves below, which leave `a` and `b` null.
  TElement* const first = a.get();
  TElement* const second = b.get();
  EXPECT_TRUE(stack.IsEmpty());
  stack.Push(std::move(a));
  stack.Push(std::move(b));
  EXPECT_EQ(stack.Top(), second);
  stack.Pop();
  EXPECT_EQ(stack.Top(), first);
  stack.Pop();
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(stack.Top(), nullptr);
}

TEST(ElementStack, PopOnEmptyStackDoesNothing) {
  TStack stack;
  stack.Pop();
  EXPECT_TRUE(stack.IsEmpty());
}

TEST(ElementStack, PoppingAnElementLeavesItsTreeIntact) {
  int elements = 0;
  int nodes = 0;
  TCountedNode tree('7', nodes);
  TStack stack;
  stack.Push(std::make_unique<TCountedElement>(&tree, elements));
  // The cast to a reference throws std::bad_cast if the top were no TBaumElement, which fails the
  // test.
  EXPECT_EQ(dynamic_cast<TBaumElement&>(*stack.Top()).Tree, &tree);
  stack.Pop();
  EXPECT_EQ(elements, 1);
  EXPECT_EQ(nodes, 0);
  EXPECT_EQ(tree.Value, '7');
}

TEST(ElementStack, DestroyingTheStackReleasesElementsButNotTrees) {
  int elements = 0;
  int nodes = 0;
  TCountedNode one('1', nodes);
  TCountedNode two('2', nodes);
  {
    TStack stack;
    stack.Push(std::make_unique<TCountedElement>(&one, elements));
    stack.Push(std::make_unique<TCountedElement>(&two, elements));
  }
  EXPECT_EQ(elements, 2);
  EXPECT_EQ(nodes, 0);
}

TEST(ElementStack, ADeepStackIsReleasedWithoutDeepRecursion) {
  int elements = 0;
  {
    TStack stack;
    // With a destructor that recursed once per element, this many could exhaust the call stack.
    for (int i = 0; i < 200000; ++i)
      stack.Push(std::make_unique<TCountedElement>(nullptr, elements));
  }
  EXPECT_EQ(elements, 200000);
}

}  // namespace
