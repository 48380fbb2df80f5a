/*
 * Simulates an ads SDK: it settles how a request ends, lets the delay pass on a worker and reports
 * through handlers and trace lines. AdsSdk holds the settings, the one full-screen slot and weak
 * links to the banner views, and ads and views refer back to it weakly. A load works out its error
 * at the call and completes after the load delay. A shown ad claims the slot, reports its events,
 * may pay a reward and frees the slot when it closes. Delayed work holds weak pointers, and
 * handlers run with no mutex held.
 */
#include "platform/ads_sdk.h"

#include <algorithm>
#include <type_traits>

namespace cp::ads {

namespace {

struct FormatRow {
  AdFormat format;
  const char* name;
};
// Serves both directions of the name lookup, and is also the list SetBehaviour walks to set every
// kind, so a new AdFormat needs a row here.
constexpr FormatRow kFormats[] = {
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::RewardedInterstitial, "rewardedinterstitial"},
    {AdFormat::AppOpen, "appopen"},
    {AdFormat::Banner, "banner"},
};

struct BehaviourRow {
  Behaviour behaviour;
  const char* name;
};
constexpr BehaviourRow kBehaviours[] = {
    {Behaviour::Fill, "fill"},
    {Behaviour::NoFill, "nofill"},
    {Behaviour::FailShow, "failshow"},
    {Behaviour::Null, "null"},
};

// The errors the simulation gives, with the codes the real SDK uses for them.
const AdError kInvalidRequest{1, "Invalid request: the ad unit ID is empty."};
const AdError kNetworkError{2, "Network Error."};
const AdError kNoFill{3, "No fill."};
// Codes 1 to 3 are used once for load errors and again for show errors, so a code identifies an
// error only together with the operation. The trace carries the message instead.
const AdError kAlreadyShown{1, "The ad has already been shown."};
const AdError kNotReady{2, "The ad is not ready."};
const AdError kAnotherShowing{3, "Another full-screen ad is already showing."};
const AdError kFailedToShow{0, "Internal error: the ad failed to show."};

// What a shown ad earns in the simulation, and what a rewarded kind pays.
const AdValue kPaid{1500, "USD", AdValue::Precision::Estimated};
// The same amount goes to the reward handler and into the "reward" trace line.
const Reward kReward{10, "Reward"};

bool Rewarding(AdFormat f) {
  return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial;
}

// One event of an ad: its name in the trace, whether it carries an error, and how its handler
// is called. A handler is called with the event's error, the simulated payment or nothing.
template <class Callbacks>
struct EventRow {
  const char* name;
  bool carriesError;
  void (*call)(const Callbacks& cb, const AdError& error);

