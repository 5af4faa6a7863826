// The hover behaviour of every button type, frame by frame at 60 frames a
// second, and the state animations of animated buttons.
#include <gtest/gtest.h>

#include <string>

#include "gui/Button.h"
#include "gui/Gui.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "support/GuiTest.h"

namespace {

// The button's centre, where POSITION places it in make. over() points here, and away() points far
// from it.
constexpr float kX = 300, kY = 300;

class ButtonHover : public GuiTest {
 protected:
  // A document holding one button declared with `properties`, at (kX, kY).
  TButton* make(const std::string& properties, const char* name = "b") {
    gui = parse("FONT f { URL = \"gfx/fonts/font.ttf\" SIZE = 20 }\nBUTTON " + std::string(name) +
                " { POSITION = \"300 300\" FONT = \"f\" " + properties + " }");
    EXPECT_TRUE(errors.empty()) << errors.front();
    return gui->getItemAs<TButton>(name);
  }
  void away() { pointAt(900, 700); }
  void over() { pointAt(kX, kY); }
  std::unique_ptr<TGui> gui;
};

// Scale moves by 0.1 a frame. Two frames pointed at give 1.2, or the type's own size if that is
// smaller, and twelve give the full size, since 2 needs ten. The click frame drops it to 1, and
// the next frame grows it again to 1.1. Holding the button for three frames keeps it at 1 only for
// the types marked holdSnaps. Thirty frames away bring every type back to 1.
TEST_F(ButtonHover, EachTypeGrowsToItsOwnSizeAndAPressPutsItBack) {
  struct Case {
    const char* declaration;
    float grown;     // _buttonScale once pointed at long enough
    bool holdSnaps;  // holding the button down keeps it at rest too
  } cases[] = {
      {"TYP = \"SIMPLE_BUTTON\" GFX = \"gfx/gui/buttons/round.png\"", 2, false},
      {"TYP = \"TEXT_SPEC_BUTTON2\" GFX = \"gfx/gui/buttons/plank.png\" TXT = \"Go\"", 1.1f, false},
      {"TYP = \"TEXT_SPEC_BUTTON3\" GFX = \"gfx/gui/buttons/plank.png\" TXT = \"Go\"", 1.3f, false},
      {"TYP = \"TEXT_BUTTON\" TXT = \"Set sail\"", 2, true},
      {"TYP = \"TEXT_SPEC_BUTTON6\" TXT = \"Set sail\"", 2, true},
      {"TYP = \"TEXT_SPEC_BUTTON4\" GFX = \"gfx/gui/buttons/plank.png\" TXT = \"Go\"", 1.1f, true},
      {"TYP = \"TEXT_SPEC_BUTTON7\" GFX = \"gfx/gui/buttons/plank.png\" ADDGFX = \"gfx/gui/buttons/glow.png\" "
       "TXT = \"Go\"",
       1.1f, true},
      {"TYP = \"TEXT_SPEC_BUTTON5\" GFX = \"gfx/gui/buttons/plank.png\" TXT = \"Go\"", 1.3f, true},
  };
  for (const Case& c : cases) {
    TButton* b = make(c.declaration);
    ASSERT_NE(b, nullptr) << c.declaration;
    over();
    frame(*gui, 2);
    EXPECT_NEAR(b->_buttonScale, std::min(c.grown, 1.2f), 1e-4f) << c.declaration << ": 0.1 a frame";
    frame(*gui, 10);
    EXPECT_FLOAT_EQ(b->_buttonScale, c.grown) << c.declaration;
    clickAt(kX, kY);
    frame(*gui);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1) << c.declaration << ": the click frame";
    frame(*gui);
    EXPECT_NEAR(b->_buttonScale, 1.1f, 1e-4f) << c.declaration << ": grows again";
    Input::injectMouseButton(1, true);
    frame(*gui, 3);
    EXPECT_EQ(b->_buttonScale == 1, c.holdSnaps) << c.declaration << ": while held";
    Input::injectMouseButton(1, false);
    away();
    frame(*gui, 30);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1) << c.declaration;
  }
}

// Ten frames at 0.1 bring the scale to 2, so with _alpha at 1 the product is 1 × 1 × 0.3.
TEST_F(ButtonHover, ASimpleButtonGlowsToThreeTenthsInTenFrames) {
  TButton* b = make("TYP = \"SIMPLE_BUTTON\" GFX = \"gfx/gui/buttons/round.png\"");
  over();
  frame(*gui, 10);
  EXPECT_FLOAT_EQ(b->_alpha * (b->_buttonScale - 1) * 0.3f, 0.3f);
}

