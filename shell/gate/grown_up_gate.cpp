// The grown-up gate, and its automation command:
//   gate pass    a grown-up taps the digits the open gate asks for
//   gate fail    a wrong digit is tapped on the open gate
#include "shell/gate/grown_up_gate.h"

#include "platform/components.h"
#include "platform/headless/runner.h"
#include "platform/object.h"
#include "platform/world.h"

namespace {

// Indexed by the digit itself, so the words must stay in order from 0 to 9.
constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};

}  // namespace

void GrownUpGate::OnCreated() {
  instance = this;
  // The device's callback captures a Ref instead of `this`, so a request that comes after the gate
  // is gone gets false.
  cp::Ref<GrownUpGate> self(this);
  world().device().SetAddressGate([self](const std::string& address) {
    GrownUpGate* gate = self.Get();
    return gate && gate->Ask(address);
  });
  if (Dialog) Dialog->SetActive(false);
}

void GrownUpGate::OnDestroyed() {
  // When a newer gate has become `instance`, the older one leaves the device's callback alone;
  // clearing it would cut off the newer gate.
  if (instance.get().Get() == this) world().device().SetAddressGate(nullptr);
}

bool GrownUpGate::Ask(const std::string& address) {
  if (!Dialog || !Prompt) return false;
  // Taking the new address here would let the digits shown for one address open another.
  if (IsOpen()) return true;  // one question at a time; the open one stands
  address_ = address;
  code_.clear();
  std::string words;
  for (int i = 0; i < kDigits; ++i) {
    code_.push_back(world().RandomInt(0, 9));
    words += std::string(i ? ", " : "") + kWords[code_.back()];
  }
  entered_ = 0;
  open_ = 0;
  SetText(Prompt, "Grown-ups, tap " + words);
  SetText(Entered, "");
  Dialog->SetActive(true);
  if (Voice)
    if (auto* source = Voice->Find<cp::AudioSource>()) source->Play();
  world().trace().Emit("gate", {{"action", "open"}, {"url", address}});
  return true;
}

void GrownUpGate::OnFrame() {
  if (!IsOpen()) return;
  open_ += FrameTime();
  if (open_ >= TimeoutSeconds) End("timeout");
}

void GrownUpGate::KeyPressed(int digit) {
  if (!IsOpen()) return;
  if (digit != code_[entered_]) {
    End("failed");
    return;
  }
  ++entered_;
  std::string marks;
  for (int i = 0; i < entered_; ++i) marks += i ? " *" : "*";
  SetText(Entered, marks);
  if (entered_ < kDigits) return;
  // Copied first because End() clears `address_`. The gate is thus already closed when the device
  // opens the address.
  std::string address = address_;
  End("passed");
  world().device().OpenPassedAddress(address);
}

void GrownUpGate::CloseButtonClicked() {
  if (IsOpen()) End("closed");
}

// The trace line comes first because it carries the address. Clearing the address is what makes
// IsOpen() false, so later taps and frames do nothing.
void GrownUpGate::End(const char* outcome) {
  world().trace().Emit("gate", {{"action", outcome}, {"url", address_}});
  address_.clear();
  code_.clear();
  entered_ = 0;
  if (Dialog) Dialog->SetActive(false);
}

void GrownUpGate::SetText(const cp::Obj& o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->Find<cp::Text>()) t->text = text;
}

CP_SCRIPT(GrownUpGate);

namespace {

std::string Gate(cp::ActionRunner& r, const std::vector<std::string>& w) {
  if (w.size() != 2 || (w[1] != "pass" && w[1] != "fail")) return "gate needs pass or fail";
  GrownUpGate* gate = GrownUpGate::instance.get().Get();
  if (!gate || !gate->IsOpen()) return "no grown-up gate is open";
  // Remaining() returns a copy, which the loop below needs: the last right digit makes End() clear
  // the gate's own list while the loop is still running.
  std::vector<int> digits = gate->Remaining();
  if (w[1] == "pass") {
    for (int d : digits) gate->KeyPressed(d);
  } else {
    // One more than the expected digit, modulo ten, is a wrong digit that still exists on the
    // keypad: 4 gives 5 and 9 gives 0.
    gate->KeyPressed((digits.front() + 1) % 10);
  }
  r.Step();
  return {};
}

[[maybe_unused]] const bool registered = [] {
  cp::ActionRunner::AddCommand("gate", Gate);
  return true;
}();

}  // namespace
