/*
 * Checks the shared mouse state, with the cursor artwork replaced by two white 16 by 16 shapes
 * whose hot spot is (8, 10). Input is injected through the platform layer, and poll() does what a
 * frame does, pumping system events and then updating the mouse, so each poll stands for one
 * frame. The tests cover click and drag timing, movement per frame, rectangle hits, choosing a
 * shape by name, clearing a click, and drawing the game's own pointer only when the settings ask
 * for it.
 */
#include "gui/Mouse.h"

#include <gtest/gtest.h>

#include "frame/Frame.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "resources/Settings.h"
#include "screens/Options.h"
#include "support/GameSession.h"

namespace {

class MouseState : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
    // Two plain shapes of our own, so the tests do not depend on the artwork.
    mouse().listaKursorow.clear();
    mouse().cur = nullptr;
    for (const char* id : {"normal", "over"}) {
      Pixels px(16, 16);
      // Every byte at 255 makes the shape opaque white.
      for (auto& byte : px.rgba) byte = 255;
      mouse().loadCursor(id, Image::fromPixels(px), 8, 10);
    }
  }
  // One poll, as a frame does.
  void poll() {
    platform::pollSystem();
    mouse().update();
  }
};

TEST_F(MouseState, APressIsAClickInItsFrameAndADragAfterwards) {
  Input::injectMouseMove(100, 100);
  poll();
  Input::injectMouseButton(1, true);
  poll();
  // In the frame of the press it counts as a click, and from the next frame on as a hold.
  EXPECT_GE(mouse().leftPressed, 1);
  EXPECT_EQ(mouse().leftHolded, 0) << "the frame of a click is not a drag";
  poll();
  EXPECT_EQ(mouse().leftPressed, 0);
  EXPECT_EQ(mouse().leftHolded, 1);
  Input::injectMouseButton(1, false);
  poll();
  EXPECT_EQ(mouse().leftHolded, 0);
  // Releasing also resets the hold time.
  EXPECT_EQ(mouse()._leftHoldedTime, 0);
}

TEST_F(MouseState, MovementIsMeasuredSinceTheLastFrame) {
  Input::injectMouseMove(200, 300);
  poll();
  Input::injectMouseMove(205, 290);
  poll();
  EXPECT_EQ(mouse().x, 205);
  // Velocity is the previous position minus the current one: 200 - 205 = -5 and 300 - 290 = 10.
  EXPECT_EQ(mouse().vx, -5);
  EXPECT_EQ(mouse().vy, 10);
}

TEST_F(MouseState, RectanglesIncludeTheirEdges) {
  struct Probe {
    int x, y, inside;
  } probes[] = {{451, 230, 1}, {716, 260, 1}, {717, 245, 0}, {500, 229, 0}};
  for (const Probe& p : probes) {
    mouse().x = p.x;
    mouse().y = p.y;
    // The rectangle 451, 230, 265, 30 includes x 716 (451 + 265) and y 230, but not x 717 or y
    // 229.
    EXPECT_EQ(mouse().inRect(451, 230, 265, 30), p.inside) << p.x << "," << p.y;
  }
}

TEST_F(MouseState, ShapesAreChosenByNameIgnoringCase) {
  TMouse& m = mouse();
  m.setCursor("OVER");
  EXPECT_EQ(m.cur->_id, "over");
  m.setCursor("no-such-shape");
  // An unknown name keeps the current shape.
  EXPECT_EQ(m.cur->_id, "over");
  EXPECT_FLOAT_EQ(m.cur->_img->handleX(), 8) << "the hot spot is the picture's handle";
  EXPECT_FLOAT_EQ(m.cur->_img->handleY(), 10);
}

TEST_F(MouseState, ClearHidesAClickFromEveryLaterTestInTheFrame) {
  Input::injectClick(50, 50);
  poll();
  ASSERT_GE(mouse().leftPressed, 1);
  mouse().clear();
  EXPECT_EQ(mouse().leftPressed, 0);
  // clear() also zeroes the platform's click count, so later code in the same frame sees no click.
  EXPECT_EQ(input().mouseHit(1), 0);
}

TEST_F(MouseState, TheGamePointerIsDrawnOnlyWhenChosen) {
  auto regionAfterDrawing = [&](int customCursor) {
    settings().customCursor = customCursor;
    options().setupMouse();
    clearFrame();
    mouse().setCursor("normal");
    mouse().x = 600;
    mouse().y = 600;
    // The shape is drawn at 600, 600, inside the 40 by 40 region read back from 590, 590.
    mouse().draw();
    return graphics().readPixels(590, 590, 40, 40).rgba;
  };
  clearFrame();
  const auto empty = graphics().readPixels(590, 590, 40, 40).rgba;
  EXPECT_EQ(regionAfterDrawing(0), empty) << "the system pointer is used: nothing drawn";
  EXPECT_NE(regionAfterDrawing(1), empty) << "the game's own pointer is drawn";
}

}  // namespace
