/*
 * Drives OpenAL Soft. Audio opens a device or a loopback context, loads each sound either into one
 * decoded buffer or as held OGG bytes, and cues channels, each with a source of its own. A
 * streamed channel owns a queue of four buffers that refill tops up: update calls refill for every
 * live streamed channel each frame, and render does the same for every 1/60 s of loopback output.
 * Audio keeps weak pointers to each sound and channel, so close can delete their OpenAL objects
 * while callers still hold them; it then marks the shared AudioToken closed, and later calls on
 * those objects skip their OpenAL work.
 */
#include "platform/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "core/Log.h"
#include "platform/Files.h"
#include "platform/OggStream.h"

// Shared by the output and every sound and channel made while it was open:
// what was made for an output that has closed lets go of nothing.
struct AudioToken {
  // Each open makes a fresh token, so objects from an earlier output stay closed after the output
  // is reopened.
  bool open = true;
};

namespace {

// Longer sounds than this are decoded while they play.
constexpr double kStreamAfterSeconds = 10.0;
// A stream keeps this much queued: enough to ride out a slow frame or two.
constexpr int kStreamBuffers = 4;
// At 44100 Hz a buffer is about 0.37 s, so four buffers queue about 1.5 s.
constexpr size_t kStreamBufferFrames = 16384;
constexpr int kLoopbackRate = 44100;

bool alive(const std::shared_ptr<AudioToken>& token) { return token && token->open; }

// Only 16-bit formats are used, since every decoded and streamed sample is an int16_t.
ALenum formatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

Audio& audio() {
  static Audio instance;
  return instance;
}

// --- Sound -------------------------------------------------------------------

Sound::~Sound() {
  // buffer_ is 0 for streamed sounds and for sounds loaded while silent, and close sets it to 0
  // after deleting it.
  if (alive(token_) && buffer_) alDeleteBuffers(1, &buffer_);
}

// --- Channel -----------------------------------------------------------------

Channel::~Channel() { release(); }

// The buffer is detached before the source is deleted, and a stream's queue goes after that.
// Resetting token_ makes every later call return early, so the work happens once.
void Channel::release() {
  if (!alive(token_)) return;
  if (source_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    source_ = 0;
  }
  if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  buffers_.clear();
  token_.reset();
}

void Channel::play() {
  if (!alive(token_) || stopped_) return;
  // Playing a channel that is already playing does nothing; after pause, it resumes.
  if (started_ && !paused_) return;
  // A stream's first play fills and queues its buffers before the source starts, so it begins with
  // sound already queued.
  if (!started_ && stream_) {
    refill();
    if (streamEnded_ && buffers_.empty()) return;
  }
  alSourcePlay(source_);
  started_ = true;
  paused_ = false;
}

void Channel::pause() {
  if (!alive(token_) || !started_ || paused_ || stopped_) return;
  alSourcePause(source_);
  paused_ = true;
}

void Channel::stop() {
  if (alive(token_) && source_) alSourceStop(source_);
  // Set even when the output has closed, so play never starts this channel again.
  stopped_ = true;
  paused_ = false;
}

void Channel::setVolume(float volume) {
  // Kept even when the output has closed, so volume() still returns it.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (alive(token_)) alSourcef(source_, AL_GAIN, volume_);
}

bool Channel::playing() const {
  if (!alive(token_) || !started_ || stopped_) return false;
  // A paused channel counts as playing without asking OpenAL.
  if (paused_) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A buffered sound stops at its last sample; a looping one never reaches AL_STOPPED.
  if (state != AL_STOPPED) return true;
  // A stream that ran dry while the game was busy is restarted by refill; it
  // has ended only once its file has.
  return stream_ && !streamEnded_;
}

// Takes back the buffers the source has played, fills them with what comes
// next and queues them again.
void Channel::refill() {
  if (!alive(token_) || !stream_ || stopped_) return;
  const Sound& sound = *sound_;
  std::vector<ALuint> free;
  // On the first call four new buffers are made and all are free. On later calls only the buffers
  // the source has finished are unqueued and refilled, so at most four stay queued.
  if (buffers_.empty()) {
    buffers_.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, buffers_.data());
    free = buffers_;
  } else {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    free.resize(static_cast<size_t>(std::max(processed, 0)));
    if (!free.empty()) alSourceUnqueueBuffers(source_, static_cast<ALsizei>(free.size()), free.data());
  }
  const int channels = sound.format_.channels;
  std::vector<int16_t> samples(kStreamBufferFrames * channels);
  for (ALuint buffer : free) {
    if (streamEnded_) break;
    const size_t frames = stream_->read(samples.data(), kStreamBufferFrames, sound.loop_);
    // A short read ends a non-looping stream after this buffer: with 10000 frames left, those
    // 10000 are queued and no more reads follow. A looping sound is read with loop set, so a short
    // read does not end it.
    if (frames < kStreamBufferFrames && !sound.loop_) streamEnded_ = true;
    // Zero frames ends the stream even when it loops.
    if (frames == 0) {
      streamEnded_ = true;
      break;
    }
    alBufferData(buffer, formatOf(channels), samples.data(), static_cast<ALsizei>(frames * channels * sizeof(int16_t)),
                 sound.format_.rate);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  ALint state = AL_STOPPED, queued = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  // A source that ran out of queued buffers stops on its own; it is restarted here while the
  // channel should be playing, which is what playing() relies on.
  if (started_ && !paused_ && state == AL_STOPPED && queued > 0) alSourcePlay(source_);
}

// --- Audio -------------------------------------------------------------------

Audio::~Audio() { close(); }

bool Audio::open(AudioOutput output) {
  // Closing first releases every object made for an earlier output before a new one is opened.
  close();
  output_ = output;
  if (output == AudioOutput::kOff) {
    logInfo("audio", "Sound is off: the game runs silent.");
    return false;
  }
  ALCdevice* device = nullptr;
  if (output == AudioOutput::kLoopback) {
    // Loopback needs the ALC_SOFT_loopback entry point; without it no device is opened and the
    // game runs silent.
    auto openLoopback = alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")
                            ? reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
                                  alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"))
                            : nullptr;
    if (openLoopback) device = openLoopback(nullptr);
  } else {
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    logInfo("audio", output == AudioOutput::kLoopback
                         ? "No loopback sound output can be opened: the game runs silent."
                         : "No sound device can be opened (no sound card, or it is busy): the game runs silent.");
    return false;
  }
  // Loopback is asked for stereo floats at 44100 Hz, the layout render writes into.
  const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY, kLoopbackRate, 0};
  ALCcontext* context = alcCreateContext(device, output == AudioOutput::kLoopback ? loopbackFormat : nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    logInfo("audio", "The sound device cannot be used: the game runs silent.");
    return false;
  }
  device_ = device;
  context_ = context;
  ALCint rate = 0;
  // The rate is read back from the device; render slices its output by it.
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  rate_ = rate;
  token_ = std::make_shared<AudioToken>();
  return true;
}

