/*
 * Checks the engine's easing curves from three sides: hand-worked values, a second implementation
 * in double precision, and exact behaviour at and beyond the ends of the range. The sweeps turn
 * loop indices into eases, so they take in new enum values as soon as kEaseCount grows, and the
 * reference then needs a matching case. The reference is compared strictly inside the range, since
 * several of its formulas miss 0 or 1 slightly at the ends. The remaining tests cover overshoot
 * and the parsing of names.
 */
#include "platform/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace cp {
namespace {

// Reference curves in double precision, written from the published Penner formulas in their
// usual "easings" shape (different algebra from the engine's version on purpose).
double Reference(Ease e, double x) {
  const double pi = std::numbers::pi;
  // c1 sets how far the Back curves overshoot, and c2 is the larger factor for the two-sided form.
  // c3 is c1 + 1 so that c3 - c1 gives exactly 1 at x = 1.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1.0;
  const double c4 = 2.0 * pi / 3.0, c5 = 2.0 * pi / 4.5;
  // Four parabolas of equal steepness, each shifted to its own low point. For x = 0.5 the second
  // applies: 7.5625 * (0.5 - 0.54545)^2 + 0.75 = 0.765625, the value in the hand-checked table.
  auto out_bounce = [](double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) return n1 * (x - 1.5 / d1) * (x - 1.5 / d1) + 0.75;
    if (x < 2.5 / d1) return n1 * (x - 2.25 / d1) * (x - 2.25 / d1) + 0.9375;
    return n1 * (x - 2.625 / d1) * (x - 2.625 / d1) + 0.984375;
  };
  switch (e) {
    case Ease::Linear:
      return x;
    case Ease::InSine:
      return 1 - std::cos(x * pi / 2);
    case Ease::OutSine:
      return std::sin(x * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * x) - 1) / 2;
    case Ease::InQuad:
      return x * x;
    case Ease::OutQuad:
      return 1 - (1 - x) * (1 - x);
    case Ease::InOutQuad:
      // The two-sided curves run the In form at double speed and half height, then its mirror
      // image. At x = 0.75 this gives 1 - 0.5^2 / 2 = 0.875.
      return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2;
    case Ease::InCubic:
      return x * x * x;
    case Ease::OutCubic:
      return 1 - std::pow(1 - x, 3);
    case Ease::InOutCubic:
      return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
    case Ease::InQuart:
      return std::pow(x, 4);
    case Ease::OutQuart:
      return 1 - std::pow(1 - x, 4);
    case Ease::InOutQuart:
      return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2;
    case Ease::InQuint:
      return std::pow(x, 5);
    case Ease::OutQuint:
      return 1 - std::pow(1 - x, 5);
    case Ease::InOutQuint:
      return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2;
    case Ease::InExpo:
      // Without the special case the power would give 2^-10, about 0.001, at x = 0. InOutExpo
      // below has no such case, so it is not exact at its ends.
      return x == 0 ? 0 : std::pow(2, 10 * x - 10);
    case Ease::OutExpo:
      return x == 1 ? 1 : 1 - std::pow(2, -10 * x);
    case Ease::InOutExpo:
      return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - x * x);
    case Ease::OutCirc:
      return std::sqrt(1 - std::pow(x - 1, 2));
    case Ease::InOutCirc:
      return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2
                     : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
    case Ease::InBack:
      return c3 * x * x * x - c1 * x * x;
    case Ease::OutBack:
      return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
    case Ease::InOutBack:
      return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                     : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
      // At x = 0.9 the power is 0.5 and the sine of -210 degrees is 0.5, which gives -0.25.
      return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
    case Ease::OutElastic:
      return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
    case Ease::InOutElastic:
      return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                     : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
    case Ease::InBounce:
      return 1 - out_bounce(1 - x);
    case Ease::OutBounce:
      return out_bounce(x);
    case Ease::InOutBounce:
      return x < 0.5 ? (1 - out_bounce(1 - 2 * x)) / 2 : (1 + out_bounce(2 * x - 1)) / 2;
  }
  // Reached if an ease has no case above. NAN is near no number, so the comparison then fails
  // instead of passing by chance.
  return NAN;
}

// Relies on the enum values running from 0 to kEaseCount - 1 without gaps.
Ease At(int i) {
  return static_cast<Ease>(i);
}

