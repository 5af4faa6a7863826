#include "MusicRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kBlock = 64;  // the synthesiser works in blocks of this many frames
// How long a note may still be heard after the loop's end, with its release
// and the reverb's tail: the loop's second pass starts this much before.
constexpr double kRingSeconds = 12;
// How long the loop's start takes to blend from the sound after its end.
constexpr double kBlendSeconds = 0.5;

struct Event {
  size_t frame;
  bool on;
  int channel, key, velocity;
};

void quiet(int, const char*, void*) {}

}  // namespace

MusicRenderer::MusicRenderer(const std::string& soundFont) {
  // Its information and warnings about the sound font's oddities are not ours to act on.
  fluid_set_log_function(FLUID_INFO, quiet, nullptr);
  fluid_set_log_function(FLUID_WARN, quiet, nullptr);
  fluid_set_log_function(FLUID_DBG, quiet, nullptr);
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", AudioClip::kRate);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  fluid_settings_setint(settings_, "synth.reverb.active", 1);
  fluid_settings_setint(settings_, "synth.polyphony", 192);
  fluid_settings_setnum(settings_, "synth.gain", 0.4);
  soundFont_ = soundFont;
  // This synthesiser only keeps the sound font's samples loaded: every piece
  // is played by a new one, which finds them in FluidSynth's sample cache.
  keeper_ = new_fluid_synth(settings_);
  if (!keeper_ || fluid_synth_sfload(keeper_, soundFont.c_str(), 1) == FLUID_FAILED) {
    if (keeper_) delete_fluid_synth(keeper_);
    delete_fluid_settings(settings_);
    throw std::runtime_error("cannot load the sound font " + soundFont + " (install fluid-soundfont-gm)");
  }
}

MusicRenderer::~MusicRenderer() {
  delete_fluid_synth(keeper_);
  delete_fluid_settings(settings_);
}

// A new synthesiser for every piece: nothing of the last one (the reverb's
// tail, its slowly turning modulation) is heard in the next.
void MusicRenderer::reset(const Score& score) {
  if (synth_) delete_fluid_synth(synth_);
  synth_ = new_fluid_synth(settings_);
  if (!synth_ || fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the sound font " + soundFont_ + " again");
  // Linear interpolation: the build renders several minutes of music, and
  // the difference is not heard at these pitches.
  fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
  fluid_synth_set_reverb_group_roomsize(synth_, -1, std::clamp(score.room, 0.0f, 1.0f));
  fluid_synth_set_reverb_group_damp(synth_, -1, 0.4);
  fluid_synth_set_reverb_group_width(synth_, -1, 0.8);
  fluid_synth_set_reverb_group_level(synth_, -1, 0.7);
  for (const ScoreInstrument& in : score.instruments) {
    if (in.drums) fluid_synth_bank_select(synth_, in.channel, 128);
    fluid_synth_program_change(synth_, in.channel, in.drums ? 0 : in.program);
    fluid_synth_cc(synth_, in.channel, 7, std::clamp(in.volume, 0, 127));
    fluid_synth_cc(synth_, in.channel, 10, std::clamp(in.pan, 0, 127));
    fluid_synth_cc(synth_, in.channel, 91, std::clamp(in.reverb, 0, 127));
    fluid_synth_cc(synth_, in.channel, 93, 0);
  }
}

AudioClip MusicRenderer::render(const Score& score, size_t from, size_t frames, size_t period, double framesPerUnit) {
  reset(score);
  std::vector<bool> drums(16, false);
  for (const ScoreInstrument& in : score.instruments) drums[static_cast<size_t>(in.channel)] = in.drums;
  std::vector<Event> events;
  for (size_t start = 0; start < frames; start += period)
    for (const ScoreNote& n : score.notes) {
      const size_t on = start + static_cast<size_t>(std::llround(n.start * framesPerUnit));
      // A little air between notes, as a player lifts a finger or a bow.
      const double held = drums[static_cast<size_t>(n.channel)] ? n.length : n.length * 0.92;
      const size_t off = start + static_cast<size_t>(std::llround((n.start + held) * framesPerUnit));
      if (on < from) continue;  // a note the rendering starts after: it is long over
      events.push_back({on - from, true, n.channel, n.key, n.velocity});
      events.push_back({std::max(off, on + 1) - from, false, n.channel, n.key, 0});
    }
  // In time order; at one time the notes that end go before those that begin.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  frames -= from;
  std::vector<float> left(frames), right(frames);
  size_t done = 0;
  auto renderTo = [&](size_t frame) {
    while (done < frame) {
      const size_t n = std::min<size_t>(frame - done, 1 << 14);
      fluid_synth_write_float(synth_, static_cast<int>(n), left.data() + done, 0, 1, right.data() + done, 0, 1);
      done += n;
    }
  };
  for (const Event& e : events) {
    if (e.frame >= frames) break;
    renderTo(e.frame);
    if (e.on) fluid_synth_noteon(synth_, e.channel, e.key, e.velocity);
    else fluid_synth_noteoff(synth_, e.channel, e.key);
  }
  renderTo(frames);
  delete_fluid_synth(synth_);
  synth_ = nullptr;
  AudioClip clip(2, frames);
  for (size_t i = 0; i < frames; ++i) {
    clip.samples[i * 2] = left[i];
    clip.samples[i * 2 + 1] = right[i];
  }
  return clip;
}

AudioClip MusicRenderer::renderLoop(const Score& score) {
  // A whole number of the synthesiser's blocks, so that every pass through
  // the loop meets the blocks alike.
  const double exact = score.seconds() * AudioClip::kRate;
  const size_t period = static_cast<size_t>(std::llround(exact / kBlock)) * kBlock;
  // The end of a first pass, then a whole second one, which already carries
  // the first one's last notes, and the start of a third.
  const size_t ring = std::min(period, static_cast<size_t>(kRingSeconds * AudioClip::kRate) / kBlock * kBlock);
  const size_t blend = std::min(period / 2, static_cast<size_t>(kBlendSeconds * AudioClip::kRate));
  const AudioClip rendered =
      render(score, period - ring, 2 * period + blend, period, static_cast<double>(period) / score.lengthUnits);
  const auto at = [&](size_t frame, int channel) { return rendered.samples[(frame - (period - ring)) * 2 + channel]; };
  AudioClip loop(2, period);
  for (size_t i = 0; i < period; ++i)
    for (int c = 0; c < 2; ++c) {
      // The reverb's slowly wandering delays never quite repeat: the loop's
      // start fades in from what the synthesiser played right after its end,
      // so the end runs on into the start sample for sample.
      const float start = at(period + i, c);
      if (i >= blend) {
        loop.samples[i * 2 + c] = start;
      } else {
        const float t = static_cast<float>(i) / static_cast<float>(blend);
        loop.samples[i * 2 + c] = start * t + at(2 * period + i, c) * (1 - t);
      }
    }
  return loop;
}

AudioClip MusicRenderer::renderOnce(const Score& score, double tailSeconds) {
  const double framesPerUnit = score.unitSeconds * AudioClip::kRate;
  const size_t frames = static_cast<size_t>(std::llround((score.seconds() + tailSeconds) * AudioClip::kRate));
  return render(score, 0, frames, frames, framesPerUnit);
}