  nlohmann::json Extra(const AdError& error) const {
    nlohmann::json extra = nlohmann::json::object();
    if (carriesError) extra["error"] = error.message;
    return extra;
  }
};

// Adapts one handler member to the common signature of EventRow::call, picking the argument from
// the member's std::function type at compile time. An empty handler is skipped. `fn` refers into
// `cb`, so the caller must keep `cb` alive during the call, as Deliver does with its local copy.
template <auto Handler, class Callbacks>
void Call(const Callbacks& cb, const AdError& error) {
  const auto& fn = cb.*Handler;
  if (!fn) return;
  using F = std::remove_cvref_t<decltype(fn)>;
  // The type must match exactly: a handler with a new signature needs its own branch, or it falls
  // through to the one that passes the error.
  if constexpr (std::is_same_v<F, std::function<void()>>)
    fn();
  else if constexpr (std::is_same_v<F, std::function<void(const AdValue&)>>)
    fn(kPaid);
  else
    fn(error);
}

// In the order of FullScreenAd::Event.
using FS = FullScreenContentCallbacks;
// Deliver indexes this table with the event's number: Closed is 4 and finds "closed". Moving a row
// without moving the enumerator would call the wrong handler.
const EventRow<FS> kFullScreenEvents[] = {
    {"paid", false, Call<&FS::onAdPaid, FS>},
    {"impression", false, Call<&FS::onAdImpressionRecorded, FS>},
    {"clicked", false, Call<&FS::onAdClicked, FS>},
    {"opened", false, Call<&FS::onAdFullScreenContentOpened, FS>},
    {"closed", false, Call<&FS::onAdFullScreenContentClosed, FS>},
    {"failedToOpen", true, Call<&FS::onAdFullScreenContentFailed, FS>},
};

// In the order of BannerView::Event.
using BC = BannerCallbacks;
const EventRow<BC> kBannerEvents[] = {
    {"loaded", false, Call<&BC::onBannerAdLoaded, BC>},
    {"failed", true, Call<&BC::onBannerAdLoadFailed, BC>},
    {"paid", false, Call<&BC::onAdPaid, BC>},
    {"impression", false, Call<&BC::onAdImpressionRecorded, BC>},
    {"clicked", false, Call<&BC::onAdClicked, BC>},
    {"opened", false, Call<&BC::onAdFullScreenContentOpened, BC>},
    {"closed", false, Call<&BC::onAdFullScreenContentClosed, BC>},
};

// Reads an optional delay. An absent key succeeds and leaves `out` alone, which is how Configure
// keeps the current value of each delay it isn't given. `out` is written only once the value has
// passed the check.
bool ReadSeconds(const nlohmann::json& j, const char* key, double& out, std::string& error) {
  if (!j.contains(key)) return true;
  if (!j[key].is_number() || j[key].get<double>() < 0) {
    error = std::string(key) + " must be a number of seconds, 0 or more";
    return false;
  }
  out = j[key].get<double>();
  return true;
}

}  // namespace

// A format without a row gives "?", which FormatFromName doesn't turn back into a format.
const char* FormatName(AdFormat format) {
  for (const auto& r : kFormats)
    if (r.format == format) return r.name;
  return "?";
}

std::optional<AdFormat> FormatFromName(const std::string& name) {
  for (const auto& r : kFormats)
    if (name == r.name) return r.format;
  return std::nullopt;
}

namespace {
constexpr const char* kRatings[] = {"", "G", "PG", "T", "MA"};  // in the order of MaxAdContentRating
}

// Indexes without a range check, so the rating must be one of the enumerators and each of them
// needs its entry in kRatings.
const char* RatingName(MaxAdContentRating rating) {
  return kRatings[static_cast<size_t>(rating)];
}

// The position found is the enumerator's value: "T" is at index 3, which is MaxAdContentRating::T.
// The match is exact, case included.
std::optional<MaxAdContentRating> RatingFromName(const std::string& name) {
  for (size_t i = 0; i < std::size(kRatings); ++i)
    if (name == kRatings[i]) return static_cast<MaxAdContentRating>(i);
  return std::nullopt;
}

std::optional<Behaviour> BehaviourFromName(const std::string& name) {
  for (const auto& r : kBehaviours)
    if (name == r.name) return r.behaviour;
  return std::nullopt;
}

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

// nlohmann::json keeps object keys sorted, so the adapter name comes before the response ID in the
// text.
std::string ResponseInfo::ToString() const {
  return nlohmann::json{{"Response ID", responseId}, {"Mediation Adapter Class Name", adapterClassName}}
      .dump();
}

// --- full-screen ads -------------------------------------------------------------------------------

FullScreenAd::FullScreenAd(std::weak_ptr<AdsSdk> sdk, AdFormat format, std::string unit, Behaviour behaviour,
                           ResponseInfo info)
    : sdk_(std::move(sdk)),
      format_(format),
      unit_(std::move(unit)),
      behaviour_(behaviour),
      info_(std::move(info)) {}

bool FullScreenAd::CanShowAd() const {
  std::lock_guard lock(mutex_);
  return !shown_ && !destroyed_;
}

ResponseInfo FullScreenAd::GetResponseInfo() const {
  // Needs no lock, since info_ is const from construction on.
  return info_;
}

