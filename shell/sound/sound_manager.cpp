/*
 * Plays the burger and pizza kitchens' effects, music and voice clips, and ties their loudness to
 * stored switches. Switch buttons on the settings panel call the live manager, which plays the
 * click, stores the flipped value and sets the volumes to match. When the panel first runs it has
 * the manager apply the stored values, and the burger manager in turn sets the panel's pictures.
 * The voice players share no volume with the managers: their random and voice calls read the sound
 * switch themselves before each clip.
 */
#include "shell/sound/sound_manager.h"

#include "platform/object.h"
#include "platform/world.h"
#include "shell/state/keys.h"

namespace {

constexpr int kClick = 5;
constexpr float kMusicVolume = 0.3f;

// Shows entry 0 of a two-picture switch when `first`, else entry 1.
void ShowSwitch(const std::vector<cp::Obj>& pictures, bool first) {
  if (pictures.size() < 2) throw cp::ScriptFault("a switch needs two pictures");
  pictures[0]->SetActive(first);
  pictures[1]->SetActive(!first);
}

// The first script of a singleton class wins: true when `self` may stay.
template <class T, class Self>
bool TakeSingleton(cp::ClassWide<cp::Ref<T>>& slot, Self* self) {
  // `self` arrives as the template base of `T`, hence the cast when it is stored. A slot that
  // already holds `self` is accepted again, so a repeated call does not destroy the winner.
  T* live = slot.get().Get();
  if (live && live != self) {
    self->object().Destroy();
    return false;
  }
  slot = static_cast<T*>(self);
  return true;
}

}  // namespace

// --- sound managers ---

template <class T>
void SoundManager<T>::OnCreated() {
  TakeSingleton(instance, this);
  object().KeepAcrossScenes();
}

template <class T>
cp::AudioSource& SoundManager<T>::Source(int index) const {
  if (index < 0 || index >= static_cast<int>(EffectsSource.size()))
    throw cp::ScriptFault("EffectsSource has no entry " + std::to_string(index));
  return EffectsSource[index]->template Need<cp::AudioSource>();
}

template <class T>
void SoundManager<T>::PlayEffect_Instance(int index) {
  // An effect needs an entry in both lists: the clip is checked here, the source in `Source`.
  if (index < 0 || index >= static_cast<int>(audioClips.size()))
    throw cp::ScriptFault("audioClips has no entry " + std::to_string(index));
  Source(index).PlayOnce(audioClips[index].id);
}

template <class T>
void SoundManager<T>::PlayEffect_Complete(int index) {
  cp::AudioSource& s = Source(index);
  // A playing source is left alone, and its clip is not replaced.
  if (s.IsPlaying()) return;
  // `Source` has already rejected a negative index, so only the upper bound is left to check.
  if (index >= static_cast<int>(audioClips.size()))
    throw cp::ScriptFault("audioClips has no entry " + std::to_string(index));
  s.clip = audioClips[index].id;
  s.Play();
}

template <class T>
void SoundManager<T>::PlayEffect_Loop(int index) {
  cp::AudioSource& s = Source(index);
  if (s.IsPlaying()) return;
  // `audioClips` is not consulted, so this loops whatever clip the source holds, including one
  // that `PlayEffect_Complete` put there.
  s.loop = true;
  s.Play();
}

template <class T>
void SoundManager<T>::StopEffect(int index) {
  Source(index).Stop();
}

template <class T>
void SoundManager<T>::StopAllSounds() {
  for (const cp::Obj& o : EffectsSource)
    if (auto& s = o->template Need<cp::AudioSource>(); s.IsPlaying()) s.Stop();
}

template <class T>
void SoundManager<T>::PlayMusic() {
  cp::AudioSource& m = MusicSource->template Need<cp::AudioSource>();
  m.clip = musicClip.id;
  m.Play();
}

template <class T>
void SoundManager<T>::SetEffectVolumes(float v) {
  for (const cp::Obj& o : EffectsSource) o->template Need<cp::AudioSource>().SetVolume(v);
}

template <class T>
void SoundManager<T>::CheckOnStart() {
  int music = settings().GetInt(keys::MusicOn), sound = settings().GetInt(keys::SoundOn);
  cp::AudioSource& m = MusicSource->template Need<cp::AudioSource>();
  // Only 0 and 1 are acted on here; with any other stored value the volume stays as it was. The
  // switch buttons differ, as they take every nonzero value for muted.
  if (music == 1) m.SetVolume(0);
  if (music == 0) m.SetVolume(kMusicVolume);
  if (sound == 1) SetEffectVolumes(0);
  if (sound == 0) SetEffectVolumes(1);
  // Resolved at compile time, so the pizza manager has no panel code at all.
  if constexpr (std::is_same_v<T, SoundManager_BurgerMaking>) {
    Setting_BurgerMaking* panel = Setting_BurgerMaking::ins.get().Get();
    // The volumes are already set by now, so a scene without the panel loses only the picture
    // update.
    if (!panel) return;
    // Entry 0 is the muted picture and entry 1 the audible one.
    if (music == 0 || music == 1) ShowSwitch(panel->musicBtnSprite, music == 1);
    if (sound == 0 || sound == 1) ShowSwitch(panel->soundBtnSprite, sound == 1);
  }
}

template <class T>
void SoundManager<T>::SoundSettingBtn_OnClick() {
  PlayEffect_Instance(kClick);
  // `muted` is the state before the click. With 0 stored it is false, so 1 is stored and the
  // effects go to volume 0; the next click stores 0 and brings them back to 1.
  bool muted = settings().GetInt(keys::SoundOn) != 0;
  settings().SetInt(keys::SoundOn, muted ? 0 : 1);
  SetEffectVolumes(muted ? 1 : 0);
}

