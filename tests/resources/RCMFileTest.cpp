#include "resources/RCMFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "platform/Files.h"
#include "support/GameSession.h"

namespace {

// Loads a data file from text.
class DataFileText : public ::testing::Test {
 protected:
  std::unique_ptr<TRCMFile> read(const std::string& text) {
    const std::string path = dir_ / "file.dat";
    std::ofstream(path, std::ios::binary) << text;
    return loadDataFile(path);
  }
  std::string written(const TRCMFile& file) {
    const std::string path = dir_ / "out.dat";
    EXPECT_EQ(file.save(path), 1);
    return files::readText(path).value_or("<unreadable>");
  }
  TempFolder dir_;
};

struct LookupCase {
  const char* name;
  std::string text;
  std::string path;
  int index;
  std::string asString;
  float asFloat;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class DataFileLookups : public DataFileText, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(DataFileLookups, FindValuesByPath) {
  const LookupCase& c = GetParam();
  auto file = read(c.text);
  EXPECT_EQ(file->getString(c.path, c.index), c.asString);
  EXPECT_FLOAT_EQ(file->getFloat(c.path, c.index), c.asFloat);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, DataFileLookups,
    ::testing::Values(
        LookupCase{"path_ignores_case", "settings {\n\tfullScreen = 1\n}\n", "Settings::FULLSCREEN", 0, " 1", 1},
        LookupCase{"first_of_two_groups", "g {\n\tv = 1\n}\ng {\n\tv = 2\n}\n", "g::v", 0, " 1", 1},
        LookupCase{"numeric_keeps_leading_space", "g {\n\tk = 5, 6\n}\n", "g::k", 1, " 6", 6},
        LookupCase{"quoted_comma_is_one_value", "g {\n\tk = \"a, b\"\n}\n", "g::k", 0, "a, b", 0},
        LookupCase{"point_five_is_a_string_entry", "g {\n\tk = .5\n}\n", "g::k", 0, ".5", 0.5f},
        LookupCase{"missing_last_line_feed_loses_entry", "g {\n\ta = 1\n\tb = 2}", "g::b", 0, "", 0},
        LookupCase{"entry_before_missing_feed_kept", "g {\n\ta = 1\n\tb = 2}", "g::a", 0, " 1", 1},
        LookupCase{"header_on_next_line", "g\n{\n\tk = 3\n}\n", "g::k", 0, " 3", 3},
        LookupCase{"crlf_line_ends", "g {\r\n\tk = 4\r\n}\r\n", "g::k", 0, " 4", 4},
        LookupCase{"nested_groups", "a {\n\tb {\n\t\tc {\n\t\t\tk = -2.5\n\t\t}\n\t}\n}\n", "a::b::c::k", 0, " -2.5",
                   -2.5f},
        LookupCase{"missing_group", "a {\n\tk = 1\n}\n", "b::k", 0, "", 0},
        LookupCase{"index_past_the_values", "a {\n\tk = 1, 2\n}\n", "a::k", 2, "", 0},
        LookupCase{"unbalanced_braces_read_as_empty", "a {\n\tk = 1\n}\n}\n", "a::k", 0, "", 0},
        LookupCase{"text_after_second_equals_ignored", "a {\n\tk = 1 = 2\n}\n", "a::k", 0, " 1 ", 1},
        LookupCase{"quotes_removed_from_strings", "a {\n\tk = \"x\"\"y\"\n}\n", "a::k", 0, "xy", 0},
        LookupCase{"empty_last_piece_dropped", "a {\n\tk = 1, 2,\n}\n", "a::k", 1, " 2", 2},
        LookupCase{"brace_inside_quotes_ignored_by_balance", "a {\n\tk = \"}\"\n\tm = 2\n}\n", "a::m", 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFileText, EntryAfterASubGroupTakesTheHeaderTextIntoItsKey) {
  auto file = read("a {\n\tb {\n\t\tx = 1\n\t}\n\tk = 2\n}\n");
  EXPECT_EQ(file->getString("a::k"), "");
  ASSERT_EQ(file->_grupa->_listaGrup.size(), 1u);
  const auto& entries = file->_grupa->_listaGrup[0]->_listaWpisow;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->_id.substr(0, 1), "b");
  EXPECT_EQ(entries[0]->_id.back(), 'k');
}

TEST_F(DataFileText, NumbersAreWrittenWithNineSignificantDigits) {
  auto file = newDataFile();
  file->setFloat("g::x", 0.1f);
  file->setFloat("g::y", 3);
  file->setFloat("g::z", 0.5f);
  file->setString("g::s", "v", 2);
  EXPECT_EQ(file->getString("g::x"), "0.100000001");
  EXPECT_EQ(file->getString("g::y"), "3.00000000");
  EXPECT_EQ(written(*file), "g {\n\tx = 0.100000001\n\ty = 3\n\tz = 0.500000000\n\ts = \"\", \"\", \"v\"\n}\n\n");
}

TEST_F(DataFileText, NumbersIgnoreTheUsersLocale) {
  const char* decimalComma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "pl_PL.UTF-8", "fr_FR.UTF-8", "de_DE", "pl_PL"})
    if (std::setlocale(LC_ALL, name)) {
      decimalComma = name;
      break;
    }
  ASSERT_NE(decimalComma, nullptr) << "no locale with a decimal comma is installed (install-deps adds locales-all)";
  auto file = newDataFile();
  file->setFloat("g::v", 0.5f);
  auto back = read(written(*file));
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(file->getString("g::v"), "0.500000000");
  EXPECT_FLOAT_EQ(back->getFloat("g::v"), 0.5f);
}

// Numbers keep the blank after "=" as they are stored, but are written back
// without it, so a file read and written again and again stays the same.
TEST_F(DataFileText, WrittenFileReadsBackTheSame) {
  const std::string original =
      "profile {\n\tname = \"ANNA\"\n\tscore = 1500\n\tratio = 0.333333343\n\tlist = 1, 2, 3\n\tstages {\n"
      "\n\t\tstage3 {\n\n\t\t\tlevels {\n\n\t\t\t}\n\n\t\t}\n\n\t}\n\n}\n\n";
  auto file = read(original);
  EXPECT_EQ(file->getString("profile::ratio"), " 0.333333343");
  const std::string once = written(*file);
  EXPECT_EQ(once, original);
  EXPECT_EQ(written(*read(once)), original);
}

TEST_F(DataFileText, ChangingAValueKeepsItsKind) {
  auto file = read("g {\n\tn = 5\n\ts = \"x\"\n}\n");
  file->setString("g::n", "7");
  file->setFloat("g::s", 2);
  EXPECT_EQ(written(*file), "g {\n\tn = 7\n\ts = \"2.00000000\"\n}\n\n");
}

TEST_F(DataFileText, MissingFileReadsAsEmpty) {
  auto file = loadDataFile(dir_ / "nothing-here.dat");
  EXPECT_EQ(file->getString("a::b"), "");
  EXPECT_TRUE(file->_grupa->_listaGrup.empty());
}

TEST_F(DataFileText, SaveReportsAFailedWrite) {
  auto file = newDataFile();
  file->setFloat("g::x", 1);
  EXPECT_EQ(file->save(dir_ / "no/such/folder/x.dat"), 0);
}

TEST_F(DataFileText, HostileNestingIsRefusedWithoutCrashing) {
  auto deep = read(std::string(100000, '{') + std::string(100000, '}'));
  EXPECT_TRUE(deep->_grupa->_listaGrup.empty());
  auto quoted = read("\"" + std::string(2000, '{') + "\"\n");
  EXPECT_EQ(quoted->getString("a"), "");
}

}  // namespace