void FullScreenAd::SetCallbacks(FullScreenContentCallbacks callbacks) {
  std::lock_guard lock(mutex_);
  callbacks_ = std::move(callbacks);
}

// Sets only the flag that CanShowAd and Show read. An ad already on screen keeps its slot until
// Close runs.
void FullScreenAd::Destroy() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
}

// Checks and claims under the ad's mutex, then queues the rest on the worker: the opening events
// at once, the reward and the close after their delays. The caller gets no result; a refusal
// arrives as a FailedToOpen event.
void FullScreenAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  // The event goes through the worker because the refusals below happen with mutex_ held, and
  // Deliver takes that same non-recursive mutex. The error is copied into the task, which outlives
  // this call.
  auto fail = [&](const AdError& e) {
    sdk->Trace("show", format_, unit_, {{"error", e.message}});
    sdk->worker_->After(0, [weak, e] {
      if (auto self = weak.lock()) self->Deliver(Event::FailedToOpen, e);
    });
  };
  uint64_t session;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return fail(kNotReady);
    if (shown_) return fail(kAlreadyShown);
    // Set before the remaining checks, so an attempt that gets this far spends the ad even if it
    // then fails; the next Show reports kAlreadyShown.
    shown_ = true;
    if (behaviour_ == Behaviour::FailShow) return fail(kFailedToShow);
    // Takes the SDK's mutex inside the ad's, the permitted order. A CloseFullScreen that already
    // finds this ad in the slot has to wait for the ad's mutex, and so reads the session number
    // set below.
    if (!sdk->ClaimScreen(shared_from_this())) return fail(kAnotherShowing);
    onReward_ = std::move(onUserEarnedReward);
    onScreen_ = true;
    session = ++session_;
  }
  sdk->Trace("show", format_, unit_);
  // One copy of the timing serves both delays, so a change of settings between the two calls can't
  // mix old and new values.
  auto timing = sdk->timing();
  // One task reports all three, which keeps them in this order.
  sdk->worker_->After(0, [weak] {
    if (auto self = weak.lock()) {
      self->Deliver(Event::Opened);
      self->Deliver(Event::Impression);
      self->Deliver(Event::Paid);
    }
  });
  // With the default timing the reward comes at 3 s and the close at 5 s. If the player closes at
  // 2 s, GrantReward finds the ad off screen and pays nothing.
  if (Rewarding(format_))
    sdk->worker_->After(timing.rewardSeconds, [weak, session] {
      if (auto self = weak.lock()) self->GrantReward(session);
    });
  sdk->worker_->After(timing.showSeconds, [weak, session] {
    if (auto self = weak.lock()) self->Close(session);
  });
}

// Pays only while the showing it was scheduled for is still on screen. The handler is moved out
// under the lock and called after it, so it may call back into the ad.
void FullScreenAd::GrantReward(uint64_t session) {
  std::function<void(const Reward&)> reward;
  {
    std::lock_guard lock(mutex_);
    if (!onScreen_ || session != session_) return;
    reward = std::move(onReward_);
    onReward_ = nullptr;
    // Set even when no reward handler was given, since OnScreen reports it to whoever draws the
    // ad.
    rewardGranted_ = true;
  }
  if (auto sdk = sdk_.lock()) sdk->Trace("reward", format_, unit_, {{"amount", kReward.amount}});
  if (reward) reward(kReward);
}

// Reached from the show timer and from CloseFullScreen. Whichever runs first clears onScreen_, and
// the other returns at the check, so Closed is reported once per showing.
void FullScreenAd::Close(uint64_t session) {
  {
    std::lock_guard lock(mutex_);
    if (!onScreen_ || session != session_) return;
    onScreen_ = false;
  }
  // The slot is freed before Closed is delivered, so that a handler can show the next ad straight
  // away; in the other order that Show would be refused with kAnotherShowing.
  if (auto sdk = sdk_.lock()) sdk->ClearOnScreen(this);
  Deliver(Event::Closed);
}

