// The profile manager's screen in the booted game, played through its real
// buttons and rows over the main menu: which buttons work when, signing on,
// renaming, striking off and choosing players, scrolling a long list; and its
// pictures (profile-manager.png and name-entry.png in QUILLMERE_SCREENSHOT_DIR
// when that is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameExit.h"
#include "frame/Frame.h"
#include "frame/PopUp.h"
#include "gui/Gui.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "quest/ProfileManager.h"
#include "screens/EnterText.h"
#include "screens/MainMenu.h"
#include "screens/ProfileManagerScreen.h"
#include "support/GameSession.h"
#include "support/ScriptedPlayer.h"

namespace {

// Clicks 40 pixels into row r, 12 pixels below the row's top. For example, row 1 is at y = kRowY +
// kRowStep + 12.
void clickRow(int r) {
  Input::injectClick(TProfileManagerScreen::kRowX + 40,
                     TProfileManagerScreen::kRowY + TProfileManagerScreen::kRowStep * static_cast<float>(r) + 12);
}

// Names in the list's own order, so comparisons also check the order.
std::vector<std::string> names(const TProfileManager& list) {
  std::vector<std::string> out;
  for (const TProfilePtr& p : list.profiles) out.push_back(p->name);
  return out;
}

class ProfileScreen : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    list = &profileManager();
    screen = &profileManagerScreen();
    mainMenu().prepare();
  }
  // Players on the list, the first of them current.
  void signOn(const std::vector<std::string>& players) {
    // A failed ASSERT here returns only from this helper: the list is then left without a chosen
    // player, while the test goes on and fails on its own checks.
    for (const std::string& name : players) ASSERT_NE(list->addProfile(name), nullptr) << name;
    // The first name becomes the current player.
    list->chooseProfile(list->profiles.front());
  }
  TProfilePtr named(const std::string& name) const {
    for (const TProfilePtr& p : list->profiles)
      if (p->name == name) return p;
    return nullptr;
  }
  // Runs the screen over the menu, taking the steps in order as they become
  // ready; whether every step was taken before the screen closed.
  bool play(std::vector<Step> steps) {
    // Works like the options' script, but with a limit of 4000 frames.
    auto next = std::make_shared<size_t>(0);
    onEachFrame([steps, next](int frame) {
      if (*next < steps.size() && steps[*next].ready()) steps[(*next)++].act();
      if (frame > 4000) throw GameExit{1};
    });
    const int exit = runCatchingExit([&] { screen->mainLoop(&mainMenu()); });
    setFrameHook(nullptr);
    // A result other than -1 means the frame limit threw instead of the screen closing by itself,
    // and the message names the step that never became ready.
    EXPECT_EQ(exit, -1) << "the screen stalled at step " << *next;
    // True only if every step acted before the screen's loop ended.
    return *next == steps.size();
  }
  // The screen is open and nothing runs over it.
  Step onScreen(std::function<void()> act) {
    return {[this] {
              // Ready only when the screen has fully faded in, no name entry is attached to
              // anything, and no pop-up of this screen is still visible.
              return screen->alpha == 1 && screen->dAlpha == 1 && enterText().ekran == nullptr &&
                     (popUp().ekran != screen || popUp().alpha == 0);
            },
            std::move(act)};
  }
  Step onEntry(std::function<void()> act) {
    return {[this] { return enterText().ekran == screen && enterText().alpha == 1 && enterText().dAlpha == 1; },
            std::move(act)};
  }
  Step onQuestion(std::function<void()> act) {
    return {[this] { return popUp().ekran == screen && popUp().alpha == 1 && popUp().dAlpha == 1; }, std::move(act)};
  }
  // Types `text` into the open entry and enters it once all of it has arrived.
  std::vector<Step> typeAndEnter(const std::string& text, const std::string& shown) {
    // Enter is pressed only once the entry shows the expected text; for example, "cora" typed
    // shows as "CORA".
    return {onEntry([text] { Input::injectText(text); }),
            {[shown] { return enterText().entry == shown; }, [] { Input::injectKeyPress(keys::kEnter); }}};
  }
  // The widget is looked up and used without a check, so the name must be one the screen's GUI
  // has.
  int active(const char* name) const { return screen->Gui->getItem(name)->_a; }
  int visible(const char* name) const { return screen->Gui->getItem(name)->_v; }

  TProfileManager* list = nullptr;
  TProfileManagerScreen* screen = nullptr;
};

