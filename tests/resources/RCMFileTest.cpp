/*
 * Tests the reader and writer of the game's data file format. loadDataFile parses nested "name {
 * key = values }" text into a tree of groups and entries. getString and getFloat find values by a
 * "::"-joined path and an index, setString and setFloat create or change them, and save writes the
 * text back. The tests fix the reader's quirks in place, check that writing and reading again
 * leaves the tree unchanged, and check that numbers are written the same in any locale. Characters
 * the format gives a meaning to must be written as codes, text that could not be read back must
 * not be saved, and firstDifference must name where two trees part. Every data file shipped with
 * the game must survive a round trip.
 */
#include "resources/RCMFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

namespace {

// Loads a data file from text.
class DataFileText : public ::testing::Test {
 protected:
  // Each call writes over the same file. Binary mode lets CRLF and other bytes reach the reader
  // unchanged.
  std::unique_ptr<TRCMFile> read(const std::string& text) {
    const std::string path = dir_ / "file.dat";
    std::ofstream(path, std::ios::binary) << text;
    return loadDataFile(path);
  }
  // save returns 1 on success. A failed read comes back as "<unreadable>", so the failure shows up
  // in the compared text.
  std::string written(const TRCMFile& file) {
    const std::string path = dir_ / "out.dat";
    EXPECT_EQ(file.save(path), 1);
    return files::readText(path).value_or("<unreadable>");
  }
  // The file saved and loaded again, through the real text encoding.
  std::unique_ptr<TRCMFile> reloaded(const TRCMFile& file) {
    const std::string path = dir_ / "reloaded.dat";
    EXPECT_EQ(file.save(path), 1);
    return loadDataFile(path);
  }
  TempFolder dir_;
};

// asString is the text as getString returns it: numbers keep the blank after "=" and strings lose
// their quotes. asFloat is what getFloat returns, 0 for text or a missing value.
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

// The expected values follow the reader as it stands. Text after a second "=" is dropped but its
// blank stays (" 1 "). An extra closing brace empties the whole file. A final entry with no line
// feed after it is lost. ".5" is kept as a string entry without the leading blank, yet still reads
// as 0.5. Only the five upper-case codes shown become characters; lower-case and other codes stay
// as text.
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
        LookupCase{"quoted_brace_keeps_the_group_open", "a {\n\tk = \"}\"\n\tm = 2\n}\n", "a::m", 0, " 2", 2},
        LookupCase{"quoted_brace_is_text", "a {\n\tk = \"Jo}hn\"\n}\nb {\n\tn = 3\n}\n", "a::k", 0, "Jo}hn", 0},
        LookupCase{"group_after_a_quoted_brace_kept", "a {\n\tk = \"{\"\n}\nb {\n\tn = 3\n}\n", "b::n", 0, " 3", 3},
        LookupCase{"quoted_equals_is_text", "a {\n\tk = \"Ann=Bob\", 2\n}\n", "a::k", 0, "Ann=Bob", 0},
        LookupCase{"value_after_quoted_equals", "a {\n\tk = \"Ann=Bob\", 2\n}\n", "a::k", 1, "2", 2},
        LookupCase{"codes_become_characters", "a {\n\tk = \"\\x7B\\x22\\x3D\\x5C\\x7D\"\n}\n", "a::k", 0, "{\"=\\}", 0},
        LookupCase{"codes_in_names", "a\\x7B {\n\tk\\x3Dx = 1\n}\n", "a{::k=x", 0, " 1", 1},
        LookupCase{"other_backslashes_are_text", "a {\n\tk = \"C:\\games\\x7d\\x41\\x7\"\n}\n", "a::k", 0,
                   "C:\\games\\x7d\\x41\\x7", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The subgroup's header text runs on into the next entry's key, so the key starts with "b" and
// ends with "k", and "a::k" finds nothing. The root's _listaGrup holds just group a, and its
// _listaWpisow holds that one entry.
TEST_F(DataFileText, EntryAfterASubGroupTakesTheHeaderTextIntoItsKey) {
  auto file = read("a {\n\tb {\n\t\tx = 1\n\t}\n\tk = 2\n}\n");
  EXPECT_EQ(file->getString("a::k"), "");
  ASSERT_EQ(file->_grupa->_listaGrup.size(), 1u);
  const auto& entries = file->_grupa->_listaGrup[0]->_listaWpisow;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->_id.substr(0, 1), "b");
  EXPECT_EQ(entries[0]->_id.back(), 'k');
}

// getString gives nine significant digits, so 0.1f reads "0.100000001". The written file shortens
// a whole number to "3" but writes 0.5 with all its digits. Setting index 2 pads indexes 0 and 1
// with empty strings.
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

// Both the write and the read run under a locale whose decimal separator is a comma. "0.500000000"
// and 0.5 coming back show that the point is used anyway. The locale is set back to "C" before the
// checks.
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
  // The blank lines inside groups and the nesting must come back exactly, both after one write and
  // after a second read and write.
  const std::string original =
      "profile {\n\tname = \"ANNA\"\n\tscore = 1500\n\tratio = 0.333333343\n\tlist = 1, 2, 3\n\tstages {\n"
      "\n\t\tstage3 {\n\n\t\t\tlevels {\n\n\t\t\t}\n\n\t\t}\n\n\t}\n\n}\n\n";
  auto file = read(original);
  EXPECT_EQ(file->getString("profile::ratio"), " 0.333333343");
  const std::string once = written(*file);
  EXPECT_EQ(once, original);
  EXPECT_EQ(written(*read(once)), original);
}

