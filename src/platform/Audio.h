#pragma once
// Sound output through OpenAL Soft: sounds loaded from WAV or OGG files with
// a loop flag, each played on a channel of its own with a volume, paused,
// resumed and stopped.
//
// With no usable output (no sound card, a busy device, sound turned off) the
// game runs silent: sounds still load, so a broken file is still found, but
// no channel is ever made; every call stays safe and one line says why.
//
// The loopback output renders into memory instead of to a device, with no
// waiting and no sound card: tests hear exactly what a player would.
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioCodec.h"

class OggStream;
struct AudioToken;

enum class AudioOutput { kOff, kDevice, kLoopback };

// A loaded sound. Short sounds are held decoded; long OGG files (music) are
// held as they are and decoded while they play.
class Sound {
 public:
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool loops() const { return loop_; }
  const audiocodec::Format& format() const { return format_; }
  double seconds() const { return format_.rate > 0 ? static_cast<double>(format_.frames) / format_.rate : 0; }
  bool streamed() const { return encoded_ != nullptr; }

 private:
  friend class Audio;
  friend class Channel;
  Sound() = default;
  bool loop_ = false;
  audiocodec::Format format_;
  unsigned buffer_ = 0;                          // the decoded samples of a short sound
  std::shared_ptr<const std::string> encoded_;  // the file of a streamed sound
  std::shared_ptr<AudioToken> token_;
};
using SoundPtr = std::shared_ptr<Sound>;

// One playing of a sound. Made paused, so its volume can be set before the
// first sample is heard; destroying it stops it.
class Channel {
 public:
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Starts the channel, or goes on after `pause`. A stopped channel stays stopped.
  void play();
  void pause();
  void stop();
  // 0 (nothing heard) to 1 (as loud as the sound was made).
  void setVolume(float volume);
  float volume() const { return volume_; }
  // Started and neither ended nor stopped; a paused channel still counts.
  bool playing() const;
  bool paused() const { return paused_; }

 private:
  friend class Audio;
  Channel() = default;
  void refill();
  void release();
  SoundPtr sound_;
  std::unique_ptr<OggStream> stream_;
  unsigned source_ = 0;
  std::vector<unsigned> buffers_;  // a stream's queue
  float volume_ = 1;
  bool started_ = false, paused_ = false, stopped_ = false, streamEnded_ = false;
  std::shared_ptr<AudioToken> token_;
};
using ChannelPtr = std::shared_ptr<Channel>;

class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the output (closing any open one). False when it cannot be had: the
  // game then runs silent, and one line of the log says why.
  bool open(AudioOutput output);
  // Stops every channel and lets go of the output; sounds and channels still
  // held afterwards do nothing.
  void close();
  bool silent() const { return device_ == nullptr; }
  AudioOutput output() const { return output_; }
  // Frames a second of the output (0 when silent).
  int rate() const { return rate_; }

  // Loads a WAV or OGG file. Nothing when it cannot be read or decoded, with
  // the reason in `error` when given.
  SoundPtr load(const std::string& path, bool loop, std::string* error = nullptr);
  // A new paused channel at full volume for the sound; nothing when silent or
  // when there is no sound.
  ChannelPtr cue(const SoundPtr& sound);

  // Keeps the streamed channels fed; run every frame.
  void update();
  // The loopback output only: renders that many frames of stereo output
  // (interleaved, -1 to 1), keeping the streams fed every 1/60 s of it as the
  // frames of a run would. Empty on any other output.
  std::vector<float> render(int frames);

 private:
  void forgetGone();
  void* device_ = nullptr;
  void* context_ = nullptr;
  AudioOutput output_ = AudioOutput::kOff;
  int rate_ = 0;
  std::shared_ptr<AudioToken> token_;
  std::vector<std::weak_ptr<Channel>> channels_;
  std::vector<std::weak_ptr<Sound>> sounds_;
};

// The audio output of the program.
Audio& audio();