// Supplies the error that a FailedToOpen event needs; the other events ignore theirs.
void FullScreenAd::Report(Event event) {
  Deliver(event, event == Event::FailedToOpen ? kFailedToShow : AdError{});
}

// The handlers are copied under the lock and called outside it, so a handler may call back in.
void FullScreenAd::Deliver(Event event, const AdError& error) {
  const auto& row = kFullScreenEvents[static_cast<int>(event)];
  FullScreenContentCallbacks cb;
  {
    std::lock_guard lock(mutex_);
    cb = callbacks_;
  }
  if (auto sdk = sdk_.lock()) sdk->Trace(row.name, format_, unit_, row.Extra(error));
  row.call(cb, error);
}

// --- banner views ----------------------------------------------------------------------------------

BannerView::BannerView(std::weak_ptr<AdsSdk> sdk, std::string unit, AdSize size, AdPosition position)
    : sdk_(std::move(sdk)), unit_(std::move(unit)), size_(size), position_(position) {}

void BannerView::SetCallbacks(BannerCallbacks callbacks) {
  std::lock_guard lock(mutex_);
  callbacks_ = std::move(callbacks);
}

// Gives the load a number and fixes its error now, so a network or behaviour change during the
// delay doesn't affect it. A second call outdates the first: if load 2 starts while load 1 is
// pending, Completed(1) sees loads_ == 2 and returns without an event.
void BannerView::LoadAd(const AdRequest& request) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  uint64_t load;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    load = ++loads_;
  }
  std::optional<AdError> error = sdk->RequestError(AdFormat::Banner, unit_);
  sdk->TraceLoad(AdFormat::Banner, unit_, request);
  std::weak_ptr<BannerView> weak = weak_from_this();
  sdk->worker_->After(sdk->timing().loadSeconds, [weak, load, error, request] {
    if (auto self = weak.lock()) self->Completed(load, error, request);
  });
}

// Ends a load on the worker: stores the result, reports it, records an impression if the view is
// visible, then schedules the next refresh.
void BannerView::Completed(uint64_t load, std::optional<AdError> error, const AdRequest& request) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_ || load != loads_) return;
    // A failed load makes the view count as not loaded, so OnScreen leaves it out until a later
    // load succeeds.
    loaded_ = !error;
    if (!error) {
      // NextResponse takes the SDK's mutex while the view's is held, which the lock order permits.
      info_ = sdk->NextResponse();
      impressionPending_ = true;
    }
  }
  Deliver(error ? Event::LoadFailed : Event::Loaded, error.value_or(AdError{}));
  MaybeImpression();
  double refresh = sdk->timing().refreshSeconds;
  // Scheduled after failures too, so refreshing carries on through a spell without fill.
  if (refresh > 0) {
    std::weak_ptr<BannerView> weak = weak_from_this();
    sdk->worker_->After(refresh, [weak, load, request] {
      auto self = weak.lock();
      if (!self) return;
      {
        std::lock_guard lock(self->mutex_);
        // Any newer load ends this chain, as its own completion schedules the next refresh. With a
        // refresh of 30 s, a LoadAd call 10 s after load 1 completed makes loads_ 2, and the timer
        // of load 1 then does nothing.
        if (load != self->loads_) return;
      }
      // Called after the block has released the mutex, because LoadAd locks it again. It also
      // returns early for a destroyed view.
      self->LoadAd(request);
    });
  }
}

// A loaded view that is showing records one impression (and is paid) per ad it loaded.
void BannerView::MaybeImpression() {
  {
    std::lock_guard lock(mutex_);
    // Both Completed and Show lead here, in either order. An ad loaded while the view is hidden
    // keeps its pending flag until the view is shown.
    if (!impressionPending_ || !visible_ || !loaded_ || destroyed_) return;
    impressionPending_ = false;
  }
  Deliver(Event::Impression);
  Deliver(Event::Paid);
}