// An entry keeps the kind it was read with. The numeric n gets 7 without quotes, and the string s
// gets a quoted "2.00000000".
TEST_F(DataFileText, ChangingAValueKeepsItsKind) {
  auto file = read("g {\n\tn = 5\n\ts = \"x\"\n}\n");
  file->setString("g::n", "7");
  file->setFloat("g::s", 2);
  EXPECT_EQ(written(*file), "g {\n\tn = 7\n\ts = \"2.00000000\"\n}\n\n");
}

// A missing file gives an empty tree to query, not a null result.
TEST_F(DataFileText, MissingFileReadsAsEmpty) {
  auto file = loadDataFile(dir_ / "nothing-here.dat");
  EXPECT_EQ(file->getString("a::b"), "");
  EXPECT_TRUE(file->_grupa->_listaGrup.empty());
}

TEST_F(DataFileText, SaveReportsAFailedWrite) {
  auto file = newDataFile();
  file->setFloat("g::x", 1);
  // A folder that does not exist makes save return 0.
  EXPECT_EQ(file->save(dir_ / "no/such/folder/x.dat"), 0);
}

TEST_F(DataFileText, HostileNestingIsRefusedWithoutCrashing) {
  // 100000 nested braces are refused as a whole and leave an empty tree. 2000 braces inside quotes
  // are text, and the root value "a" is not found.
  auto deep = read(std::string(100000, '{') + std::string(100000, '}'));
  EXPECT_TRUE(deep->_grupa->_listaGrup.empty());
  auto quoted = read("\"" + std::string(2000, '{') + "\"\n");
  EXPECT_EQ(quoted->getString("a"), "");
}

// Strings a player may type, among them every character the file gives a
// meaning to and text that looks like the file's own escapes.
const std::vector<std::string> kPlayerStrings = {
    "Jo}hn", "{Ann}", "{", "}", "Ann=Bob", "=", "O\"Brien", "\"", "\"\"", "a, b", ",", "C:\\dir\\", "\\",
    "\\x7D", "\\x5C", "\\\\x22", "  two blanks  ", "\ttab\t", " ", "Zo\u00eb \u0141\u00f3d\u017a", "\u6d77\u8cca",
    "\U0001F3F4", "", "line\nfeed", "cr\r\n", "\"{all}\" = \\x3D, at \\once\\"};

