// Which widget the pointer is over and which one was clicked: overlaps,
// visibility, activity, keys, and what the document reports and plays.
#include <gtest/gtest.h>

#include <memory>

#include "frame/Ekran.h"
#include "gui/Gui.h"
#include "gui/GuiSounds.h"
#include "gui/Mouse.h"
#include "platform/Input.h"
#include "support/GuiTest.h"

namespace {

// A plain widget covering (x, y, w, h).
std::unique_ptr<TGuiObject> area(const char* name, int x, int y, int w, int h) {
  // Builds plain widgets with area() and puts two overlapping ones in a TGui: "back" covers
  // 100..300 by 100..200, and "front", added later, covers 150..200 by 120..170. The fixture
  // counts the over and click sounds through guisound callbacks. Each test moves the pointer,
  // clicks or presses keys, runs frames and reads which widget the document reports as over or
  // clicked, along with each widget's own flags, fades and position.
  auto o = std::make_unique<TGuiObject>();
  o->_id = name;
  o->dim = newDim(x, y, w, h);
  return o;
}

class GuiPointer : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    gui.addItem(area("back", 100, 100, 200, 100));
    gui.addItem(area("front", 150, 120, 50, 50));
    back = gui.getItem("back");
    front = gui.getItem("front");
    // The two lambdas capture this, so TearDown disconnects them before the fixture goes away.
    guisound::connect([this] { ++overs; }, [this] { ++clicks; });
  }
  void TearDown() override {
    guisound::disconnect();
    GuiTest::TearDown();
  }
  TGui gui;
  TGuiObject* back = nullptr;
  TGuiObject* front = nullptr;
  int overs = 0, clicks = 0;
};

TEST_F(GuiPointer, TheLaterOfOverlappingWidgetsIsReportedAndEdgesCount) {
  struct Probe {
    float x, y;
    const char* over;
  } probes[] = {{160, 130, "front"}, {120, 110, "back"}, {150, 120, "front"}, {200, 170, "front"},
                {300, 200, "back"},  {301, 150, ""},     {99, 150, ""}};
  // The edges are inclusive: (150, 120) and (200, 170) are front's corners and (300, 200) is
  // back's far corner, while 301 and 99 lie just outside back.
  for (const Probe& p : probes) {
    pointAt(p.x, p.y);
    frame(gui);
    EXPECT_EQ(gui._over, p.over) << p.x << "," << p.y;
  }
  clickAt(160, 130);
  frame(gui);
  EXPECT_EQ(gui._clicked, "front");
  // The document names only the later widget, but the widget underneath also sets its own clicked
  // flag.
  EXPECT_EQ(back->_clicked, 1) << "the widget underneath saw the click too";
  frame(gui);
  EXPECT_EQ(gui._clicked, "") << "a click lasts one frame";
}

TEST_F(GuiPointer, HiddenWidgetsNeverReactInactiveOnesAreSkipped) {
  // setState(0, 1) hides front while leaving it active; both its key and the click at its spot
  // must then go to the back widget.
  front->setKey(keys::kSpace);
  front->setState(0, 1);
  clickAt(160, 130);
  press(keys::kSpace);
  frame(gui);
  EXPECT_EQ(front->_over, 0);
  EXPECT_EQ(front->_clicked, 0);
  EXPECT_EQ(gui._clicked, "back");
  // The Space press is still pending after the frame, so other code can read it.
  EXPECT_GT(input().keyHit(keys::kSpace), 0) << "a hidden widget leaves its key to others";
  front->setState(1, 0);
  clickAt(160, 130);
  press(keys::kSpace);
  frame(gui);
  EXPECT_EQ(front->_clicked, 0);
  EXPECT_EQ(gui._clicked, "back") << "an inactive widget lets the click through";
}

TEST_F(GuiPointer, AWidgetsKeyClicksItWhereverThePointerIs) {
  front->setKey(keys::kEnter);
  // The pointer is far from every widget, yet the key alone makes front both the clicked widget
  // and the hovered one.
  pointAt(900, 700);
  press(keys::kEnter);
  frame(gui);
  EXPECT_EQ(gui._clicked, "front");
  EXPECT_EQ(gui._over, "front");
}

TEST_F(GuiPointer, ClickedItemIgnoresCaseAndOnlyAClickPlaysTheClickSound) {
  clickAt(120, 110);
  frame(gui);
  EXPECT_EQ(clicks, 1) << "the document plays the click of its frame";
  // clickedItem matches names without regard to case, and it plays the click sound only when it
  // answers 1.
  EXPECT_EQ(gui.clickedItem("front"), 0);
  EXPECT_EQ(clicks, 1) << "asking about a widget that was not clicked plays nothing";
  EXPECT_EQ(gui.clickedItem("BACK"), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(gui.overItem("Back"), 1);
  frame(gui);
  // After a frame with no click, an empty name does not match the empty clicked name.
  EXPECT_EQ(gui.clickedItem(""), 0) << "nothing clicked is not a widget without a name";
}

TEST_F(GuiPointer, EnteringAWidgetPlaysOverOnceAndSetsThePointerShape) {
  pointAt(120, 110);
  // Three frames over the same widget play the over sound once, on entering.
  frame(gui, 3);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(mouse().cur->_id, "over");
  pointAt(160, 130);
  frame(gui);
  EXPECT_EQ(overs, 2) << "another widget under the pointer";
  pointAt(500, 500);
  frame(gui);
  EXPECT_EQ(overs, 2);
  EXPECT_EQ(mouse().cur->_id, "normal");
}

TEST_F(GuiPointer, AScreenGivesItsWidgetsItsOpacity) {
  TEkran screen;
  screen.Gui = std::make_unique<TGui>();
  screen.Gui->addItem(area("w", 0, 0, 10, 10));
  TGuiObject* w = screen.Gui->getItem("w");
  w->wygasAlpha();
  screen.alpha = 0.25f;
  // _updateGui copies the screen's alpha into both the widget's current and target opacity,
  // overriding the fade started just before.
  screen._updateGui();
  EXPECT_FLOAT_EQ(w->_alpha, 0.25f);
  EXPECT_FLOAT_EQ(w->_dAlpha, 0.25f);
}

TEST_F(GuiPointer, OpacityAndScaleApproachTheirTargets) {
  front->wygasAlpha();
  front->wygasScale();
  frame(gui, 10);
  // Ten frames take both values from their start to 0.7, and fifty frames in all bring the opacity
  // to exactly 0.
  EXPECT_NEAR(front->_alpha, 0.7f, 1e-4f);
  EXPECT_NEAR(front->_scale, 0.7f, 1e-4f);
  frame(gui, 40);
  EXPECT_EQ(front->_alpha, 0) << "stops on the target";
  // The move to a new position is whole: from (150, 120) by -139 and -99.
  front->setPosition(10.7f, 20.2f);
  EXPECT_FLOAT_EQ(front->dim.x, 11);
  // The width of 50 is kept, so x2 is 11 + 50.
  EXPECT_FLOAT_EQ(front->dim.x2, 61);
  EXPECT_FLOAT_EQ(front->dim.y1, 21);
}

}  // namespace
