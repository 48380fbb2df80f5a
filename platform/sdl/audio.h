// Sound through SDL2_mixer, which is opened with the device (Open) rather than at start-up: it and
// its codecs are some thirty libraries the first frame does not need. Every source that plays gets a mixer
// channel of its own, so stopping it or changing its volume reaches exactly its sound; sources marked as
// music play on the mixer's music stream with its own volume. Clips are decoded once and kept by id. When
// there is no audio device, opening writes one debug line and the game stays silent.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/world.h"

namespace cp::sdl {

struct MixerCalls;

class MixerAudio : public AudioOut {
 public:
  explicit MixerAudio(const Content& content, std::function<void(const std::string&)> log = {});
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the device at 44.1 kHz stereo; false (after one debug line) when there is none or
  // SDL2_mixer cannot be loaded. What
  // the sound libraries write to standard error while probing for a device is held back: without
  // one, ALSA alone prints several lines of errors, and the caller says it in one plain line.
  bool Open();
  bool IsOpen() const { return open_; }

  void Play(ObjectId source, const std::string& clip, float volume, bool loop, bool music) override;
  void Stop(ObjectId source) override;
  void SetVolume(ObjectId source, float volume) override;

  void Pause(bool paused);  // every sound, while the window is hidden
  // Starts the loops and music that sources began before the device was open.
  void PickUp(const World& world);
  void Forget(const World& world);  // stops the sounds of sources that no longer exist

  int ChannelOf(ObjectId source) const;    // the channel a source's sound is on, or -1
  bool Sounding(ObjectId source) const;    // its sound (or the music) is playing now
  int MixerVolume(ObjectId source) const;  // 0..128 as the mixer has it, or -1

 private:
  static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
  Mix_Chunk* ChunkFor(const std::string& clip);
  Mix_Music* MusicFor(const std::string& clip);
  int FreeChannel();
  void Log(const std::string& line);

  const Content& content_;
  std::function<void(const std::string&)> log_;
  bool open_ = false;
  const MixerCalls* mix_ = nullptr;  // SDL2_mixer's functions, once it is loaded
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<std::string, Mix_Music*> music_;
  std::unordered_map<uint64_t, int> channels_;  // source -> channel it last played on
  std::vector<uint64_t> owners_;                // channel -> source playing there (0: none)
  uint64_t musicSource_ = 0;
  std::unordered_map<std::string, bool> logged_;
};

}  // namespace cp::sdl
