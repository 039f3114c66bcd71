/*
 * Checks one table row against a reader; tree and rest are both compared, even when the first
 * differs.
 */
#include "testsupport/reader_cases.h"

#include <gtest/gtest.h>

void ExpectReads(Reader reader, const ReaderCase& row) {
  const ReadResult read = ReadWith(reader, row.text);
  EXPECT_EQ(read.shape, row.shape);
  EXPECT_EQ(read.rest, row.rest);
}

void PrintTo(const ReaderCase& row, std::ostream* out) {
  *out << ::testing::PrintToString(row.text);
  if (*row.why) *out << " (" << row.why << ")";
}