// The picture holds two frames side by side, 144 px in all, and the lit frame fades by 0.08 a
// frame. 13 frames away take it to 0 from any start. 5 frames pointed at give 0.4, and 8 more
// would give 1.04 but hold at 1.
TEST_F(ButtonHover, ABlendButtonFadesItsLitFrameByEightHundredthsAFrame) {
  TButton* b = make("TYP = \"BLEND_BUTTON\" GFX = \"gfx/gui/buttons/plank-2.png\" DIR = \"H\"");
  ASSERT_NE(b->_image, nullptr);
  EXPECT_EQ(b->_image->frames(), 2);
  EXPECT_EQ(b->_image->width(), 144) << "two frames side by side";
  away();
  frame(*gui, 13);
  EXPECT_FLOAT_EQ(b->_buttonAlpha, 0);
  over();
  frame(*gui, 5);
  EXPECT_NEAR(b->_buttonAlpha, 0.4f, 1e-4f);
  frame(*gui, 8);
  EXPECT_FLOAT_EQ(b->_buttonAlpha, 1);
}

// The shown frame is 0 at rest, 1 pointed at and 2 held down. Once setState(1, 0) has made the
// button inactive it shows 3, and the pointer no longer matters.
TEST_F(ButtonHover, AFourStepButtonShowsTheFrameOfItsState) {
  TButton* b = make("TYP = \"FSTEP_BUTTON\" GFX = \"gfx/gui/buttons/plank-4.png\"");
  ASSERT_EQ(b->_image->frames(), 4);
  away();
  frame(*gui);
  EXPECT_EQ(b->fourStepFrame(), 0);
  over();
  frame(*gui);
  EXPECT_EQ(b->fourStepFrame(), 1);
  Input::injectMouseButton(1, true);
  frame(*gui, 2);
  EXPECT_EQ(b->fourStepFrame(), 2);
  Input::injectMouseButton(1, false);
  b->setState(1, 0);
  for (float x : {kX, 900.0f}) {
    pointAt(x, kY);
    frame(*gui);
    EXPECT_EQ(b->fourStepFrame(), 3) << "inactive, wherever the pointer is";
  }
}

TEST_F(ButtonHover, TheCannonFadesOutWhenHiddenAndIsStillDrawn) {
  TButton* b = make("TYP = \"FSTEP_BUTTON\" GFX = \"gfx/gui/buttons/round-4.png\"", "cannon");
  b->setState(0, 0);
  frame(*gui, 5);
  EXPECT_NEAR(b->_cannonButAlpha, 0.75f, 1e-4f);
  frame(*gui, 20);
  EXPECT_FLOAT_EQ(b->_cannonButAlpha, 0);
  b->setState(1, 1);
  frame(*gui, 4);
  EXPECT_NEAR(b->_cannonButAlpha, 0.2f, 1e-4f);
}

// _old4StepB keeps the frame being left and _new4StepB the frame coming in, whose alpha rises by
// 0.05 a frame: 0.05 after one frame, 0.5 after ten. Going inactive starts a new cross-fade from
// frame 1 to frame 3.
TEST_F(ButtonHover, AFourStepBlendButtonCrossFadesToTheNewFrame) {
  TButton* b = make("TYP = \"FSTEP_BLEND_BUTTON\" GFX = \"gfx/gui/buttons/parchment-4.png\"");
  away();
  frame(*gui);
  over();
  frame(*gui);
  EXPECT_EQ(b->_old4StepB, 0);
  EXPECT_EQ(b->_new4StepB, 1);
  EXPECT_NEAR(b->_newAlpha, 0.05f, 1e-4f);
  frame(*gui, 9);
  EXPECT_NEAR(b->_newAlpha, 0.5f, 1e-4f);
  b->setState(1, 0);
  frame(*gui);
  EXPECT_EQ(b->_old4StepB, 1);
  EXPECT_EQ(b->_new4StepB, 3);
}

// _textScale holds one scale per character of the caption, spaces included, and the wave passes
// spaces at 1. Pointing away resets _chrN to 0 and every scale to 1.
TEST_F(ButtonHover, TheLetterWaveRunsAlongTheCaptionSteppingOverSpaces) {
  TButton* b = make("TYP = \"TEXT_SPEC_BUTTON1\" TXT = \"Go on\"");
  over();
  frame(*gui, 5);  // the wave at 0.4: the first letter rising toward 2
  EXPECT_NEAR(b->_textScale[0], 1.8f, 1e-3f);
  frame(*gui, 5);  // at 0.8: falling from 1.5
  EXPECT_NEAR(b->_textScale[0], 0.9f, 1e-3f);
  EXPECT_FLOAT_EQ(b->_textScale[1], 1);
  frame(*gui, 20);  // at 2.4, a space: the wave goes on at 3.4
  EXPECT_FLOAT_EQ(b->_textScale[2], 1);
  EXPECT_NEAR(b->_textScale[3], 1.8f, 1e-3f);
  away();
  frame(*gui);
  EXPECT_EQ(b->_chrN, 0);
  for (float s : b->_textScale) EXPECT_FLOAT_EQ(s, 1);
}

