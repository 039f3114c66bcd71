#pragma once

#include "model/term_tree.h"

// A term node that counts its releases, to show who frees what.
class TCountedNode : public TZelkor {
 public:
  TCountedNode(unsigned char value, int& released) : TZelkor(value), released_(released) {}
  ~TCountedNode() override { ++released_; }

 private:
  int& released_;
};
