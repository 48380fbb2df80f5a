/*
 * Plays the sounds of game objects through SDL2_mixer, whose functions are reached through a table
 * filled at run time. Open starts SDL audio, gets that table and opens the device; until it
 * succeeds, the playing, stopping and querying calls have no effect. Play loads a clip or finds it
 * already loaded, then starts it on a channel or on the single music stream. Later calls find the
 * sound again through channels_ and owners_, which must agree, or through musicSource_.
 */
#include "platform/sdl/audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/lazy_library.h"

namespace cp::sdl {

// The SDL2_mixer functions the audio calls.
struct MixerCalls {
  // The types come from the mixer's header; decltype neither calls nor links the function. A
  // member added here must also be bound in Mixer, or it stays null.
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_Init) Init;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_VolumeMusic) VolumeMusic;
};

namespace {

// SDL2_mixer, loaded at the first Open; null (with the reason in `error`) when it cannot be.
const MixerCalls* Mixer(std::string& error) {
  static LazyLibrary library{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib"};
  static MixerCalls calls;
#define CP_BIND(name) CP_LIBRARY_BIND(library, calls.name, Mix_##name)
  // Evaluated once, at the first call, and stops at the first binding that fails. A failure is
  // therefore final for the process.
  static const bool ok = CP_BIND(AllocateChannels) && CP_BIND(CloseAudio) && CP_BIND(FreeChunk) &&
                         CP_BIND(FreeMusic) && CP_BIND(HaltChannel) && CP_BIND(HaltMusic) && CP_BIND(Init) &&
                         CP_BIND(LoadMUS) && CP_BIND(LoadWAV) && CP_BIND(OpenAudio) && CP_BIND(Pause) &&
                         CP_BIND(PauseMusic) && CP_BIND(PlayChannel) && CP_BIND(PlayMusic) &&
                         CP_BIND(Playing) && CP_BIND(PlayingMusic) && CP_BIND(Quit) && CP_BIND(Resume) &&
                         CP_BIND(ResumeMusic) && CP_BIND(Volume) && CP_BIND(VolumeMusic);
#undef CP_BIND
  if (!ok) error = library.Error();
  return ok ? &calls : nullptr;
}

constexpr int kFirstChannels = 32, kMostChannels = 256;

// Maps 0..1 onto the mixer's 0..128: 0.5 gives 64, and 1.7 is clamped and gives 128. The clamp
// also keeps out negative values, which the mixer takes as a query.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Points standard error at /dev/null for its lifetime and restores it after (what was written
// before is flushed first, so nothing of the game's own is lost).
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Flushes while the descriptor still points at /dev/null, so text buffered in the meantime is
    // dropped and does not appear after the restore.
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

MixerAudio::MixerAudio(const Content& content, std::function<void(const std::string&)> log)
    : content_(content), log_(std::move(log)) {}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops before the clips are freed, and the clips go before the device and codecs. A
  // clip that failed to load is a null entry, which the mixer's free functions accept.
  mix_->HaltChannel(-1);
  mix_->HaltMusic();
  for (auto& [id, c] : chunks_) mix_->FreeChunk(c);
  for (auto& [id, m] : music_) mix_->FreeMusic(m);
  mix_->CloseAudio();
  mix_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Log(const std::string& line) {
  if (logged_.emplace(line, true).second && log_) log_(line);
}

bool MixerAudio::Open() {
  if (open_) return true;
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("Sound is off: no audio (") + SDL_GetError() + ")");
    return false;
  }
  // Where the audio system lists no output device, one is opened as a trial before the mixer
  // and its codecs are loaded for nothing; where it lists some, the mixer opens the device itself.
  if (SDL_GetNumAudioDevices(0) == 0) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID trial = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (trial == 0) {
      Log(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_CloseAudioDevice(trial);
  }
  std::string why;
  // mix_ can be set while the device still fails to open, so the other methods test open_ instead.
  mix_ = Mixer(why);
  if (!mix_) {
    Log("Sound is off: SDL2_mixer could not be loaded (" + why + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix_->Init(MIX_INIT_OGG);
  if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log(std::string("Sound is off: no audio device (") + Mix_GetError() + ")");
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  owners_.assign(static_cast<size_t>(mix_->AllocateChannels(kFirstChannels)), 0);
  open_ = true;
  return true;
}

void MixerAudio::PickUp(const World& world) {
  if (!open_) return;
  // One-shot sounds are left out, so those that began in silence are not started late.
  world.ForEachObject([&](Object& o) {
    const AudioSource* a = o.Find<AudioSource>();
    if (a && a->enabled && (a->loop || a->music) && a->IsPlaying())
      Play(o.Self().Id(), a->clip, a->volume, a->loop, a->music);
  });
}

Mix_Chunk* MixerAudio::ChunkFor(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (auto file = content_.ClipFile(clip)) c = mix_->LoadWAV(file->string().c_str());
  if (!c) Log("The sound clip '" + clip + "' could not be loaded: " + Mix_GetError());
  // A null result is kept too, so a clip that failed is not looked up or decoded again.
  return chunks_[clip] = c;
}

Mix_Music* MixerAudio::MusicFor(const std::string& clip) {
  if (auto it = music_.find(clip); it != music_.end()) return it->second;
  Mix_Music* m = nullptr;
  if (auto file = content_.ClipFile(clip)) m = mix_->LoadMUS(file->string().c_str());
  if (!m) Log("The music clip '" + clip + "' could not be loaded: " + Mix_GetError());
  return music_[clip] = m;
}

int MixerAudio::FreeChannel() {
  int n = static_cast<int>(owners_.size());
  for (int ch = 0; ch < n; ++ch)
    if (!mix_->Playing(ch)) return ch;
  if (n >= kMostChannels) return -1;
  // Doubles the channels when all are busy: 32, 64, 128, 256. Channels 0 to n - 1 are taken, so n,
  // the first new one, is returned, or -1 if the mixer granted no more.
  owners_.resize(static_cast<size_t>(mix_->AllocateChannels(std::min(n * 2, kMostChannels))), 0);
  return static_cast<int>(owners_.size()) > n ? n : -1;
}

void MixerAudio::Play(ObjectId source, const std::string& clip, float volume, bool loop, bool music) {
  if (!open_ || clip.empty()) return;
  // A source with generation 0 gets key 0, meaning no owner: its sound plays, but Stop and
  // SetVolume cannot reach it later.
  uint64_t key = source.generation ? Key(source) : 0;
  if (music) {
    Mix_Music* m = MusicFor(clip);
    if (!m) return;
    mix_->VolumeMusic(MixVolume(volume));
    // The count differs from PlayChannel's below: here 1 means play once, there 0 means no
    // repeats; -1 loops in both.
    if (mix_->PlayMusic(m, loop ? -1 : 1) == 0) musicSource_ = key;
    return;
  }
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  int ch = -1;
  // A source replays on its own channel (replacing its sound), else takes a free one.
  if (auto it = channels_.find(key);
      key && it != channels_.end() && owners_[static_cast<size_t>(it->second)] == key)
    ch = it->second;
  else
    ch = FreeChannel();
  if (ch < 0) return;  // every channel is busy: this sound is dropped
  mix_->Volume(ch, MixVolume(volume));
  if (mix_->PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
  owners_[static_cast<size_t>(ch)] = key;
  if (key) channels_[key] = ch;
}

int MixerAudio::ChannelOf(ObjectId source) const {
  auto it = channels_.find(Key(source));
  // Example: A's sound on channel 3 ends and B's takes the channel. channels_ still maps A to 3,
  // but owners_[3] is B, so A gets -1 and cannot stop B's sound.
  if (it == channels_.end() || owners_[static_cast<size_t>(it->second)] != Key(source)) return -1;
  return it->second;
}

bool MixerAudio::Sounding(ObjectId source) const {
  if (!open_) return false;
  // musicSource_ is tested for zero first because the id {0, 0} also gives key 0. Music that ended
  // by itself keeps its owner, so the mixer is asked whether it still plays.
  if (musicSource_ && Key(source) == musicSource_) return mix_->PlayingMusic() != 0;
  int ch = ChannelOf(source);
  return ch >= 0 && mix_->Playing(ch);
}

int MixerAudio::MixerVolume(ObjectId source) const {
  if (!open_) return -1;
  if (musicSource_ && Key(source) == musicSource_) return mix_->VolumeMusic(-1);
  int ch = ChannelOf(source);
  return ch < 0 ? -1 : mix_->Volume(ch, -1);
}

void MixerAudio::Stop(ObjectId source) {
  if (!open_) return;
  if (musicSource_ && Key(source) == musicSource_) {
    mix_->HaltMusic();
    musicSource_ = 0;
    return;
  }
  if (int ch = ChannelOf(source); ch >= 0) mix_->HaltChannel(ch);
}

void MixerAudio::SetVolume(ObjectId source, float volume) {
  if (!open_) return;
  if (musicSource_ && Key(source) == musicSource_) {
    mix_->VolumeMusic(MixVolume(volume));
    return;
  }
  if (int ch = ChannelOf(source); ch >= 0) mix_->Volume(ch, MixVolume(volume));
}

void MixerAudio::Pause(bool paused) {
  if (!open_) return;
  if (paused) {
    mix_->Pause(-1);
    mix_->PauseMusic();
  } else {
    mix_->Resume(-1);
    mix_->ResumeMusic();
  }
}

void MixerAudio::Forget(const World& world) {
  if (!open_) return;
  auto gone = [&](uint64_t key) {
    // Undoes Key: the index is in the upper 32 bits, the generation in the lower. Index 5 with
    // generation 2 is 0x0000000500000002.
    return !world.Get(ObjectId{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)});
  };
  for (auto it = channels_.begin(); it != channels_.end();) {
    if (!gone(it->first)) {
      ++it;
      continue;
    }
    size_t ch = static_cast<size_t>(it->second);
    // Halts the channel only if it is still this source's; otherwise the newer sound goes on and
    // just the stale entry is dropped.
    if (owners_[ch] == it->first) {
      mix_->HaltChannel(it->second);
      owners_[ch] = 0;
    }
    it = channels_.erase(it);
  }
  if (musicSource_ && gone(musicSource_)) {
    mix_->HaltMusic();
    musicSource_ = 0;
  }
}

}  // namespace cp::sdl
