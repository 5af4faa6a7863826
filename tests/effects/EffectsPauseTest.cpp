// In a running game, the pause screen (the window losing focus) stops the
// clocks of the effects: a particle, an emitter and a caption go on after it
// from where they stood.
#include <gtest/gtest.h>

#include "effects/CaptionEffects.h"
#include "effects/Captions.h"
#include "effects/Emitter.h"
#include "effects/Particle.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "support/GameSession.h"

namespace {

class EffectsPause : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }
};

TEST_F(EffectsPause, ThePauseScreenMovesTheEffectsClocksOnByItsLength) {
  TParticlePtr particle;
  TEmitterPtr emitter;
  std::shared_ptr<TSpecImgCaption> caption;
  int64_t born = 0, emitterEnd = 0, captionTime = 0, pausedAt = 0, pauseLength = 0;
  int pausedFrames = 0;
  int quitAt = -1;
  onEachFrame([&](int frame) {
    if (frame == 10) {
      particle = createParticle(3, 100, 100, 200, 200, 150, 150, {}, 1, 0, 1, 1, 0, 0, BlendMode::Light, 0, 5000);
      particle->update();
      emitter = createEmitter(TEmitter::kDriveTrail, 300, 300, 0, 10, 5000);
      caption = createPulseCaption(captionSlot::k5x, 512, 334, 5000);
      born = particle->bornTime;
      emitterEnd = emitter->endTime;
      captionTime = caption->time;
      pausedAt = gameClock().millisecs();
      Input::injectFocus(false);
    } else if (input().suspended()) {
      if (++pausedFrames == 30) Input::injectFocus(true);
    } else if (pausedFrames > 0 && pauseLength == 0) {
      pauseLength = gameClock().millisecs() - pausedAt;
      Input::injectKeyPress(keys::kEscape);
      quitAt = frame + 20;
    } else if (frame == quitAt) {
      Input::injectKeyPress(keys::kEnter);  // yes, quit
    }
  });
  EXPECT_EQ(runToEnd(), 0);
  ASSERT_GT(pauseLength, 400);
  // Shifted by the pause, give or take the frame on either side of it.
  EXPECT_NEAR(static_cast<double>(particle->bornTime - born), static_cast<double>(pauseLength), 40);
  EXPECT_NEAR(static_cast<double>(emitter->endTime - emitterEnd), static_cast<double>(pauseLength), 40);
  EXPECT_NEAR(static_cast<double>(caption->time - captionTime), static_cast<double>(pauseLength), 40);
}

}  // namespace
