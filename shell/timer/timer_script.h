// The countdown display shown while the player waits (oven, freezer, cone machine). Showing its
// object starts the countdown and a clock that ticks once a second from the next frame; the text
// shows the whole seconds left within the minute, floor((TimeLeft + 1) mod 60). The frame after
// the time runs out the countdown and the ticking stop; the last number stays on display. Hiding
// the object pauses it (the ticking stops with the object) and showing it again carries on.
// `TimerScript_IceCreamMaking` is the same timer without the "Time is UP!" debug line.
#pragma once

#include "platform/script.h"

class TimerScript : public cp::Script {
 public:
  TimerScript() : TimerScript(true) {}

  float TimeLeft = 0;    // seconds remaining; never reset by the timer
  bool TimerOn = false;  // the countdown is running
  cp::Obj TimerTxt;      // user-interface text showing the seconds
  cp::Obj ClockSound;    // audio source with one tick

  void OnActivated() override;
  void OnFrame() override;

  template <class B>
  static void Bind(B& b) {
    b.field("TimeLeft", &TimerScript::TimeLeft).field("TimerOn", &TimerScript::TimerOn);
    b.field("TimerTxt", &TimerScript::TimerTxt).field("ClockSound", &TimerScript::ClockSound);
  }

 protected:
  explicit TimerScript(bool logsTimeUp) : logsTimeUp_(logsTimeUp) {}

 private:
  cp::Routine Tick();
  void updateTimer(float currentTime);
  bool logsTimeUp_;
  cp::RoutineId ticking_;
};

class TimerScript_IceCreamMaking : public TimerScript {
 public:
  TimerScript_IceCreamMaking() : TimerScript(false) {}
};
