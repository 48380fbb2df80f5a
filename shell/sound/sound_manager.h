// The burger and pizza kitchens' sound: the sound managers (`SoundManager_BurgerMaking`,
// `SoundManager_PizzaMakingMode`), the burger settings panel (`Setting_BurgerMaking`) and the
// random voice players (`RandomTasksounds_BurgerMaking`, `RandomTasksounds_PizzaMakingMode`).
// A manager plays effect i as clip i on source i and keeps a music source; its volumes follow the
// stored switches, where 1 means muted: "SoundOn" 1 puts every effect at 0 (else 1), "MusicOn" 1
// puts the music at 0 (else 0.3). Managers and voice players are singletons for the whole run: the
// first one created keeps itself across scene loads and a later copy destroys its own object.
// Effect 5 is the button click.
#pragma once

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/script.h"

template <class T>
class SoundManager : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  std::vector<cp::Obj> EffectsSource;  // effect i plays on the audio source of entry i
  std::vector<cp::ClipId> audioClips;  // ... with clip i
  cp::Obj MusicSource;
  cp::ClipId musicClip;

  static T* Instance() { return instance.get().Get(); }
  // Shorthands on the live manager; they do nothing when there is none.
  static void Effect(int i) {
    if (T* m = Instance()) m->PlayEffect_Instance(i);
  }
  static void EffectLoop(int i) {
    if (T* m = Instance()) m->PlayEffect_Loop(i);
  }
  static void EffectStop(int i) {
    if (T* m = Instance()) m->StopEffect(i);
  }

  void OnCreated() override;  // the first manager wins; a later one destroys its object

  void PlayEffect_Instance(int index);  // clip `index` once on its source; plays may overlap
  void PlayEffect_Complete(int index);  // the same, unless that source is playing
  void PlayEffect_Loop(int index);      // loops the source's own clip, unless it is playing
  void StopEffect(int index);
  void StopAllSounds();
  void PlayMusic();  // puts `musicClip` on the music source and plays it
  // Sets the volumes from the stored switches (the burger manager also the panel's pictures).
  void CheckOnStart();
  void SoundSettingBtn_OnClick();  // click, then flips "SoundOn" and the effect volumes
  void MusicSettingBtn_OnClick();  // click, then flips "MusicOn" and the music volume
  void toggleSoundBtn() {}         // does nothing

  template <class B>
  static void Bind(B& b) {
    b.field("EffectsSource", &SoundManager::EffectsSource).field("audioClips", &SoundManager::audioClips);
    b.field("MusicSource", &SoundManager::MusicSource).field("musicClip", &SoundManager::musicClip);
    b.op("PlayEffect_Instance", &SoundManager::PlayEffect_Instance);
    b.op("PlayEffect_Complete", &SoundManager::PlayEffect_Complete);
    b.op("PlayEffect_Loop", &SoundManager::PlayEffect_Loop).op("StopEffect", &SoundManager::StopEffect);
    b.op("StopAllSounds", &SoundManager::StopAllSounds).op("PlayMusic", &SoundManager::PlayMusic);
    b.op("CheckOnStart", &SoundManager::CheckOnStart);
    b.op("SoundSettingBtn_OnClick", &SoundManager::SoundSettingBtn_OnClick);
    b.op("MusicSettingBtn_OnClick", &SoundManager::MusicSettingBtn_OnClick);
    b.op("toggleSoundBtn", &SoundManager::toggleSoundBtn);
  }

 private:
  cp::AudioSource& Source(int index) const;
  void SetEffectVolumes(float v);
};

class SoundManager_BurgerMaking : public SoundManager<SoundManager_BurgerMaking> {};
class SoundManager_PizzaMakingMode : public SoundManager<SoundManager_PizzaMakingMode> {};