// An empty or all-space caption gives the wave no letter to reach. With its bounds set to the
// whole screen the button counts as pointed at, and 30 frames must still return with every scale
// at 1.
TEST_F(ButtonHover, ACaptionWithNoLetterHasNoWave) {
  for (const char* caption : {"", "   "}) {
    TButton* b = make(std::string("TYP = \"TEXT_SPEC_BUTTON1\" TXT = \"") + caption + "\"");
    b->dim = newDim(0, 0, 1024, 768);  // pointed at, whatever its size
    frame(*gui, 30);  // must come back
    for (float s : b->_textScale) EXPECT_FLOAT_EQ(s, 1) << '"' << caption << '"';
  }
}

// The scheme gives NORMAL frame 1, OVER frames 2 and 3 at 100 ms each, ACTIVE frame 9 at 50 ms and
// UNACTIVE frame 1, so the picture needs nine frames. Six frames at 60 a second are 100 ms, one
// OVER step. Four frames outlast ACTIVE's 50 ms, after which OVER plays again while pointed at.
TEST_F(ButtonHover, AnAnimatedButtonPlaysTheAnimationOfItsState) {
  TButton* b = make(
      "TYP = \"ANIM_BUTTON\" GFX = \"gfx/gui/buttons/round-anim.png\" DIR = \"H\" "
      "SCHEMAT = \"NORMAL 1 OVER(100) 2 3 ACTIVE(50) 9 UNACTIVE 1\"");
  ASSERT_EQ(b->_image->frames(), 9) << "as many frames as the scheme's highest";
  EXPECT_EQ(b->aktAnim, b->_animNormal);
  over();
  frame(*gui);
  EXPECT_EQ(b->aktAnim, b->_animOver);
  frame(*gui, 6);  // 100 ms later
  EXPECT_EQ(b->aktFrame, 1);
  clickAt(kX, kY);
  frame(*gui);
  EXPECT_EQ(b->aktAnim, b->_animActive);
  frame(*gui, 4);  // played through once
  EXPECT_EQ(b->aktAnim, b->_animOver) << "back to OVER while pointed at";
  away();
  frame(*gui);
  EXPECT_EQ(b->aktAnim, b->_animNormal);
  b->setState(1, 0);
  frame(*gui);
  EXPECT_EQ(b->aktAnim, b->_animUnActive);
  b->setState(1, 1);
  frame(*gui, 40);
  EXPECT_EQ(b->aktAnim, b->_animNormal) << "UNACTIVE ends once played through";
}

// With no OVER in the scheme, pointing changes nothing. Playing an unknown name logs the error and
// keeps the running animation.
TEST_F(ButtonHover, WithoutAnOverAnimationAnAnimatedButtonStaysNormal) {
  TButton* b = make("TYP = \"ANIM_BUTTON\" GFX = \"gfx/gui/buttons/round-anim.png\" DIR = \"H\" SCHEMAT = \"NORMAL 1\"");
  over();
  frame(*gui, 10);
  EXPECT_EQ(b->aktAnim, b->_animNormal);
  b->playAnim("nothing");
  EXPECT_EQ(errors.back(), "The object has no animation named nothing");
  EXPECT_EQ(b->aktAnim, b->_animNormal);
}

// A text button takes its width from the measured caption, and its centre from POSITION plus
// ADDDIM, at 310. A picture button takes the picture's 144 px and stays centred on 300, starting
// at 228.
TEST_F(ButtonHover, TheCaptionSetsTheBoundsOfCaptionButtonsAndPicturesOfTheOthers) {
  TButton* text = make("TYP = \"TEXT_BUTTON\" TXT = \"Ahoy\" ADDDIM = \"10 0\"");
  EXPECT_FLOAT_EQ(text->dim.w, text->_textWidth);
  EXPECT_FLOAT_EQ((text->dim.x1 + text->dim.x2) / 2, kX + 10);
  text->setText("Ahoy there");
  EXPECT_FLOAT_EQ(text->dim.w, text->_textWidth) << "measured again";
  TButton* plate = make("TYP = \"TEXT_SPEC_BUTTON2\" GFX = \"gfx/gui/buttons/plank.png\" TXT = \"Ahoy\"");
  EXPECT_FLOAT_EQ(plate->dim.w, 144);
  EXPECT_FLOAT_EQ(plate->dim.x1, kX - 72);
}

}  // namespace