void Audio::close() {
  if (!device_) return;
  // Channels are released first, because their sources hold the sounds' buffers and release works
  // only while the token is still open.
  for (auto& weak : channels_)
    if (ChannelPtr channel = weak.lock()) channel->release();
  for (auto& weak : sounds_)
    if (SoundPtr sound = weak.lock(); sound && sound->buffer_) {
      alDeleteBuffers(1, &sound->buffer_);
      sound->buffer_ = 0;
    }
  channels_.clear();
  sounds_.clear();
  // The token closes only once every OpenAL object is gone, and the context and device go last.
  token_->open = false;
  token_.reset();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
  device_ = context_ = nullptr;
  rate_ = 0;
}

SoundPtr Audio::load(const std::string& path, bool loop, std::string* error) {
  auto fail = [&](const std::string& why) -> SoundPtr {
    if (error) *error = why;
    return nullptr;
  };
  auto bytes = files::readAll(path);
  if (!bytes) return fail("cannot be read");
  const audiocodec::Probed probed = audiocodec::probe(*bytes);
  if (!probed.format) return fail(probed.error);
  SoundPtr sound(new Sound);
  sound->loop_ = loop;
  sound->format_ = *probed.format;
  // Only OGG can be streamed: a file over ten seconds, or of unknown length, keeps its bytes and
  // is decoded per channel. Every other sound is decoded once into one buffer, so a three-minute
  // OGG streams and a two-second WAV is buffered.
  const bool isOgg = bytes->compare(0, 4, "OggS") == 0;
  if (isOgg && (sound->format_.frames < 0 || sound->seconds() > kStreamAfterSeconds)) {
    sound->encoded_ = std::make_shared<const std::string>(std::move(*bytes));
  } else if (!silent()) {
    audiocodec::Decoded decoded = audiocodec::decode(*bytes);
    if (!decoded.pcm) return fail(decoded.error);
    const audiocodec::Pcm& pcm = *decoded.pcm;
    // The decoded frame count replaces the probed one.
    sound->format_.frames = static_cast<long long>(pcm.frames());
    alGenBuffers(1, &sound->buffer_);
    alBufferData(sound->buffer_, formatOf(pcm.channels), pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.rate);
  }
  // Only sounds loaded with an open output get a token; without one, cue turns the sound away.
  if (!silent()) {
    sound->token_ = token_;
    forgetGone();
    sounds_.push_back(sound);
  }
  return sound;
}

