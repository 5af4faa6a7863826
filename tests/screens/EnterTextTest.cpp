// The name entry: what it takes as typed, what it refuses, and that a name it
// accepts is one the profile manager takes; then the entry in the booted game
// with keys and text through the real event queue.
#include <gtest/gtest.h>

#include <string>

#include "core/GameExit.h"
#include "frame/Frame.h"
#include "gui/Gui.h"
#include "platform/Input.h"
#include "platform/TextCodec.h"
#include "quest/ProfileManager.h"
#include "quest/ProfileName.h"
#include "screens/EnterText.h"
#include "screens/MainMenu.h"
#include "support/GameSession.h"

namespace {

// An entry checked against a list of its own.
struct Entry {
  TProfileManager list;
  TEnterText entry;
  Entry() { entry.manager = &list; }
  TProfilePtr listed(const std::string& name) {
    auto p = std::make_shared<TProfile>();
    p->name = name;
    list.profiles.push_back(p);
    return p;
  }
  std::string typed(const std::u32string& keys) {
    for (char32_t c : keys) entry.takeChar(c);
    return entry.entry;
  }
};

TEST(EnterText, TakesLettersUpperCasedUpToFifteenAndRefusesWhatNoNameMayHold) {
  struct Case {
    const char* what;
    std::u32string keys;
    std::string entry;
  } cases[] = {
      {"letters are upper-cased", U"anne", "ANNE"},
      {"and beyond ASCII", U"\u0142\u00e9\u03c3\u0436\u00df", "\u0141\u00c9\u03a3\u0416\u00df"},
      {"digits stay", U"jack7", "JACK7"},
      {"the 16th character is refused", U"abcdefghijklmnopq", "ABCDEFGHIJKLMNO"},
      {"the space and the punctuation are refused", U"a b.c,d'e\"f-g+h", "ABCDEFGH"},
      {"control characters other than the editing keys", U"a\x01\t\x7f\x85" U"b", "AB"},
      {"invisible and blank characters", U"a\u200b\u00a0\u202e\u2066\ufeff\u00ad\u3000b", "AB"},
      {"an accent on no letter, but on a letter it stays", U"\u0301e\u0301", "E\u0301"},
      {"Backspace on an empty entry does nothing", U"\b\bx", "X"},
      {"Backspace takes back a whole character", U"a\u0142\b", "A"},
  };
  for (const Case& c : cases) {
    Entry e;
    EXPECT_EQ(e.typed(c.keys), c.entry) << c.what;
  }
  // Each of the 29 forbidden characters on its own.
  Entry e;
  for (const char* c = kForbiddenNameChars; *c; ++c) EXPECT_EQ(e.typed(std::u32string(1, *c)), "") << *c;
}

// Whatever is typed, the entry never holds a name the manager would refuse
// for a character it holds: every code point after a letter and on its own.
TEST(EnterText, EveryCharacterItTakesKeepsTheNameOneTheManagerTakes) {
  const auto check = [](char32_t c) {
    for (const char* before : {"", "A"}) {
      TEnterText entry;
      TProfileManager list;
      entry.manager = &list;
      entry.entry = before;
      entry.takeChar(c);
      if (entry.entry == before) continue;
      const std::string problem = profileNameProblem(entry.entry);
      ASSERT_EQ(problem, "") << "U+" << std::hex << static_cast<uint32_t>(c) << " after \"" << before << "\"";
    }
  };
  for (char32_t c = 1; c < 0x32000; ++c)
    if (c != 8 && c != 13 && c != 27) check(c);  // not the editing keys
  for (char32_t c = 0xE0000; c < 0xE1000; ++c) check(c);
  for (char32_t c : {U'\U0010FFFE', U'\U0010FFFF'}) check(c);
}

TEST(EnterText, TakenNamesHideOkAndOnlyFreeValidNamesAreAccepted) {
  struct Case {
    const char* what;
    std::string entry;
    bool renamingAbc;
    bool taken, accepted;
  } cases[] = {
      {"\" abc \" is ABC's name", " abc ", false, true, false},
      {"in another letter case", "Abc", false, true, false},
      {"renaming ABC to its own name", "ABC", true, false, true},
      {"renaming ABC to another's", "BEN", true, true, false},
      {"a free name", "CORA", false, false, true},
      {"empty", "", false, false, false},
      {"blank", "   ", false, false, false},
      {"only no-break spaces", "\u00a0\u00a0", false, false, false},
      {"a lone zero-width space", "\u200b", false, false, false},
      {"turned round", "\u202eCORA", false, false, false},
  };
  for (const Case& c : cases) {
    Entry e;
    TProfilePtr abc = e.listed("ABC");
    e.listed("ben");
    e.entry.editedProf = c.renamingAbc ? abc.get() : nullptr;
    e.entry.entry = c.entry;
    EXPECT_EQ(e.entry.nameTaken(), c.taken) << c.what;
    EXPECT_EQ(e.entry.canAccept(), c.accepted) << c.what;
    // Enter closes the entry only on a name it accepts, and keeps the name.
    e.entry.takeChar(13);
    EXPECT_EQ(e.entry.dAlpha == 0, c.accepted) << c.what;
    EXPECT_EQ(e.entry.entry, c.entry) << c.what;
  }
  Entry e;
  e.entry.entry = "JACK";
  e.entry.takeChar(27);
  EXPECT_EQ(e.entry.entry, "") << "Escape gives an empty name";
  EXPECT_EQ(e.entry.dAlpha, 0);
}

// The entry in the booted game, over the main menu, typed through the event queue.
class EnterTextInGame : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    mainMenu().prepare();
  }
  // Runs the entry with `start`; once open, `script` gets each frame's number
  // counted from the opening. The name it gave.
  std::string run(const std::string& start, std::function<void(TEnterText&, int)> script) {
    TEnterText& entry = enterText();
    auto opened = std::make_shared<int>(-1);
    onEachFrame([&entry, opened, script](int frame) {
      if (frame > 2000) throw GameExit{1};
      if (entry.alpha < 1 || entry.dAlpha < 1) return;
      if (*opened < 0) *opened = frame;
      script(entry, frame - *opened);
    });
    std::string name = "stalled";
    runCatchingExit([&] { name = entry.mainloop(&mainMenu(), start); });
    setFrameHook(nullptr);
    return name;
  }
};