template <class T>
void SoundManager<T>::MusicSettingBtn_OnClick() {
  PlayEffect_Instance(kClick);
  bool muted = settings().GetInt(keys::MusicOn) != 0;
  settings().SetInt(keys::MusicOn, muted ? 0 : 1);
  // Unmuting returns the music to 0.3 rather than full volume, the same level `CheckOnStart` sets.
  MusicSource->template Need<cp::AudioSource>().SetVolume(muted ? kMusicVolume : 0);
}

// The member bodies are compiled only here, so another kitchen's manager must be added to these
// lines.
template class SoundManager<SoundManager_BurgerMaking>;
template class SoundManager<SoundManager_PizzaMakingMode>;

// --- settings panel ---

void Setting_BurgerMaking::OnFirstRun() {
  url = StorePageUrlTemplate;
  // 3 is the length of "{0}". Only the first occurrence is replaced, and a template without one is
  // used as it stands.
  if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, world().device().PackageId());
  if (auto* m = SoundManager_BurgerMaking::Instance()) m->CheckOnStart();
  // Runs once per stored settings: vibration starts switched on, and `IsStart` then keeps later
  // runs from overwriting the player's choice.
  if (settings().GetInt(keys::IsStart) == 0) {
    settings().SetInt(keys::Vibrate, 1);
    settings().SetInt(keys::IsStart, 1);
  }
  // Must follow the block above, so that the very first run already shows entry 0, the picture for
  // vibration on.
  ShowSwitch(Vibrate, settings().GetInt(keys::Vibrate) == 1);
}

void Setting_BurgerMaking::playSound() {
  SoundManager_BurgerMaking::Effect(kClick);
}
void Setting_BurgerMaking::ForSound() {
  if (auto* m = SoundManager_BurgerMaking::Instance()) m->SoundSettingBtn_OnClick();
}
void Setting_BurgerMaking::ForMusic() {
  if (auto* m = SoundManager_BurgerMaking::Instance()) m->MusicSettingBtn_OnClick();
}
void Setting_BurgerMaking::VibrateOf() {
  playSound();
  settings().SetInt(keys::Vibrate, 0);
}
void Setting_BurgerMaking::VibrateOn() {
  playSound();
  settings().SetInt(keys::Vibrate, 1);
}
void Setting_BurgerMaking::Open(const std::string& address) {
  playSound();
  world().device().OpenAddress(address);
}
void Setting_BurgerMaking::PP() {
  Open(PrivacyPolicyUrl);
}
void Setting_BurgerMaking::Term() {
  Open(TermsUrl);
}
void Setting_BurgerMaking::RateUs() {
  Open(url);
}

// --- random voice players ---

template <class T>
void RandomTasksounds<T>::OnCreated() {
  if (TakeSingleton(Instance, this)) object().KeepAcrossScenes();
}

template <class T>
void RandomTasksounds<T>::PlayClip(const cp::ClipId& clip) {
  // The player has a single audio source, so each new clip takes the place of the one before.
  cp::AudioSource& s = object().template Need<cp::AudioSource>();
  s.clip = clip.id;
  s.Play();
}

template <class T>
void RandomTasksounds<T>::PlayRandom(const std::vector<cp::ClipId>& clips) {
  if (settings().GetInt(keys::SoundOn) == 1 || object().template Need<cp::AudioSource>().IsPlaying()) return;
  // An empty list has to stop here, since the range below would run from 0 to -1.
  if (clips.empty()) return;
  // Both ends are valid entries: three clips give a draw from 0 to 2.
  PlayClip(clips[world().RandomInt(0, static_cast<int>(clips.size()) - 1)]);
}

template <class T>
void RandomTasksounds<T>::PlayTaskSound() {
  PlayRandom(TaskSounds);
}

template <class T>
void RandomTasksounds<T>::PlayItemSound() {
  PlayRandom(Itemssounds);
}

template <class T>
void RandomTasksounds<T>::PlayVoicesound(int i) {
  // Tested before the index, so while muted a bad index returns quietly instead of faulting.
  if (settings().GetInt(keys::SoundOn) == 1) return;
  if (i < 0 || i >= static_cast<int>(VoiceSounds.size()))
    throw cp::ScriptFault("VoiceSounds has no entry " + std::to_string(i));
  PlayClip(VoiceSounds[i]);
}

template class RandomTasksounds<RandomTasksounds_BurgerMaking>;
template class RandomTasksounds<RandomTasksounds_PizzaMakingMode>;

void RandomTasksounds_BurgerMaking::PlayMySound(int i) {
  // Neither the sound switch nor a clip in progress holds this back; only an index outside the
  // list stops it, with a fault.
  if (i < 0 || i >= static_cast<int>(TaskSounds.size()))
    throw cp::ScriptFault("TaskSounds has no entry " + std::to_string(i));
  PlayClip(TaskSounds[i]);
}

void RandomTasksounds_BurgerMaking::PlaySound(cp::Obj source) {
  source->Need<cp::AudioSource>().Play();
}

CP_SCRIPT(SoundManager_BurgerMaking);
CP_SCRIPT(SoundManager_PizzaMakingMode);
CP_SCRIPT(Setting_BurgerMaking);
CP_SCRIPT(RandomTasksounds_BurgerMaking);
CP_SCRIPT(RandomTasksounds_PizzaMakingMode);