TEST_F(DataFileText, EveryPlayerStringComesBackByteForByte) {
  auto all = newDataFile();
  for (size_t i = 0; i < kPlayerStrings.size(); ++i) {
    const std::string& name = kPlayerStrings[i];
    SCOPED_TRACE("string " + std::to_string(i) + ": [" + name + "]");
    // Every string also goes into one entry as value i, so they must survive side by side, joined
    // by commas.
    all->setString("profile::names", name, static_cast<int>(i));
    auto alone = newDataFile();
    alone->setString("profile::name", name);
    // A second group follows the string, so a brace or quote left in the written string would show
    // up as a lost after::k.
    alone->setFloat("after::k", 7);
    auto back = reloaded(*alone);
    EXPECT_EQ(back->getString("profile::name"), name);
    EXPECT_EQ(back->getFloat("after::k"), 7) << "the group after the string is kept";
  }
  all->setFloat("after::k", 7);
  const std::string once = written(*all);
  auto back = reloaded(*all);
  ASSERT_EQ(back->valueCount("profile::names"), static_cast<int>(kPlayerStrings.size()));
  for (size_t i = 0; i < kPlayerStrings.size(); ++i)
    EXPECT_EQ(back->getString("profile::names", static_cast<int>(i)), kPlayerStrings[i]) << "value " << i;
  EXPECT_EQ(back->getFloat("after::k"), 7);
  // Saving the reloaded tree must give the same text as the first save, so repeated saves do not
  // drift.
  EXPECT_EQ(written(*back), once) << "a second save writes the same text";
}

