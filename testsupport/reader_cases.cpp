#include "testsupport/reader_cases.h"

#include <gtest/gtest.h>

void ExpectReads(Reader reader, std::span<const ReaderCase> cases) {
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.text + "  " + c.why);
    const ReadResult read = ReadWith(reader, c.text);
    EXPECT_EQ(read.shape, c.shape);
    EXPECT_EQ(read.rest, c.rest);
  }
}