// The burger kitchen's settings panel: sound, music and vibration switches, rating and links.
// The addresses are scene values: the store page is `StorePageUrlTemplate` with "{0}" replaced by
// the app's package identifier; the privacy-policy and terms addresses are empty unless set.
class Setting_BurgerMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<Setting_BurgerMaking>> ins;
  std::vector<cp::Obj> musicBtnSprite, soundBtnSprite, Vibrate;  // entry 0 and 1: the two pictures
  std::string url;               // the store page, built when the panel first runs
  std::string AndroidRatingURI;  // not used
  std::string StorePageUrlTemplate = "market://details?id={0}";
  std::string PrivacyPolicyUrl, TermsUrl;

  void OnCreated() override { ins = this; }
  void OnFirstRun() override;  // url, volumes, first-run vibration, vibration pictures

  void playSound();  // the click
  void ForSound();   // the manager's sound switch
  void ForMusic();   // the manager's music switch
  void VibrateOf();  // click, "Vibrate" = 0
  void VibrateOn();  // click, "Vibrate" = 1
  void PP();         // click, opens the privacy policy
  void Term();       // click, opens the terms of use
  void RateUs();     // click, opens the store page

  template <class B>
  static void Bind(B& b) {
    using T = Setting_BurgerMaking;
    b.field("musicBtnSprite", &T::musicBtnSprite).field("soundBtnSprite", &T::soundBtnSprite);
    b.field("Vibrate", &T::Vibrate).field("url", &T::url).field("AndroidRatingURI", &T::AndroidRatingURI);
    b.field("StorePageUrlTemplate", &T::StorePageUrlTemplate).field("PrivacyPolicyUrl", &T::PrivacyPolicyUrl);
    b.field("TermsUrl", &T::TermsUrl);
    b.op("playSound", &T::playSound).op("ForSound", &T::ForSound).op("ForMusic", &T::ForMusic);
    b.op("VibrateOf", &T::VibrateOf).op("VibrateOn", &T::VibrateOn);
    b.op("PP", &T::PP).op("Term", &T::Term).op("RateUs", &T::RateUs);
  }

 private:
  void Open(const std::string& address);
};

// Plays the kitchen's voice lines on its own audio source; silent while "SoundOn" reads 1.
template <class T>
class RandomTasksounds : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> Instance;
  std::vector<cp::ClipId> TaskSounds, Itemssounds, VoiceSounds;

  static T* Live() { return Instance.get().Get(); }
  void OnCreated() override;  // the first player wins; a later one destroys its object

  void PlayTaskSound();        // a random task clip, unless muted or already speaking
  void PlayItemSound();        // a random item clip, the same way
  void PlayVoicesound(int i);  // voice clip i unless muted, even over a playing clip

  template <class B>
  static void Bind(B& b) {
    b.field("TaskSounds", &RandomTasksounds::TaskSounds).field("Itemssounds", &RandomTasksounds::Itemssounds);
    b.field("VoiceSounds", &RandomTasksounds::VoiceSounds);
    b.op("PlayTaskSound", &RandomTasksounds::PlayTaskSound)
        .op("PlayItemSound", &RandomTasksounds::PlayItemSound);
    b.op("PlayVoicesound", &RandomTasksounds::PlayVoicesound);
  }

 protected:
  void PlayClip(const cp::ClipId& clip);
  void PlayRandom(const std::vector<cp::ClipId>& clips);
};

class RandomTasksounds_BurgerMaking : public RandomTasksounds<RandomTasksounds_BurgerMaking> {
 public:
  void PlayMySound(int i);         // task clip i, with no checks
  void PlaySound(cp::Obj source);  // plays the given audio source

  template <class B>
  static void Bind(B& b) {
    RandomTasksounds::Bind(b);
    b.op("PlayMySound", &RandomTasksounds_BurgerMaking::PlayMySound);
    b.op("PlaySound", &RandomTasksounds_BurgerMaking::PlaySound);
  }
};
class RandomTasksounds_PizzaMakingMode : public RandomTasksounds<RandomTasksounds_PizzaMakingMode> {};
