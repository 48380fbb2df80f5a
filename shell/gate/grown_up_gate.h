// `GrownUpGate`: the one thing that stands between a child and the browser or the store. Every
// address the game asks the device to open (store page, privacy policy, terms, cross-promotion
// links, any later one) comes here instead; the gate opens a small dialog and opens the address
// only once a grown-up has passed it.
// The test: the dialog names four digits in words ("four, one, eight, two") over a keypad of
// digit pictures; tapping them in that order passes. A pre-reader cannot read the words, and by
// chance a child gets one attempt in 10,000 right, since the first wrong digit ends the attempt.
// The dialog also ends, opening nothing, on its close button and after `TimeoutSeconds`. It plays a
// voice line when it opens. Each opening and its end are "gate" trace lines.
// The last gate created takes the device's requests; a scene without one opens nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class GrownUpGate : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<GrownUpGate>> instance;
  cp::Obj Dialog;             // shown while the gate asks (it covers the screen and takes every touch)
  cp::Obj Prompt;             // text: the digits to tap, in words
  cp::Obj Entered;            // text: one mark per digit tapped so far
  cp::Obj Voice;              // audio source of the voice line played when the gate opens
  float TimeoutSeconds = 20;  // the gate closes by itself after this long

  static constexpr int kDigits = 4;

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  // Opens the dialog for `address`; while it is open a further request is ignored. False when the
  // gate cannot ask (its dialog is missing).
  bool Ask(const std::string& address);
  void KeyPressed(int digit);  // bound to the keypad's digit buttons
  void CloseButtonClicked();   // bound to the dialog's close button

  bool IsOpen() const { return !address_.empty(); }
  // The digits still to tap, in order (for the automation interface's `gate pass`).
  std::vector<int> Remaining() const { return {code_.begin() + entered_, code_.end()}; }

  template <class B>
  static void Bind(B& b) {
    b.field("Dialog", &GrownUpGate::Dialog).field("Prompt", &GrownUpGate::Prompt);
    b.field("Entered", &GrownUpGate::Entered).field("Voice", &GrownUpGate::Voice);
    b.field("TimeoutSeconds", &GrownUpGate::TimeoutSeconds);
    b.op("KeyPressed", &GrownUpGate::KeyPressed).op("CloseButtonClicked", &GrownUpGate::CloseButtonClicked);
  }

 private:
  void End(const char* outcome);  // hides the dialog and writes how it ended
  void SetText(const cp::Obj& o, const std::string& text);

  std::string address_;  // the address asked for while the dialog is open, else empty
  std::vector<int> code_;
  int entered_ = 0;
  double open_ = 0;  // seconds the dialog has been open
};
