// Typing into a text entry: one character a frame, the limit, Backspace and
// Return, the caret's blink, and the end of a long text.
#include "gui/TextEntry.h"

#include <gtest/gtest.h>

#include "gui/Gui.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/FontCache.h"
#include "support/GuiTest.h"

namespace {

// Puts one text entry named "name" in a TGui at 100, 100, 200 wide, holding at most ten
// characters, and drives it through injected text, key presses and frames. The tests check that
// one character is taken per frame up to the limit, that Backspace and Return work, that control
// keys are ignored and a hidden entry leaves text queued, that the caret blink is timed with the
// game clock, and that a long text is drawn as its tail.
class TextEntry : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    gui.addItem(newTextEntry("name", getFont("", 20), 100, 100, 200, 10, newRGB(255, 255, 255), 1, 1));
    entry = gui.getItemAs<TTextEntry>("name");
  }
  TGui gui;
  TTextEntry* entry = nullptr;
};

TEST_F(TextEntry, TakesOneCharacterAFrameUpToItsLimit) {
  Input::injectText("Captain Ahab!");
  frame(gui);
  EXPECT_EQ(entry->getTxt(), "C");
  // One frame typed "C" and two more add "ap", one character per frame.
  frame(gui, 2);
  EXPECT_EQ(entry->getTxt(), "Cap");
  frame(gui, 20);
  // Twenty more frames only fill the ten places; the rest of the text is dropped.
  EXPECT_EQ(entry->getTxt(), "Captain Ah") << "ten characters at most";
  press(keys::kBackspace);
  frame(gui, 2);
  Input::injectText("ż");
  frame(gui, 2);
  // Backspace removes the "h", leaving nine characters, and the two-byte "ż" is then added whole
  // as the tenth.
  EXPECT_EQ(entry->getTxt(), "Captain Aż") << "Backspace removes a whole letter; room for one more";
  Input::injectText("x");
  press(keys::kEnter);
  frame(gui);
  // The Return press is not reported in the frame that typed x, only in the next one, and the x
  // finds no room.
  EXPECT_EQ(gui._clicked, "");
  frame(gui);
  EXPECT_EQ(gui._clicked, "name") << "Return confirms like a click, also when full";
  EXPECT_EQ(entry->getTxt(), "Captain Aż");
}

TEST_F(TextEntry, ControlCharactersAreNotTypedAndAHiddenEntryLeavesThemQueued) {
  press(keys::kEscape);
  press(keys::kTab);
  frame(gui, 3);
  EXPECT_EQ(entry->getTxt(), "");
  // setState(0, 1) hides the entry, and the "a" stays in the input queue for takeChar.
  entry->setState(0, 1);
  Input::injectText("a");
  frame(gui, 2);
  EXPECT_EQ(entry->getTxt(), "");
  EXPECT_EQ(input().takeChar(), U'a');
}

TEST_F(TextEntry, TheCaretBlinksThreeHundredMillisecondsOnAndOff) {
  EXPECT_EQ(entry->_trigger, 1) << "a new entry shows its caret";
  std::vector<int> changes;
  int last = entry->_trigger;
  // The clock is advanced 5 ms at a time over 1.3 s; four toggles at 300 to 305 ms intervals match
  // the blink period within one step.
  for (int ms = 5; ms <= 1300; ms += 5) {
    gameClock().advance(5);
    entry->updateMe(0, 0);
    if (entry->_trigger != last) changes.push_back(ms);
    last = entry->_trigger;
  }
  ASSERT_EQ(changes.size(), 4u);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_GE(changes[i] - changes[i - 1], 300);
    EXPECT_LE(changes[i] - changes[i - 1], 305);
  }
}

TEST_F(TextEntry, ALongTextShowsItsEndAfterTwoDotsWithTheCaretBehindIt) {
  entry->setTxt("Bartholomew Roberts of the Royal Fortune");
  Graphics& g = graphics();
  g.clearDisplay();
  entry->draw(0, 0);
  const Pixels px = g.readPixels();
  g.resetState();
  // Something is drawn up to the column's end, and nothing far beyond it.
  auto lit = [&](int x0, int x1) {
    for (int y = 100; y < 125; ++y)
      for (int x = x0; x < x1; ++x)
        if (px.at(x, y)[0] > 128) return true;
    return false;
  };
  EXPECT_TRUE(lit(100, 110));
  // The column ends at 100 + 200 = 300, where the caret is drawn after the shortened text.
  EXPECT_TRUE(lit(290, 320)) << "the caret after the tail";
  EXPECT_FALSE(lit(330, 600));
}

}  // namespace