void BannerView::Show() {
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    visible_ = true;
  }
  auto sdk = sdk_.lock();
  if (!sdk) return;
  sdk->Trace("bannerShow", AdFormat::Banner, unit_);
  std::weak_ptr<BannerView> weak = weak_from_this();
  // Goes through the worker so that the impression and paid handlers run on an SDK thread, not in
  // the caller of Show.
  sdk->worker_->After(0, [weak] {
    if (auto self = weak.lock()) self->MaybeImpression();
  });
}

// Affects drawing and impressions only; loads and refreshes go on while the view is hidden.
void BannerView::Hide() {
  std::lock_guard lock(mutex_);
  visible_ = false;
}

void BannerView::SetPosition(AdPosition position) {
  std::lock_guard lock(mutex_);
  position_ = position;
}

// Later loads, pending completions and Show all stop at this flag. The view's entry in
// AdsSdk::banners_ goes once its last owner lets go and another banner is created.
void BannerView::Destroy() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
  visible_ = false;
}

bool BannerView::IsVisible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}

bool BannerView::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

AdPosition BannerView::Position() const {
  std::lock_guard lock(mutex_);
  return position_;
}

ResponseInfo BannerView::GetResponseInfo() const {
  std::lock_guard lock(mutex_);
  return info_;
}

void BannerView::Report(Event event) {
  Deliver(event, event == Event::LoadFailed ? kNoFill : AdError{});
}

// Works like FullScreenAd::Deliver: a copy of the handlers is taken under the lock and used after
// it, so a handler may call LoadAd, Hide or SetCallbacks on this view.
void BannerView::Deliver(Event event, const AdError& error) {
  const auto& row = kBannerEvents[static_cast<int>(event)];
  BannerCallbacks cb;
  {
    std::lock_guard lock(mutex_);
    cb = callbacks_;
  }
  if (auto sdk = sdk_.lock()) sdk->Trace(row.name, AdFormat::Banner, unit_, row.Extra(error));
  row.call(cb, error);
}

// --- the SDK -----------------------------------------------------------------------------------------

AdsSdk::AdsSdk(std::shared_ptr<SdkWorker> worker, Hooks hooks)
    : worker_(std::move(worker)), hooks_(std::move(hooks)) {
  // One ready adapter by default, so that the status map has an entry and NextResponse a name to
  // give until Configure replaces the map.
  adapters_["com.google.android.gms.ads.MobileAds"] = {AdapterStatus::State::Ready, "Ready", 0};
}

// Takes no mutex, as hooks_ is const, so it can be called with an ad's mutex held, as Show does.
// The hook runs on the calling thread.
void AdsSdk::Trace(const char* action, AdFormat format, const std::string& unit, nlohmann::json extra) const {
  if (!hooks_.trace) return;
  nlohmann::json line = {{"sdk", "ads"}, {"action", action}, {"format", FormatName(format)}, {"unit", unit}};
  // The default `extra` is JSON null and is skipped. A key in it that matches one of the four
  // above replaces that value.
  if (extra.is_object())
    for (auto& [k, v] : extra.items()) line[k] = v;
  hooks_.trace(line);
}

void AdsSdk::TraceLoad(AdFormat format, const std::string& unit, const AdRequest& request) const {
  Trace("load", format, unit,
        {{"childDirected", request.tagForChildDirectedTreatment},
         {"underAge", request.tagForUnderAgeOfConsent},
         {"rating", RatingName(request.maxAdContentRating)},
         {"nonPersonalized", request.nonPersonalizedAds}});
}

AdsSdk::Timing AdsSdk::timing() const {
  std::lock_guard lock(mutex_);
  return timing_;
}

