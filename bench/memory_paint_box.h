#pragma once

#include <cstddef>
#include <vector>

#include "testsupport/recording_paint_box.h"

// Keeps each drawing call in memory reserved once; a new drawing starts it
// anew.
struct TCallsInMemory {
  struct Call {
    char operation;
    int x;
    int y;
  };

  TCallsInMemory() { calls.reserve(2048); }

  void operator()(const TPaintCall& call) {
    switch (call.kind) {
      case TPaintCall::Refresh:
        calls.clear();
        break;
      case TPaintCall::TextOut:
        calls.push_back({'T', call.x, call.y});
        break;
      case TPaintCall::MoveTo:
        calls.push_back({'M', call.x, call.y});
        break;
      case TPaintCall::LineTo:
        calls.push_back({'L', call.x, call.y});
        break;
      default:
        break;
    }
  }

  std::vector<Call> calls;
};

// Records each drawing call into memory on a surface of 1904 × 1009 with the
// test metrics, so that what a benchmark measures is the drawing's own work.
class TMemoryPaintBox : public TCallRecorder<TCallsInMemory> {
 public:
  TMemoryPaintBox() : TCallRecorder(1904, 1009) {}

  std::size_t Size() const { return Format().calls.size(); }
};