TEST_F(ProfileScreen, ButtonsWorkOnlyWhenTheyCan) {
  struct Case {
    const char* what;
    int players;
    bool selectNone;
    int newOn, renameOn, deleteOn;
  } cases[] = {
      {"one player, selected: no delete", 1, false, 1, 1, 0},
      {"two players, the current selected", 2, false, 1, 1, 1},
      {"two players, none selected", 2, true, 1, 0, 0},
      {"ten players: no new one", 10, false, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->profiles.clear();
    list->profile = nullptr;
    std::vector<std::string> players;
    for (int i = 0; i < c.players; ++i) players.push_back(std::string("P") + static_cast<char>('A' + i));
    signOn(players);
    screen->prepare(&mainMenu());
    // Clearing the selection after `prepare` gives a screen where no row is chosen.
    if (c.selectNone) screen->clicked = nullptr;
    // Three frames are run so the buttons' states are recomputed before they are read.
    for (int i = 0; i < 3; ++i) {
      clearFrame();
      screen->update();
      screen->draw();
      endFrame(0);
    }
    EXPECT_EQ(active("new"), c.newOn);
    EXPECT_EQ(active("RENAME"), c.renameOn);
    EXPECT_EQ(active("DELETE"), c.deleteOn);
    EXPECT_EQ(visible("UP"), 0) << "ten rows hold the list";
    EXPECT_EQ(visible("DOWN"), 0);
  }
  // With ten players "new" does nothing even when called: no name is asked.
  const size_t before = list->profiles.size();
  // If `goNEW` opened the name entry, the entry's loop would run until frame 100 and throw; a
  // plain return gives -1.
  onEachFrame([](int frame) {
    if (frame > 100) throw GameExit{1};
  });
  EXPECT_EQ(runCatchingExit([this] { screen->goNEW(); }), -1) << "the name entry opened";
  setFrameHook(nullptr);
  EXPECT_EQ(list->profiles.size(), before);
}

TEST_F(ProfileScreen, PlayersAreSignedOnRenamedStruckOffAndChosenByClicks) {
  signOn({"ANNE", "BEN"});
  const TProfilePtr anne = named("ANNE");
  const std::string anneFolder = anne->folderPath();
  std::string question;
  // The list grows to ANNE, BEN, CORA, so row 1 is BEN at renaming. After ANNE is struck off the
  // list is BILL, CORA, and row 1 is CORA.
  const bool done = play(then(
      then(then({onScreen([this] { clickWidget(*screen->Gui, "new"); })}, typeAndEnter("cora", "CORA")),
           then({onScreen([this] {
                   EXPECT_EQ(screen->clicked, named("CORA")) << "the new player is selected";
                   EXPECT_EQ(list->profile, named("ANNE")) << "but not yet chosen";
                   clickRow(1);
                 }),
                 {[this] { return screen->clicked == named("BEN"); }, [this] { clickWidget(*screen->Gui, "RENAME"); }},
                 onEntry([this] {
                   EXPECT_EQ(enterText().entry, "BEN") << "renaming starts from the name";
                   EXPECT_EQ(enterText().editedProf, named("BEN").get());
                   // Three backspaces empty "BEN"; the next step only waits for the entry to be
                   // empty before "bill" is typed.
                   for (int i = 0; i < 3; ++i) Input::injectKeyPress(keys::kBackspace);
                 }),
                 {[] { return enterText().entry.empty(); }, [] {}}},
                typeAndEnter("bill", "BILL"))),
      {onScreen([] { clickRow(0); }),
       {[this] { return screen->clicked == named("ANNE"); }, [this] { clickWidget(*screen->Gui, "DELETE"); }},
       onQuestion([&question] {
         question = popUp().txt;
         Input::injectKeyPress(keys::kEnter);
       }),
       // The question has faded out and the answer has been acted on.
       {[this] { return list->profiles.size() == 2 && screen->alpha == 1; },
        [this] {
         EXPECT_EQ(screen->clicked, nullptr) << "the selection is cleared";
         EXPECT_EQ(list->profile, named("BILL")) << "the first player left is current";
         clickRow(1);
       }},
       {[this] { return screen->clicked == named("CORA"); }, [this] { clickWidget(*screen->Gui, "OK"); }}}));
  EXPECT_TRUE(done);
  EXPECT_EQ(names(*list), (std::vector<std::string>{"BILL", "CORA"}));
  EXPECT_EQ(list->profile, named("CORA"));
  // The question names the player being struck off, in quotes.
  EXPECT_NE(question.find("'ANNE'"), std::string::npos) << question;
  EXPECT_EQ(enterText().editedProf, nullptr);
  // Struck off the list, not off the disk; the list on disk says the same.
  EXPECT_TRUE(files::exists(anneFolder + "/profile.dat"));
  // The saved list file is read directly, to show it was written after the deletion.
  const std::string saved = *files::readText(TProfileManager::listPath());
  EXPECT_EQ(saved.find("ANNE"), std::string::npos) << saved;
  EXPECT_NE(saved.find("BILL"), std::string::npos) << saved;
}

TEST_F(ProfileScreen, CancelAndEscapeKeepTheCurrentPlayerAndAnEmptyNameMakesNone) {
  signOn({"ANNE", "BEN"});
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // The cases run one after another on the same list, so each one also shows the earlier ones left
  // both the list and the current player unchanged.
  const std::vector<Case> cases = {
      {"CANCEL after choosing another row",
       {onScreen([] { clickRow(1); }),
        {[this] { return screen->clicked == named("BEN"); }, [this] { clickWidget(*screen->Gui, "CANCEL"); }}}},
      {"Escape", {onScreen([] { Input::injectKeyPress(keys::kEscape); })}},
      {"a new name left empty, then Escape",
       {onScreen([this] { clickWidget(*screen->Gui, "new"); }), onEntry([] { Input::injectKeyPress(keys::kEscape); }),
        onScreen([] { Input::injectKeyPress(keys::kEscape); })}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(play(c.steps));
    EXPECT_EQ(list->profile, named("ANNE"));
    EXPECT_EQ(names(*list), (std::vector<std::string>{"ANNE", "BEN"}));
  }
}

// A list made longer than ten rows by hand: the arrows show, and scroll no
// further than the first and the last player.
TEST_F(ProfileScreen, UpAndDownNeverLeaveTheList) {
  std::vector<std::string> players;
  for (int i = 0; i < 12; ++i) players.push_back(std::string("P") + static_cast<char>('A' + i));
  signOn(players);
  std::vector<int> starts;
  std::vector<Step> steps;
  for (const char* arrow : {"DOWN", "DOWN", "DOWN", "UP", "UP", "UP"}) {
    steps.push_back(onScreen([this, arrow] { clickWidget(*screen->Gui, arrow); }));
    // Each of these steps only records the first row shown once the click before it has been
    // handled.
    steps.push_back({[] { return true; }, [this, &starts] { starts.push_back(screen->startN); }});
  }
  steps.push_back(onScreen([] { Input::injectKeyPress(keys::kEscape); }));
  // Each click is read in the frame after it.
  for (size_t i = 1; i < steps.size() - 1; i += 2) {
    auto wait = std::make_shared<int>(0);
    steps[i].ready = [wait] { return ++*wait > 2; };
  }
  EXPECT_TRUE(play(steps));
  // With 12 players and ten rows, the first row shown can go no higher than 12 − 10 = 2; "DOWN"
  // stops there and "UP" stops at 0.
  EXPECT_EQ(starts, (std::vector<int>{1, 2, 2, 1, 0, 0}));
  screen->startN = 2;
  // Starting at row 2, row 9 shows player index 2 + 9 = 11, the twelfth name, "PL".
  EXPECT_EQ(screen->rowProfile(9)->name, "PL") << "the last row shows the last player";
}

TEST_F(ProfileScreen, Pictures) {
  signOn({"ANNE", "BEN", "CORA", "DAVY"});
  list->chooseProfile(named("BEN"));
  mainMenu().prepare();  // the menu greets the player
  const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR");
  const auto keep = [dir](const std::string& name) {
    if (dir) {
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name + ".png")) << name;
    }
  };
  const auto show = [](TEkran& shown, int frames) {
    for (int i = 0; i < frames; ++i) {
      clearFrame();
      shown.update();
      shown.draw();
      // The last frame is left open so `keep` can save it; the caller ends it afterwards.
      if (i < frames - 1) endFrame(0);
    }
  };
  mainMenu().fade = 0;  // the menu in view underneath
  screen->prepare(&mainMenu());
  // Selects CORA while the pointer rests on row 0, so the picture shows a selected row and a
  // hovered row, ANNE, that differ.
  screen->clicked = named("CORA");
  Input::injectMouseMove(TProfileManagerScreen::kRowX + 40, TProfileManagerScreen::kRowY + 12);
  show(*screen, 60);
  EXPECT_EQ(screen->over, named("ANNE"));
  keep("profile-manager");
  endFrame(0);
  TEnterText& entry = enterText();
  // "ANN" matches no player, so `exists` stays 0; changing the entry to "ANNE", a name already
  // taken, turns it to 1.
  entry.prepare(screen, "ANN");
  Input::injectMouseMove(900, 700);
  show(entry, 75);  // the caret shown: on, off, on
  EXPECT_EQ(entry.exists, 0);
  keep("name-entry");
  endFrame(0);
  entry.entry = "ANNE";
  show(entry, 10);
  EXPECT_EQ(entry.exists, 1);
  keep("name-entry-taken");
  endFrame(0);
  // Detaches the entry from the screen; the onScreen condition of the helpers above requires it to
  // be attached to nothing.
  entry.ekran = nullptr;
}

}  // namespace