// Only the first call starts the delay. Calls made during it join the queue and complete together
// with the first; calls after it get the current adapter map through the worker.
void AdsSdk::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  double delay;
  {
    std::lock_guard lock(mutex_);
    if (initialized_) {
      InitializationStatus status = adapters_;
      worker_->After(0, [onComplete = std::move(onComplete), status] { onComplete(status); });
      return;
    }
    waitingInit_.push_back(std::move(onComplete));
    if (initializing_) return;
    initializing_ = true;
    delay = timing_.initSeconds;
  }
  if (hooks_.trace) hooks_.trace({{"sdk", "ads"}, {"action", "initialize"}});
  std::weak_ptr<AdsSdk> weak = weak_from_this();
  worker_->After(delay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    std::vector<std::function<void(const InitializationStatus&)>> waiting;
    InitializationStatus status;
    {
      // Setting the flag and emptying the queue under one lock means a concurrent Initialize
      // either is in the queue taken here or sees initialized_, so no completion is lost.
      std::lock_guard lock(self->mutex_);
      self->initialized_ = true;
      waiting.swap(self->waitingInit_);
      status = self->adapters_;
    }
    if (self->hooks_.trace) self->hooks_.trace({{"sdk", "ads"}, {"action", "initialized"}});
    for (auto& fn : waiting)
      if (fn) fn(status);
  });
}

bool AdsSdk::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

// The unit's own setting wins over that of its format, and Fill is the default. With Rewarded on
// NoFill and one rewarded unit on Fill, that unit still loads.
Behaviour AdsSdk::BehaviourFor(AdFormat format, const std::string& unit) const {
  std::lock_guard lock(mutex_);
  if (auto it = units_.find(unit); it != units_.end()) return it->second;
  if (auto it = behaviour_.find(format); it != behaviour_.end()) return it->second;
  return Behaviour::Fill;
}

// Checks in a fixed order: an empty unit id, then the network, then NoFill. FailShow and Null give
// no error here, as they take effect later.
std::optional<AdError> AdsSdk::RequestError(AdFormat format, const std::string& unit) {
  if (unit.empty()) return kInvalidRequest;
  {
    std::lock_guard lock(mutex_);
    if (network_ == Reachability::None) return kNetworkError;
  }
  // BehaviourFor locks mutex_ itself, hence the block above that releases it first.
  if (BehaviourFor(format, unit) == Behaviour::NoFill) return kNoFill;
  return std::nullopt;
}

// Numbers responses from 1 across ads and banners; failed loads use up no number. The adapter
// named is the first key in map order, whatever its status.
ResponseInfo AdsSdk::NextResponse() {
  std::lock_guard lock(mutex_);
  std::string adapter = adapters_.empty() ? "" : adapters_.begin()->first;
  return {"sim-response-" + std::to_string(++responses_), adapter};
}

// Error and behaviour are both fixed at the call, so settings changed during the delay apply to
// later loads only. The behaviour travels into the ad, where Show acts on FailShow.
void AdsSdk::Load(AdFormat format, const std::string& unit, const AdRequest& request,
                  std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> onComplete) {
  std::optional<AdError> error = RequestError(format, unit);
  Behaviour behaviour = BehaviourFor(format, unit);
  TraceLoad(format, unit, request);
  std::weak_ptr<AdsSdk> weak = weak_from_this();
  worker_->After(
      timing().loadSeconds, [weak, format, unit, error, behaviour, onComplete = std::move(onComplete)] {
        auto self = weak.lock();
        if (!self || !onComplete) return;
        if (error) {
          self->Trace("failed", format, unit, {{"error", error->message}});
          onComplete(nullptr, error);
          return;
        }
        // Checked after the error, so a Null unit still reports an empty id or a missing network
        // as an ordinary error.
        if (behaviour == Behaviour::Null) {
          self->Trace("failed", format, unit, {{"error", "null"}});
          onComplete(nullptr, std::nullopt);
          return;
        }
        auto ad = std::make_shared<FullScreenAd>(weak, format, unit, behaviour, self->NextResponse());
        self->Trace("loaded", format, unit);
        onComplete(ad, std::nullopt);
      });
}

// The caller owns the view. The SDK keeps a weak pointer for OnScreen, so a view that everyone has
// let go of disappears from the screen.
std::shared_ptr<BannerView> AdsSdk::CreateBanner(const std::string& unit, AdSize size, AdPosition position) {
  auto view = std::make_shared<BannerView>(weak_from_this(), unit, size, position);
  std::lock_guard lock(mutex_);
  // Expired entries are removed here, which keeps the list from growing as views come and go.
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
  banners_.push_back(view);
  return view;
}