TEST_F(EnterTextInGame, TypedNamesComeBackUpperCasedAndEscapeGivesNothing) {
  profileManager().addProfile("ABC");
  struct Case {
    const char* what;
    std::string start, typed;
    int finalKey;
    std::string name;
  } cases[] = {
      {"typed and entered", "", "anne", keys::kEnter, "ANNE"},
      {"typed and escaped", "", "anne", keys::kEscape, ""},
      {"the name taken: Enter does nothing, Escape leaves", "", "abc", keys::kEnter, "stalled"},
      {"a start text taken on", "JO", "e", keys::kEnter, "JOE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool sawTaken = false, okShownWhenTaken = true;
    const std::string name = run(c.start, [&](TEnterText& entry, int frame) {
      if (frame == 1) Input::injectText(c.typed);
      if (frame == 30) {
        sawTaken = entry.exists == 1;
        okShownWhenTaken = entry.Gui->getItem("ok")->_v == 1;
        Input::injectKeyPress(c.finalKey);
      }
      if (frame == 60 && sawTaken) Input::injectKeyPress(keys::kEscape);
      if (frame == 120) throw GameExit{1};
    });
    if (c.name == "stalled") {
      EXPECT_EQ(name, "") << "only Escape closed it";
      EXPECT_TRUE(sawTaken);
      EXPECT_FALSE(okShownWhenTaken);
    } else {
      EXPECT_EQ(name, c.name);
      EXPECT_FALSE(sawTaken);
    }
  }
}

}  // namespace
