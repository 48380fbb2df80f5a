/*
 * Counts down per frame while a separate routine plays the tick; `OnFrame` stops that routine by
 * its id once the time is spent.
 */
#include "shell/timer/timer_script.h"

#include <cmath>
#include <string>

#include "platform/object.h"

void TimerScript::OnActivated() {
  TimerOn = true;
  ticking_ = StartRoutine(Tick());
}

cp::Routine TimerScript::Tick() {
  for (;;) {
    co_await cp::WaitFrame{};
    ClockSound->Need<cp::AudioSource>().Play();
    co_await cp::WaitSeconds{1};
  }
}

void TimerScript::OnFrame() {
  if (!TimerOn) return;
  if (TimeLeft > 0) {
    TimeLeft -= FrameTime();
    updateTimer(TimeLeft);
    return;
  }
  if (logsTimeUp_) Log("Time is UP!");
  TimeLeft = 0;
  TimerOn = false;
  StopRoutine(ticking_);
}

void TimerScript::updateTimer(float currentTime) {
  // The added 1 makes 4.2 show as 5, while a final overshoot to -0.01 shows 0.
  int seconds = static_cast<int>(std::floor(std::fmod(currentTime + 1, 60.0f)));
  TimerTxt->Need<cp::Text>().text = std::to_string(seconds);
}

CP_SCRIPT(TimerScript);
CP_SCRIPT(TimerScript_IceCreamMaking);