void AdsSdk::ExecuteInUpdate(std::function<void()> work) {
  // Without the hook the work is discarded.
  if (hooks_.toMainThread) hooks_.toMainThread(std::move(work));
}

// The slot holds a strong pointer, which keeps the ad alive until Close, even if the game drops
// its own. The tasks queued by Show rely on that, as they hold only weak ones.
bool AdsSdk::ClaimScreen(const std::shared_ptr<FullScreenAd>& ad) {
  std::lock_guard lock(mutex_);
  if (onScreen_) return false;
  onScreen_ = ad;
  return true;
}

void AdsSdk::ClearOnScreen(const FullScreenAd* ad) {
  std::lock_guard lock(mutex_);
  // The comparison keeps an ad from freeing a slot that another one holds.
  if (onScreen_.get() == ad) onScreen_.reset();
}

std::vector<ShownAd> AdsSdk::OnScreen() const {
  std::vector<ShownAd> out;
  OnScreen(out);
  return out;
}

void AdsSdk::OnScreen(std::vector<ShownAd>& out) const {
  // The views are taken under the SDK's lock and read under their own, one at a time. The list
  // of views keeps its storage on each thread from call to call.
  thread_local std::vector<std::shared_ptr<BannerView>> banners;
  banners.clear();
  std::shared_ptr<FullScreenAd> full;
  {
    std::lock_guard lock(mutex_);
    // Turns the weak pointers into strong ones, so that no view can go away while it is read below
    // without the SDK's lock.
    for (auto& w : banners_)
      if (auto b = w.lock()) banners.push_back(std::move(b));
    full = onScreen_;
  }
  size_t n = 0;
  // Fills the next entry, keeping the storage of the unit text it had.
  auto next = [&](ShownAd::Kind kind, AdFormat format, const std::string& unit, AdSize size,
                  AdPosition position, bool rewardGranted) {
    if (n == out.size()) out.emplace_back();
    ShownAd& a = out[n++];
    a.kind = kind;
    a.format = format;
    a.unit.assign(unit);
    a.size = size;
    a.position = position;
    a.rewardGranted = rewardGranted;
  };
  for (auto& b : banners) {
    std::lock_guard lock(b->mutex_);
    if (b->visible_ && b->loaded_ && !b->destroyed_)
      next(ShownAd::Kind::Banner, AdFormat::Banner, b->unit_, b->size_, b->position_, false);
  }
  // Lets go of the views now; otherwise the thread's list would keep dropped ones alive until the
  // next call.
  banners.clear();
  if (full) {
    std::lock_guard lock(full->mutex_);
    // Added last, which places it on top of the banners.
    next(ShownAd::Kind::FullScreen, full->format_, full->unit_, {}, AdPosition::Center, full->rewardGranted_);
  }
  // Cuts off what an earlier, longer result left: three entries before and two now give n = 2.
  out.resize(n);
}

// Queues the close on the worker, so the ad is still on screen when this returns true.
bool AdsSdk::CloseFullScreen() {
  std::shared_ptr<FullScreenAd> full;
  {
    std::lock_guard lock(mutex_);
    full = onScreen_;
  }
  if (!full) return false;
  uint64_t session;
  {
    // Locked only after the SDK's mutex is released, since taking an ad's mutex inside it would
    // reverse the lock order.
    std::lock_guard lock(full->mutex_);
    session = full->session_;
  }
  std::weak_ptr<FullScreenAd> weak = full;
  worker_->After(0, [weak, session] {
    if (auto self = weak.lock()) self->Close(session);
  });
  return true;
}

bool AdsSdk::ClickFullScreen() {
  std::shared_ptr<FullScreenAd> full;
  {
    std::lock_guard lock(mutex_);
    full = onScreen_;
  }
  if (!full) return false;
  std::weak_ptr<FullScreenAd> weak = full;
  worker_->After(0, [weak] {
    if (auto self = weak.lock()) self->Deliver(FullScreenAd::Event::Clicked);
  });
  return true;
}