// The written form is what an older reader sees: no brace, quote, "=" or line
// feed inside a value, and strings without them written as they always were.
TEST_F(DataFileText, CharactersTheFileGivesAMeaningToAreWrittenAsCodes) {
  // The reader decodes only the codes shown in codes_become_characters. The writer therefore codes
  // only braces, quotes, "=", CR and LF, plus a backslash that would start one of those codes, as
  // "\\x7D" becomes "\\x5Cx7D". "\\x41", a trailing backslash, commas and blanks are written as
  // they are.
  const struct {
    std::string value, line;
  } cases[] = {
      {"Jo}hn", "\"Jo\\x7Dhn\""},
      {"{Ann}", "\"\\x7BAnn\\x7D\""},
      {"Ann=Bob", "\"Ann\\x3DBob\""},
      {"O\"Brien", "\"O\\x22Brien\""},
      {"a\nb\r", "\"a\\x0Ab\\x0D\""},
      {"\\x7D and \\x41", "\"\\x5Cx7D and \\x41\""},
      {"C:\\dir\\", "\"C:\\dir\\\""},
      {"a, b", "\"a, b\""},
      {"  blanks  ", "\"  blanks  \""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    auto file = newDataFile();
    file->setString("p::name", c.value);
    EXPECT_EQ(written(*file), "p {\n\tname = " + c.line + "\n}\n\n") << c.value;
  }
}

// Whatever shape the reader makes of a file, writing it and reading it again
// gives the same tree.
TEST_F(DataFileText, OddShapesTheReaderMakesAreWrittenBack) {
  // Each shape is checked in two ways: firstDifference must find no change in the tree after a
  // write and read, and a second write must match the first.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"entries_of_the_root", "top = 1, \"t\"\ng {\n\tk = 2\n}\n"},
      {"nameless_group", "{\n\tk = 1\n\t{\n\t\tm = \"x\"\n\t}\n}\n"},
      {"quotes_in_numbers", "g {\n\tk = 1.5\"}\", 2\"x\", 3.25\"=\"\n}\n"},
      {"quotes_and_braces_in_a_key", "g {\n\t\"q{\" = 3\n}\n"},
      {"equals_in_a_group_name", "a=b {\n\tk = 1\n}\n"},
      {"header_text_in_a_key", "a {\n\tb {\n\t\tx = 1\n\t}\n\tk = 2\n}\n"},
      {"control_character_before_a_number", "g {\n\tk = 5, \x01 6.5\n}\n"},
      {"quote_across_lines", "g {\n\tk = 1.5\"\n\t}\n\tm = \"x\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = read(c.text);
    const std::string once = written(*first);
    auto again = reloaded(*first);
    EXPECT_EQ(firstDifference(*first->_grupa, *again->_grupa), "");
    EXPECT_EQ(written(*again), once);
  }
}

// A number followed by quoted text reads as its leading number, and it is written as that number
// alone, so 1.5"}" becomes 1.5.
TEST_F(DataFileText, NumbersHoldingQuotesAreWrittenAsTheNumberTheyReadAs) {
  auto file = read("g {\n\tk = 1.5\"}\", 2\"x\"\n}\n");
  EXPECT_FLOAT_EQ(file->getFloat("g::k"), 1.5f);
  EXPECT_EQ(written(*file), "g {\n\tk = 1.5, 2\n}\n\n");
}

// For each case, save must return 0 and log the named problem once. The file already on disk must
// keep its old text.
TEST_F(DataFileText, WhatCannotBeReadBackIsRefused) {
  const struct {
    const char* name;
    std::string path, value, says;
  } cases[] = {
      {"blank_after_a_key", "g::key ", "v", "\"g::key \""},
      {"blank_before_a_group", "g:: inner::k", "v", "\"g:: inner\""},
      {"not_utf8", "g::k", "\xff\xfe broken", "not valid UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_ / "kept.dat";
    files::writeText(path, "old {\n\tk = 1\n}\n");
    auto file = newDataFile();
    file->setString(c.path, c.value);
    LogCapture log;
    EXPECT_EQ(file->save(path), 0);
    EXPECT_EQ(log.countContaining(c.says), 1) << log.text();
    EXPECT_EQ(files::readText(path), "old {\n\tk = 1\n}\n") << "the old file is left as it was";
  }
}

// An empty result means the trees are equal. Numbers are compared by value, so 5 equals
// 5.00000000, but a number and the quoted "5" differ. An extra empty value differs too. An extra
// group is named with a trailing "::", and a nameless entry is named by its position, as
// "(nameless 1)".
TEST_F(DataFileText, FirstDifferenceNamesWhereTreesDiffer) {
  const struct {
    std::string a, b, where;
  } cases[] = {
      {"g {\n\tk = 1, \"x\"\n}\n", "g {\n\tk = 1, \"x\"\n}\n", ""},
      {"g {\n\tk = 5\n}\n", "g {\n\tk = 5.00000000\n}\n", ""},
      {"g {\n\tk = 5\n}\n", "g {\n\tk = 6\n}\n", "g::k"},
      {"g {\n\tk = 5\n}\n", "g {\n\tk = \"5\"\n}\n", "g::k"},
      {"g {\n\tk = \"a\"\n}\n", "g {\n\tk = \"a\", \"\"\n}\n", "g::k"},
      {"g {\n\tk = 1\n}\n", "g {\n\tk = 1\n}\nh {\n\tk = 1\n}\n", "h::"},
      {"g {\n\t = 1\n}\n", "g {\n\t = 2\n}\n", "g::(nameless 1)"},
  };
  for (const auto& c : cases) {
    auto a = read(c.a);
    auto b = read(c.b);
    EXPECT_EQ(firstDifference(*a->_grupa, *b->_grupa), c.where) << c.a << " / " << c.b;
  }
}

// Every data file of the game folder: the data folder (where the levels live
// too) and the GUI themes.
std::vector<std::string> shippedDataFiles() {
  namespace fs = std::filesystem;
  // Takes .dat and .lvl files anywhere in the game folder, and .txt files only under data/ or
  // gfx/gui/. The list is sorted so the files are always checked in the same order.
  const std::string game = QUILLMERE_GAME_DIR;
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(game)) {
    const std::string relative = fs::relative(e.path(), game).string();
    const std::string extension = e.path().extension().string();
    const bool themeOrData = relative.starts_with("data/") || relative.starts_with("gfx/gui/");
    if (e.is_regular_file() &&
        (extension == ".dat" || extension == ".lvl" || (extension == ".txt" && themeOrData)))
      found.push_back(e.path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(DataFileText, EveryShippedDataFileIsWrittenBackWithTheSameValues) {
  const auto shipped = shippedDataFiles();
  // At least 40 files shows the walk really found the game's data.
  ASSERT_GE(shipped.size(), 40u);
  for (const std::string& path : shipped) {
    SCOPED_TRACE(path);
    auto original = loadDataFile(path);
    // An empty tree would pass the round trip without testing anything, so each shipped file must
    // give at least one group.
    ASSERT_FALSE(original->_grupa->_listaGrup.empty());
    auto back = reloaded(*original);
    EXPECT_EQ(firstDifference(*original->_grupa, *back->_grupa), "");
  }
}

}  // namespace
