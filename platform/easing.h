// Easing curves for tweens: the classic Robert Penner set, looked up by enum or by name.
// Every curve maps progress t in [0,1] to eased progress, returns exactly 0 at t <= 0 and exactly 1
// at t >= 1 (inputs outside the range are clamped), never allocates and is safe to call from any thread.
// Back, Elastic and Bounce curves may leave [0,1] between the endpoints.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cp {

// The available easing curves, in the traditional In / Out / InOut order per family.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Number of values in Ease, for iterating over all curves.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t (clamped to [0,1]); exactly 0 at 0 and exactly 1 at 1. NaN counts as 0.
float EaseValue(Ease ease, float t);

// Parses "InBack", "inback", "easeInBack", "EaseOutBack", "linear", ...: case-insensitive, optional "ease"
// prefix.
std::optional<Ease> EaseFromName(std::string_view name);

// Canonical name without prefix ("Linear", "InBack", ...); EaseFromName accepts it back.
std::string_view EaseName(Ease ease);

}  // namespace cp
