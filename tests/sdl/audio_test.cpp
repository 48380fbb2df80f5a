// Sound through SDL_mixer on SDL's dummy audio driver (no sound card needed): each source plays,
// loops, stops and changes volume on a channel of its own, music plays on the music stream, and
// loops started before the device opened are picked up once it is.
#include "platform/sdl/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/world.h"

namespace cp::test {
namespace {

class MixerSound : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WorldOptions o;
    o.contentDir = CHEFPOP_CONTENT_DIR;
    world_ = std::make_unique<World>(o);
    ASSERT_TRUE(world_->LoadSceneText(R"({"scene":"Test","objects":[
        {"name":"Pop","audio":{"clip":"pop"}},
        {"name":"Sizzle","audio":{"clip":"sizzle","loop":true,"volume":0.5}},
        {"name":"Music","audio":{"clip":"music_menu","music":true,"loop":true,"volume":0.3}}]})",
                                      "test"));
    audio_ = std::make_unique<sdl::MixerAudio>(world_->content());
  }
  void TearDown() override {
    world_->SetAudio(nullptr);
    audio_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  AudioSource& Source(const char* name) { return *world_->FindAny(name).Get()->Find<AudioSource>(); }
  ObjectId Id(const char* name) { return world_->FindAny(name).Id(); }
  bool Sounding(const char* name) { return audio_->Sounding(Id(name)); }

  std::unique_ptr<World> world_;
  std::unique_ptr<sdl::MixerAudio> audio_;
};

TEST_F(MixerSound, sources_play_loop_stop_and_set_volume_each_on_its_own_channel) {
  ASSERT_TRUE(audio_->Open());
  world_->SetAudio(audio_.get());
  Source("Sizzle").Play();
  Source("Pop").Play();
  Source("Music").Play();
  EXPECT_TRUE(Sounding("Sizzle"));
  EXPECT_TRUE(Sounding("Pop"));
  EXPECT_TRUE(Sounding("Music"));
  EXPECT_NE(audio_->ChannelOf(Id("Sizzle")), audio_->ChannelOf(Id("Pop")));
  EXPECT_EQ(audio_->ChannelOf(Id("Music")), -1);  // the music stream, not a channel
  EXPECT_EQ(audio_->MixerVolume(Id("Sizzle")), 64);
  EXPECT_EQ(audio_->MixerVolume(Id("Music")), 38);

  Source("Pop").SetVolume(0.25f);  // reaches only its own sound
  EXPECT_EQ(audio_->MixerVolume(Id("Pop")), 32);
  EXPECT_EQ(audio_->MixerVolume(Id("Sizzle")), 64);
  Source("Music").SetVolume(1);
  EXPECT_EQ(audio_->MixerVolume(Id("Music")), 128);

  int sizzleChannel = audio_->ChannelOf(Id("Sizzle"));
  Source("Sizzle").Play();  // playing again replaces its sound on the same channel
  EXPECT_EQ(audio_->ChannelOf(Id("Sizzle")), sizzleChannel);
  Source("Sizzle").PlayOnce("chime");  // over it, on another channel
  EXPECT_TRUE(Sounding("Sizzle"));

  Source("Pop").Stop();
  EXPECT_FALSE(Sounding("Pop"));
  EXPECT_TRUE(Sounding("Sizzle"));
  Source("Music").Stop();
  EXPECT_FALSE(Sounding("Music"));
  EXPECT_TRUE(Sounding("Sizzle"));

  world_->Destroy(world_->FindAny("Sizzle"));  // a source that goes takes its sound with it
  world_->Step(1.f / 60);
  audio_->Forget(*world_);
  EXPECT_FALSE(Mix_Playing(sizzleChannel));
}

TEST_F(MixerSound, loops_and_music_started_before_the_device_opened_are_picked_up) {
  Source("Sizzle").Play();
  Source("Music").Play();
  Source("Pop").Play();
  ASSERT_TRUE(audio_->Open());
  world_->SetAudio(audio_.get());
  audio_->PickUp(*world_);
  EXPECT_TRUE(Sounding("Sizzle"));
  EXPECT_TRUE(Sounding("Music"));
  EXPECT_FALSE(Sounding("Pop"));  // a one-off sound would come late: it is left out
  EXPECT_EQ(audio_->MixerVolume(Id("Sizzle")), 64);
}

}  // namespace
}  // namespace cp::test
