/*
 * Maps a progress value to an eased one along a chosen curve, and converts between curves and
 * their names. Both jobs go through kTable, where a curve's enum value is its index. EaseValue
 * settles the endpoints and unknown curves first, so a table function it calls receives t strictly
 * between 0 and 1, and the formulas rely on that. Nothing here keeps mutable state.
 */
#include "platform/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace cp {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // Penner's overshoot, about 10% past the target
constexpr float kBackInOut = kBack * 1.525f;  // the InOut variant overshoots by the same 10% per half
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

float Linear(float t) {
  return t;
}

float InSine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}
float OutSine(float t) {
  return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t) {
  return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

// Polynomial families: In is t^n, Out mirrors it, InOut joins a scaled In and Out at t = 0.5.
template <int N>
float Pow(float x) {
  float r = x;
  for (int i = 1; i < N; ++i) r *= x;
  return r;
}
template <int N>
float InPow(float t) {
  return Pow<N>(t);
}
template <int N>
float OutPow(float t) {
  // Out is In turned half a circle about (0.5, 0.5): both the time and the result are subtracted
  // from 1.
  return 1.0f - Pow<N>(1.0f - t);
}
template <int N>
float InOutPow(float t) {
  // The factor 2^(N-1) brings the first half to 0.5 at the join: for N = 3, 4 * 0.125 = 0.5. The
  // second half starts there too, at 1 - 1/2.
  return t < 0.5f ? static_cast<float>(1 << (N - 1)) * Pow<N>(t) : 1.0f - Pow<N>(-2.0f * t + 2.0f) / 2.0f;
}

// The formula gives 2^-10, about 0.001, at t = 0 rather than 0; EaseValue's endpoint check hides
// that step, and the matching one at the end of OutExpo.
float InExpo(float t) {
  return std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
  return 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) {
  // The root needs t within -1 to 1; beyond that it would be NaN.
  return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
  return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
  const float u = 2.0f * t;
  return t < 0.5f ? (1.0f - std::sqrt(1.0f - u * u)) / 2.0f
                  : (std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)) + 1.0f) / 2.0f;
}

// Negative until t reaches kBack / (kBack + 1), about 0.63, with a low near -0.1 at t = 0.42.
// Users of the eased value must accept results outside 0 to 1.
float InBack(float t) {
  return t * t * ((kBack + 1.0f) * t - kBack);
}
float OutBack(float t) {
  const float u = t - 1.0f;
  return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
float InOutBack(float t) {
  const float u = 2.0f * t;
  if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
  // v runs from -1 to 0 over the second half; at -1 the expression gives (-1 + 2) / 2 = 0.5,
  // meeting the first half.
  const float v = u - 2.0f;
  return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
}

// Elastic with amplitude 1, so the phase shift is a quarter period.
float InElastic(float t) {
  // The quarter-period shift puts the sine at -1 when t = 1, so the negated product ends on 1.
  constexpr float s = kElasticPeriod / 4.0f;
  return -std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * 2.0f * kPi / kElasticPeriod);
}
float OutElastic(float t) {
  constexpr float s = kElasticPeriod / 4.0f;
  return std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
  constexpr float s = kElasticInOutPeriod / 4.0f;
  // u runs from -1 to 1. At the middle, wave is -1 and both branches give 0.5, so the halves join.
  const float u = 2.0f * t - 1.0f;
  const float wave = std::sin((u - s) * 2.0f * kPi / kElasticInOutPeriod);
  return u < 0.0f ? -0.5f * std::exp2(10.0f * u) * wave : 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

// Four arcs of one parabola. Since n = d * d, the first reaches 1 at t = 1/d; each later one
// recentres t on its own low point and adds that point's height, so neighbouring arcs meet at 1.
// For t = 0.5 the second arc applies: t becomes about -0.0455 and the result is 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

struct Entry {
  std::string_view name;
  float (*fn)(float);
};

// Indexed by the enum value; the order must follow the declaration of Ease.
constexpr std::array<Entry, kEaseCount> kTable{{
    {"Linear", Linear},           {"InSine", InSine},
    {"OutSine", OutSine},         {"InOutSine", InOutSine},
    {"InQuad", InPow<2>},         {"OutQuad", OutPow<2>},
    {"InOutQuad", InOutPow<2>},   {"InCubic", InPow<3>},
    {"OutCubic", OutPow<3>},      {"InOutCubic", InOutPow<3>},
    {"InQuart", InPow<4>},        {"OutQuart", OutPow<4>},
    {"InOutQuart", InOutPow<4>},  {"InQuint", InPow<5>},
    {"OutQuint", OutPow<5>},      {"InOutQuint", InOutPow<5>},
    {"InExpo", InExpo},           {"OutExpo", OutExpo},
    {"InOutExpo", InOutExpo},     {"InCirc", InCirc},
    {"OutCirc", OutCirc},         {"InOutCirc", InOutCirc},
    {"InBack", InBack},           {"OutBack", OutBack},
    {"InOutBack", InOutBack},     {"InElastic", InElastic},
    {"OutElastic", OutElastic},   {"InOutElastic", InOutElastic},
    {"InBounce", InBounce},       {"OutBounce", OutBounce},
    {"InOutBounce", InOutBounce},
}};

// An array with fewer initialisers than kEaseCount gets empty names at its end, which this turns
// into a build error. It does not check the order of the entries.
constexpr bool TableComplete() {
  for (const Entry& e : kTable) {
    if (e.name.empty()) return false;
  }
  return true;
}
static_assert(TableComplete(), "every Ease needs an entry in kTable");

// Folds ASCII letters only, which keeps it constexpr and independent of the locale.
constexpr char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::optional<Ease> Find(std::string_view name) {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (EqualsIgnoreCase(name, kTable[i].name)) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace

// A NaN t fails the first comparison and so gives 0.
float EaseValue(Ease ease, float t) {
  // The endpoints are answered here so that every curve hits them exactly, whatever its float rounding.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const auto index = static_cast<std::size_t>(ease);
  // A negative enum value becomes a huge index in the cast, so this one test covers both
  // directions; such a value eases linearly.
  if (index >= kTable.size()) return t;
  return kTable[index].fn(t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The full name is tried first, then the rest after "ease" in any case: "easeOutQuad" finds
  // OutQuad. A bare "ease" yields nothing.
  if (auto ease = Find(name)) return ease;
  constexpr std::string_view kPrefix = "ease";
  if (name.size() > kPrefix.size() && EqualsIgnoreCase(name.substr(0, kPrefix.size()), kPrefix)) {
    return Find(name.substr(kPrefix.size()));
  }
  return std::nullopt;
}

// Gives the table's own spelling, which EaseFromName accepts back; a value outside the table gives
// an empty view.
std::string_view EaseName(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kTable.size() ? kTable[index].name : std::string_view{};
}

}  // namespace cp
