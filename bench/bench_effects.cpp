// A frame full of effects, off-screen: 20 emitters spraying drive-trail and
// cannon sparks over a thousand resident particles, about 2,000 live in all,
// with the update and the drawing measured apart, beside the floor frame
// (clearing and drawing one backdrop) that every screen pays anyway.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "core/RunSlot.h"
#include "effects/Emitters.h"
#include "effects/ParticleEffects.h"
#include "effects/Particles.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
const char* const kBackdrop = "gfx/backgrounds/background-8.jpg";

// The display, the particle pictures and a stepped clock, for the whole program.
struct Screen {
  Screen() {
    static const bool moved = chdir(QUILLMERE_GAME_DIR) == 0;
    (void)moved;
    platform::Options options;
    options.headless = true;
    platform::start(options);
    graphics().openOffscreen(1024, 768);
    // Every frame is rendered: the floor frame repeats, and a skipped repeat
    // would measure nothing.
    graphics().setSkipUnchangedFrames(false);
    gameClock().useSteppedTime();
    gameRandom().seed(7);
    backdrop = Image::load(kBackdrop);
  }
  ImagePtr backdrop;
};

Screen& screen() {
  static Screen s;
  return s;
}

void floorFrame() {
  Graphics& g = graphics();
  g.clearDisplay();
  g.resetState();
  g.drawImage(screen().backdrop, 0, 0);
}

// The effects of the run, filled: 20 emitters of the drive trail and the
// cannon ball spraying sparks, and the rest of the 2,000 made by the table's
// other factories (coins' sparkles, pieces, puffs), topped up every frame as
// they die, so the frame carries at least 2,000 particles at every stage of
// their lives.
struct Effects {
  static constexpr size_t kParticles = 2000;

  Effects() {
    screen();
    loadParticleImages();
    for (int i = 0; i < 20; ++i)
      createEmitter(i < 15 ? TEmitter::kDriveTrail : TEmitter::kCannonTrail, static_cast<float>(80 + 45 * i),
                    static_cast<float>(200 + 20 * (i % 10)), 0, 1, 100000000);
    // Into the steady state: particles come and go at the same rate.
    for (int i = 0; i < 120; ++i) update();
  }
  static void topUp() {
    Random& r = gameRandom();
    while (particleList().size() < kParticles) {
      const float x = static_cast<float>(r.rand(20, 1000)), y = static_cast<float>(r.rand(20, 740));
      switch (r.rand(0, 9)) {
        case 0: case 1: case 2: createGoldSparkle(x, y); break;
        case 3: case 4: createSparkleBurst(TSparkle::Cyan, x, y); break;
        case 5: createFireSpark(x, y, x + static_cast<float>(r.rand(-20, 20)), y + 50); break;
        case 6: createSwordSparkle(x, y); break;
        case 7: createFallingPiece(x, y, static_cast<float>(r.rand(-60, 60)), 0, 0, 360, nullptr, r.rand(24, 25)); break;
        case 8: createSnowChunk(x, y); break;
        default: createSmokePuff(x, y); break;
      }
    }
  }
  static void update() {
    gameClock().advance(kFrameMs);
    updateEmitters();
    updateParticles();
    topUp();
  }
  ScopedRunObject<TParticles> particles;
  ScopedRunObject<TEmitters> emitters;
};

// The pixels the particles of the default list cover as they are drawn now:
// what the drawing costs grows with them.
double coveredPixels() {
  double pixels = 0;
  const auto& images = particles().images;
  particleList().forEach([&](const TParticle& p) {
    if (p.n < 0 || p.n >= static_cast<int>(images.size()) || !images[static_cast<size_t>(p.n)]) return;
    const Image& image = *images[static_cast<size_t>(p.n)];
    pixels += image.width() * image.height() * p.s * p.s * (p.n == 32 || p.n == 33 ? 2 : 1);
  });
  return pixels;
}

void BM_FloorFrame(benchmark::State& state) {
  screen();
  for (auto _ : state) {
    floorFrame();
    graphics().present();
  }
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_EffectsUpdate(benchmark::State& state) {
  Effects effects;
  for (auto _ : state) Effects::update();
  state.counters["particles"] = static_cast<double>(particleList().size());
  state.counters["emitters"] = static_cast<double>(emitterList().size());
}
BENCHMARK(BM_EffectsUpdate)->Unit(benchmark::kMicrosecond);

void BM_EffectsDraw(benchmark::State& state) {
  Effects effects;
  for (auto _ : state) {
    state.PauseTiming();
    Effects::update();
    floorFrame();
    state.ResumeTiming();
    drawParticles();
    graphics().present();
  }
  state.counters["particles"] = static_cast<double>(particleList().size());
  state.counters["pixels"] = coveredPixels();
}
BENCHMARK(BM_EffectsDraw)->Unit(benchmark::kMicrosecond);

// The whole frame: the floor, the update and the drawing.
void BM_EffectsFrame(benchmark::State& state) {
  Effects effects;
  for (auto _ : state) {
    floorFrame();
    Effects::update();
    drawParticles();
    graphics().present();
  }
  state.counters["particles"] = static_cast<double>(particleList().size());
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
