/*
 * Checks that splitLines breaks text only at line feeds and that txtLine counts lines from one,
 * answering kBeyondTextArray outside.
 */
#include "resources/TxtFile.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(TxtFileLines, SplitsAtLineFeedsOnly) {
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a\r", "b\r"}));
  EXPECT_EQ(splitLines("a\n\nb"), (Lines{"a", "", "b"}));
  // One trailing line feed adds no line, but two give a final empty one.
  EXPECT_EQ(splitLines("a\nb\n\n"), (Lines{"a", "b", ""}));
  EXPECT_EQ(splitLines(""), Lines{});
}

TEST(TxtFileLines, LineNumbersCountFromOneAndStayInBounds) {
  TTxtFile file;
  file.txt = {"first", "second", "last"};
  EXPECT_EQ(txtLine(file, 1), "first");
  EXPECT_EQ(txtLine(file, 3), "last");
  EXPECT_EQ(txtLine(file, 0), kBeyondTextArray);
  EXPECT_EQ(txtLine(file, 4), kBeyondTextArray);
  EXPECT_EQ(txtLine(file, -7), kBeyondTextArray);
}

}  // namespace
