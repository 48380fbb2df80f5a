// The device the game runs on: vibration, screen wake, opening addresses, app identity, network
// reachability, run-in-background and the clocks. Opening an address is limited to http, https and
// a store page (market://details?id=PACKAGE), in plain text without control or bidirectional
// characters; anything else is refused with a debug line. The backend may hook
// vibration and address opening; headless they only reach the trace.
// The players are young children, so every address the game asks to open waits behind a grown-up
// gate: `OpenAddress` hands it to the gate installed with `SetAddressGate`, and only the gate, once
// passed, opens it with `OpenPassedAddress`. Without a gate (or when the gate declines the request)
// nothing opens.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace cp {

class Trace;

enum class Reachability { None, Carrier, LocalArea };

class Device {
 public:
  explicit Device(Trace& trace) : trace_(trace) {}

  void Vibrate();
  void KeepScreenAwake(bool on) { awake_ = on; }
  bool ScreenKeptAwake() const { return awake_; }
  // Asks to open a web or store address: it goes to the grown-up gate. Returns false (with a debug
  // line) for any other scheme, and when no gate takes the request.
  bool OpenAddress(const std::string& url);
  // Opens the address now; for the grown-up gate once it has been passed. False for other schemes.
  bool OpenPassedAddress(const std::string& url);
  static bool IsAllowedAddress(const std::string& url);
  // The gate that takes every request to open an address; it returns false when it cannot.
  using AddressGate = std::function<bool(const std::string& url)>;
  void SetAddressGate(AddressGate gate) { gate_ = std::move(gate); }

  std::string PackageId() const { return packageId_; }
  std::string Version() const { return version_; }
  Reachability Network() const { return network_; }
  void SetNetwork(Reachability r) { network_ = r; }
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool on) { runInBackground_ = on; }

  // Wall clock in seconds since the epoch; headless runs use a fixed start plus game time.
  std::time_t UtcNow() const;
  // The same clock read in the device's time zone (its offset added); the simulated clock's zone is UTC.
  std::time_t LocalNow() const;
  void UseSimulatedClock(std::time_t start, std::function<double()> gameTime);
  void AdvanceClock(double seconds) { clockOffset_ += seconds; }  // the device clock jumps forward

  // Hooks for the window backend.
  std::function<void()> onVibrate;
  std::function<void(const std::string&)> onOpenAddress;

 private:
  Trace& trace_;
  bool awake_ = false, runInBackground_ = false;
  std::string packageId_ = "com.chefpop.kitchen", version_ = CHEFPOP_VERSION;
  Reachability network_ = Reachability::LocalArea;
  bool simulated_ = false;
  std::time_t simStart_ = 0;
  double clockOffset_ = 0;
  std::function<double()> gameTime_;
  AddressGate gate_;
};

}  // namespace cp