// Hand-checked values at well-known points, so an error shared by the engine and the reference
// above still shows up.
TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    double expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3},
      {Ease::InQuad, 0.5f, 0.25},
      {Ease::OutQuad, 0.5f, 0.75},
      {Ease::InOutCubic, 0.25f, 0.0625},
      {Ease::InOutCubic, 0.75f, 0.9375},
      {Ease::InOutQuint, 0.5f, 0.5},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5)},
      {Ease::OutExpo, 0.5f, 1 - 1.0 / 32},
      {Ease::InOutExpo, 0.25f, 1.0 / 64},
      {Ease::InCirc, 0.6f, 0.2},
      {Ease::InBack, 0.5f, -0.0876975},
      {Ease::OutBack, 0.5f, 1.0876975},
      {Ease::InOutBack, 0.5f, 0.5},
      {Ease::OutBounce, 0.5f, 0.765625},
      {Ease::InBounce, 0.5f, 0.234375},
      {Ease::InOutBounce, 0.25f, 0.1171875},
      {Ease::InOutBounce, 0.75f, 0.8828125},
      {Ease::OutElastic, 0.1f, 1.25},
      {Ease::InElastic, 0.9f, -0.25},
      {Ease::InOutElastic, 0.5f, 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6) << EaseName(c.ease) << " at t=" << c.t;
  }
}

TEST(Easing, MatchesReferenceAcrossTheRange) {
  for (int i = 0; i < kEaseCount; ++i) {
    // Steps 1 to 199 keep t between 0.005 and 0.995, away from the ends where the reference is
    // inexact.
    for (int step = 1; step < 200; ++step) {
      const float t = static_cast<float>(step) / 200.0f;
      EXPECT_NEAR(EaseValue(At(i), t), Reference(At(i), t), 1e-5) << EaseName(At(i)) << " at t=" << t;
    }
  }
}

TEST(Easing, EndpointsAreExactAndOutOfRangeClamps) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(std::string(EaseName(At(i))));
    EXPECT_EQ(EaseValue(At(i), 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(At(i), 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(At(i), -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(At(i), 1.5f), 1.0f);
    // NAN fails both t < 0 and t > 1, so a clamp built on those two tests alone would let it
    // through.
    EXPECT_EQ(EaseValue(At(i), NAN), 0.0f);
  }
}

TEST(Easing, BackAndElasticOvershoot) {
  float out_back_max = 0, in_back_min = 0, out_elastic_max = 0;
  // Samples every 0.01. The OutBack peak lies near t = 0.58 and the InBack low point near t =
  // 0.42, so the sampled extremes come well within the tolerance.
  for (int step = 1; step < 100; ++step) {
    const float t = static_cast<float>(step) / 100.0f;
    out_back_max = std::max(out_back_max, EaseValue(Ease::OutBack, t));
    in_back_min = std::min(in_back_min, EaseValue(Ease::InBack, t));
    out_elastic_max = std::max(out_elastic_max, EaseValue(Ease::OutElastic, t));
  }
  // The Back overshoot with s = 1.70158 peaks at about 10%.
  EXPECT_NEAR(out_back_max, 1.1, 0.002);
  EXPECT_NEAR(in_back_min, -0.1, 0.002);
  // At t = 0.15 the sine is 1 and the curve stands at 1 + 2^-1.5, about 1.354.
  EXPECT_GT(out_elastic_max, 1.3f);
}

TEST(Easing, NamesRoundTripForEveryEase) {
  for (int i = 0; i < kEaseCount; ++i) {
    const std::string name(EaseName(At(i)));
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(EaseFromName(name), At(i)) << name;
    EXPECT_EQ(EaseFromName("ease" + name), At(i)) << name;
    EXPECT_EQ(EaseFromName("Ease" + name), At(i)) << name;
  }
}

TEST(Easing, ParsesCommonSpellingsAndRejectsOthers) {
  // Case is ignored and at most one leading "ease" is dropped; what remains must match a whole
  // name. So "easeeaseInBack" leaves "easeInBack", which is no name, and "ease" leaves nothing.
  const std::pair<const char*, std::optional<Ease>> cases[] = {
      {"linear", Ease::Linear},         {"easeLinear", Ease::Linear},
      {"easeInBack", Ease::InBack},     {"easeOutBack", Ease::OutBack},
      {"EaseOutBack", Ease::OutBack},   {"EASEINOUTELASTIC", Ease::InOutElastic},
      {"outbounce", Ease::OutBounce},   {"", std::nullopt},
      {"ease", std::nullopt},           {"easeease", std::nullopt},
      {"easeeaseInBack", std::nullopt}, {"OutBackk", std::nullopt},
      {"Out Back", std::nullopt},       {"wobble", std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(EaseFromName(name), expected) << '"' << name << '"';
}

}  // namespace
}  // namespace cp