void AdsSdk::SetBehaviour(std::optional<AdFormat> format, Behaviour behaviour) {
  std::lock_guard lock(mutex_);
  if (format) {
    behaviour_[*format] = behaviour;
    return;
  }
  // Unit settings are cleared as well, because they would otherwise still win over the new
  // behaviour.
  for (const auto& r : kFormats) behaviour_[r.format] = behaviour;
  units_.clear();
}

void AdsSdk::SetUnitBehaviour(const std::string& unit, Behaviour behaviour) {
  std::lock_guard lock(mutex_);
  units_[unit] = behaviour;
}

void AdsSdk::SetReachability(Reachability network) {
  std::lock_guard lock(mutex_);
  network_ = network;
}

// Raises negative values to 0, where Configure rejects them. Loads already waiting keep the delay
// they started with.
void AdsSdk::SetLoadSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  timing_.loadSeconds = std::max(0.0, seconds);
}

// Parses everything into local copies first and touches the members only at the end, so an error
// on the way leaves the settings as they were. Top-level keys it doesn't know are ignored.
std::string AdsSdk::Configure(const nlohmann::json& j, bool apply) {
  if (!j.is_object()) return "the ad settings must be a JSON object";
  Timing t = timing();
  std::string error;
  if (!ReadSeconds(j, "initSeconds", t.initSeconds, error) ||
      !ReadSeconds(j, "loadSeconds", t.loadSeconds, error) ||
      !ReadSeconds(j, "showSeconds", t.showSeconds, error) ||
      !ReadSeconds(j, "rewardSeconds", t.rewardSeconds, error) ||
      !ReadSeconds(j, "bannerRefreshSeconds", t.refreshSeconds, error))
    return error;
  std::map<AdFormat, Behaviour> behaviour;
  if (j.contains("behaviour")) {
    if (!j["behaviour"].is_object()) return "behaviour must map ad kinds to fill, nofill, failshow or null";
    for (auto& [k, v] : j["behaviour"].items()) {
      auto f = FormatFromName(k);
      if (!f) return "behaviour: unknown ad kind '" + k + "'";
      // The behaviour is the string "null"; a JSON null isn't a string and is rejected.
      auto b = v.is_string() ? BehaviourFromName(v.get<std::string>()) : std::nullopt;
      if (!b) return "behaviour of " + k + ": expected fill, nofill, failshow or null";
      behaviour[*f] = *b;
    }
  }
  std::map<std::string, Behaviour> units;
  if (j.contains("units")) {
    if (!j["units"].is_object()) return "units must map ad unit ids to fill, nofill, failshow or null";
    for (auto& [k, v] : j["units"].items()) {
      auto b = v.is_string() ? BehaviourFromName(v.get<std::string>()) : std::nullopt;
      if (!b) return "units of " + k + ": expected fill, nofill, failshow or null";
      units[k] = *b;
    }
  }
  std::optional<InitializationStatus> adapters;
  if (j.contains("adapters")) {
    if (!j["adapters"].is_object()) return "adapters must map adapter class names to ready or notready";
    // Present even for an empty object, which then replaces the map with an empty one. An absent
    // key leaves the map alone.
    adapters.emplace();
    for (auto& [k, v] : j["adapters"].items()) {
      if (!v.is_string() || (v != "ready" && v != "notready"))
        return "adapter " + k + ": expected ready or notready";
      bool ready = v == "ready";
      (*adapters)[k] = {ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                        ready ? "Ready" : "Not ready", 0};
    }
  }
  if (!apply) return {};
  std::lock_guard lock(mutex_);
  timing_ = t;
  // Behaviours and units are merged into what is set already, while the adapter map is replaced as
  // a whole.
  for (auto& [f, b] : behaviour) behaviour_[f] = b;
  for (auto& [u, b] : units) units_[u] = b;
  if (adapters) adapters_ = *adapters;
  return {};
}

}  // namespace cp::ads