ChannelPtr Audio::cue(const SoundPtr& sound) {
  if (silent() || !sound || !alive(sound->token_)) return nullptr;
  ChannelPtr channel(new Channel);
  channel->sound_ = sound;
  channel->token_ = token_;
  alGenSources(1, &channel->source_);
  // Relative to the listener at the origin, so sounds are heard without position.
  alSourcei(channel->source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(channel->source_, AL_POSITION, 0, 0, 0);
  alSourcef(channel->source_, AL_GAIN, 1);
  if (sound->streamed()) {
    std::string ignored;
    // Each channel opens its own stream over the shared bytes, so one file can play on several
    // channels at different points.
    channel->stream_ = OggStream::open(sound->encoded_, ignored);
    if (!channel->stream_) return nullptr;
  } else {
    alSourcei(channel->source_, AL_BUFFER, static_cast<ALint>(sound->buffer_));
    // Buffered sounds loop in OpenAL; streamed ones loop by reading with loop set.
    alSourcei(channel->source_, AL_LOOPING, sound->loop_ ? AL_TRUE : AL_FALSE);
  }
  forgetGone();
  channels_.push_back(channel);
  return channel;
}

// Runs on each registration, so the lists do not grow with objects already destroyed.
void Audio::forgetGone() {
  std::erase_if(channels_, [](const std::weak_ptr<Channel>& c) { return c.expired(); });
  std::erase_if(sounds_, [](const std::weak_ptr<Sound>& s) { return s.expired(); });
}

void Audio::update() {
  if (silent()) return;
  for (auto& weak : channels_)
    if (ChannelPtr channel = weak.lock(); channel && channel->stream_) channel->refill();
}

std::vector<float> Audio::render(int frames) {
  std::vector<float> out;
  if (silent() || output_ != AudioOutput::kLoopback || frames <= 0) return out;
  // Looked up once, the first time render runs.
  static auto renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  out.resize(static_cast<size_t>(frames) * 2);
  // At 44100 Hz a slice is 735 frames: a request for 1000 renders 735 and then 265, with update
  // run before each.
  const int slice = rate_ / 60;
  for (int done = 0; done < frames;) {
    update();
    const int n = std::min(slice, frames - done);
    renderSamples(static_cast<ALCdevice*>(device_), out.data() + static_cast<size_t>(done) * 2, n);
    done += n;
  }
  return out;
}
