// The music: every track is a score of tools/contentgen/scores played by the
// General MIDI sound font, once through as it loops, brought to one loudness
// and written as OGG Vorbis. Each step renders a few tracks, so the build
// spreads them over the cores and a changed score renders its step alone.
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "Generator.h"
#include "MusicRenderer.h"

namespace {

constexpr double kShortest = 40, kLongest = 90;  // seconds a track may last
constexpr float kLoudness = 0.15f, kPeak = 0.9f;  // the level of every track: RMS, and at most this peak

std::string readScore(Output& out, const std::string& path) {
  out.readsInput(path);
  std::ifstream in(path);
  if (!in) throw GeneratorError("cannot read the score " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void renderTracks(Output& out, std::initializer_list<const char*> tracks) {
  MusicRenderer renderer(QUILLMERE_SOUND_FONT);
  for (const char* track : tracks) {
    const std::string path = std::string(QUILLMERE_SCORES) + "/" + track + ".score";
    const Score score = Score::parse(readScore(out, path), path);
    if (score.seconds() < kShortest || score.seconds() > kLongest)
      throw GeneratorError(path + " lasts " + std::to_string(score.seconds()) + " s; a track lasts 40 to 90 s");
    AudioClip clip = renderer.renderLoop(score);
    const double rms = clip.rms();
    const float peak = clip.peak();
    if (peak <= 0) throw GeneratorError(path + " makes no sound");
    const float gain = std::min(kPeak / peak, static_cast<float>(kLoudness / rms));
    for (float& s : clip.samples) s *= gain;
    out.sound(std::string("music/") + track + ".ogg", clip, 0.3f);
  }
}

const GeneratorRegistration kOpening("music-opening", [](Output& out) { renderTracks(out, {"title", "story", "story2"}); });
const GeneratorRegistration kSea("music-sea", [](Output& out) { renderTracks(out, {"sea-1", "sea-2", "storm"}); });
const GeneratorRegistration kShore("music-shore",
                                   [](Output& out) { renderTracks(out, {"beach-1", "beach-2", "port-1", "port-2"}); });
const GeneratorRegistration kBattle("music-battle",
                                    [](Output& out) { renderTracks(out, {"battle-1", "battle-2", "part-1", "part-2"}); });
const GeneratorRegistration kCold("music-cold",
                                  [](Output& out) { renderTracks(out, {"cave-1", "cave-2", "winter1", "winter2"}); });

}  // namespace
