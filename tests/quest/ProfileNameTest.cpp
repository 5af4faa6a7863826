/*
 * Tests the free name functions. folderNameOf upper-cases a name and writes each UTF-16 unit's
 * decimal value followed by a dash, so "abc" gives "65-66-67-". isProfileFolderName accepts only
 * that shape, with an optional "#n" suffix. profileNameProblem returns an empty string for an
 * acceptable new name and a reason otherwise. repairedProfileName cleans a name read from disk.
 */
#include <gtest/gtest.h>

#include "quest/Profile.h"
#include "quest/ProfileName.h"

namespace {

TEST(ProfileName, FolderNamesComeFromTheUpperCasedNameByOneFixedMapping) {
  struct Case {
    const char* name;
    const char* folder;
  } cases[] = {
      {"abc", "65-66-67-"},
      {"ABC", "65-66-67-"},
      {"", ""},
      {"\xC4\x85\xC5\x82", "260-321-"},           // Polish a-ogonek and l-stroke
      {"\xC3\xA9\xC3\xBF", "201-376-"},           // e-acute, y-diaeresis (its capital lies outside Latin-1)
      {"\xCF\x83\xCF\x82", "931-931-"},           // sigma and final sigma
      {"\xD0\xB6", "1046-"},                      // Cyrillic zhe
      {"\xC3\x9F", "223-"},                       // sharp s has no single capital: kept
      {"\xF0\x9F\x90\x99", "55357-56345-"},       // beyond the first plane: two UTF-16 units
      {"a b", "65-32-66-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folderNameOf(c.name), c.folder) << c.name;
    // A profile with no folder set takes its ID from its name, so getMyID must agree with
    // folderNameOf.
    TProfile profile;
    profile.name = c.name;
    EXPECT_EQ(profile.getMyID(), c.folder) << c.name;
  }
}

TEST(ProfileName, OnlyDigitsAndDashesNameAFolder) {
  struct Case {
    const char* text;
    bool folder;
  } cases[] = {
      {"65-66-67-", true}, {"65-66-67-#2", true}, {"", false},      {"..", false},  {"../65-", false},
      {"65-66", false},    {"-65-", false},       {"65--66-", false}, {"65-#", false}, {"65-#x", false},
      {"NULL", false},     {"65-/66-", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isProfileFolderName(c.text), c.folder) << c.text;
}

TEST(ProfileName, NamesThatCannotBeStoredOrShownAreRefused) {
  struct Case {
    const char* name;
    bool accepted;
  } cases[] = {
      {"JACK", true},          {"ANNE BONNY", false},  {"", false},           {"   ", false},
      {"ABCDEFGHIJKLMNO", true}, {"ABCDEFGHIJKLMNOP", false}, {"JO\nHN", false}, {"JO\x01HN", false},
      {"A/B", false},          {"..", false},          {"JO\xFFHN", false},   {"\xC5\x81UKASZ", true},
      {"A{B}", false},         {"A\"B", false},       {"E\xCC\x81", true},    {"\xCC\x81" "E", false},
  };
  // An empty problem string means the name is accepted. The limit lies between 15 and 16 ASCII
  // letters. Spaces are refused here even though folderNameOf maps them. The same two trailing
  // bytes in "E\xCC\x81" are accepted after a letter but refused at the start of a name.
  for (const Case& c : cases) EXPECT_EQ(profileNameProblem(c.name).empty(), c.accepted) << c.name;
}

// Names that would show as nothing, or turn the text around them, are refused
// with a reason that says so.
TEST(ProfileName, InvisibleNamesAreRefusedSayingWhy) {
  struct Case {
    const char* what;
    const char* name;
    const char* reason;
  } cases[] = {
      {"a lone zero-width space", "\u200b", "shows nothing"},
      {"only no-break spaces", "\u00a0\u00a0\u00a0", "shows nothing"},
      {"an ideographic space and a word joiner", "\u3000\u2060", "shows nothing"},
      {"a byte-order mark", "\ufeff", "shows nothing"},
      {"a direction override in a name", "AB\u202e" "CD", "direction"},
      {"a direction isolate", "\u2067" "ANNE", "direction"},
      {"a zero-width joiner in a name", "AN\u200dNE", "invisible"},
      {"a tag character", "ANNE\U000E0041", "invisible"},
      {"a no-break space in a name", "ANNE\u00a0BONNY", "blank"},
      {"a hangul filler", "\u3164", "shows nothing"},
  };
  for (const Case& c : cases) {
    // Only a keyword of the reason is checked, and the whole reason is printed on failure.
    const std::string problem = profileNameProblem(c.name);
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": \"" << problem << "\"";
  }
}

TEST(ProfileName, StoredNamesAreRepairedToWhatCanBeStored) {
  struct Case {
    const char* stored;
    const char* repaired;
  } cases[] = {
      {"JACK", "JACK"},       {"  JACK \t", "JACK"},     {"JA\nCK", "JACK"},        {"J\xFF" "ACK", "JACK"},
      {"\x01\x02", ""},       {"\xC5\x81UKASZ", "\xC5\x81UKASZ"}, {"A.B", "A.B"}, {"\xE2\x82", ""},
      {"AB\u202e" "CD", "ABCD"}, {"\u200b", ""},  {"\u00a0JACK\u00a0\u3000", "JACK"}, {"JA\u00a0CK", "JA\u00a0CK"},
  };
  // Repair trims ordinary, tab, no-break and ideographic spaces at the ends. It drops control
  // characters, invalid or truncated byte sequences and direction marks. An inner no-break space
  // is kept, though profileNameProblem refuses it as blank, so a repaired name can still be
  // refused as a new one.
  for (const Case& c : cases) EXPECT_EQ(repairedProfileName(c.stored), c.repaired) << c.stored;
}

}  // namespace
