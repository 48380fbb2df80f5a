/*
 * Builds analytics names from a table and sends ad and level events both to the switchable debug
 * log and to analytics. `LogSender` gets a name from `AdmobEventName` and passes it to
 * `LogGAEvent`, while the level methods compose their own texts. Turning debug lines off silences
 * only the log; the analytics events still go out.
 */
#include "ads/logging/admob_events.h"

#include "ads/waterfall/qor_admob_ads_manager.h"
#include "platform/atomic_access.h"
#include "platform/world.h"

namespace {

// Each row names three values, the high, medium and low tier, `stride` apart.
struct EventRow {
  // `first` is the numeric value of the high tier in `AdmobEvents`, so inserting or reordering
  // enumerators means renumbering these rows.
  int first, stride;
  const char* kind;
  const char* step;
};
// The last two rows step by 3 because displayed, closed and reward values alternate there: 86, 89
// and 92 are the displayed ones. The reward values 74 to 76, 88, 91 and 94 have no row.
constexpr EventRow kEventRows[] = {
    {2, 1, "iAd", "LoadRequest"},   {5, 1, "iAd", "ShowCall"},     {8, 1, "iAd", "WillDisplay"},
    {11, 1, "iAd", "Displayed"},    {14, 1, "iAd", "NoInventery"}, {17, 1, "iAd", "Closed"},
    {20, 1, "iAd", "Loaded"},       {23, 1, "AB", "LoadRequest"},  {26, 1, "AB", "ShowCall"},
    {29, 1, "AB", "Loaded"},        {32, 1, "AB", "Displayed"},    {35, 1, "AB", "NoInventory"},
    {38, 1, "MB", "LoadRequest"},   {41, 1, "MB", "ShowCall"},     {44, 1, "MB", "Loaded"},
    {47, 1, "MB", "Displayed"},     {50, 1, "MB", "NoInventory"},  {53, 1, "rAd", "LoadRequest"},
    {56, 1, "rAd", "ShowCall"},     {59, 1, "rAd", "WillDisplay"}, {62, 1, "rAd", "Displayed"},
    {65, 1, "rAd", "NoInventery"},  {68, 1, "rAd", "Closed"},      {71, 1, "rAd", "Loaded"},
    {77, 1, "riAd", "LoadRequest"}, {80, 1, "riAd", "ShowCall"},   {83, 1, "riAd", "NoInventery"},
    {86, 3, "riAd", "Displayed"},   {87, 3, "riAd", "Closed"},
};
constexpr const char* kTiers[] = {"H", "M", "L"};

}  // namespace

std::optional<std::string> AdmobEventName(AdmobEvents value) {
  int v = static_cast<int>(value);
  if (v == 0) return "AdmobInitializing";
  if (v == 1) return "AdmobInitialized";
  // For example, 45 matches the row starting at 44 with tier 1 and gives "Admob_MB_Loaded_M_Ecpm".
  for (const auto& r : kEventRows)
    for (int tier = 0; tier < 3; ++tier)
      if (v == r.first + tier * r.stride)
        return std::string("Admob_") + r.kind + "_" + r.step + "_" + kTiers[tier] + "_Ecpm";
  return std::nullopt;
}

void Logging::Log(cp::World& world, const std::string& message) {
  // The switch is read atomically because SDK threads log while the main thread may write it.
  if (!cp::AtomicLoad(QorAdmobAdsManager::Logs.get())) world.Log(message);
}

void Admob_LogHelper::LogGAEvent(cp::World& world, const std::string& log) {
  Logging::Log(world, "Qor >> " + log);
  world.LogEvent(log);
}

void Admob_LogHelper::LogSender(cp::World& world, AdmobEvents Log) {
  if (auto name = AdmobEventName(Log)) LogGAEvent(world, *name);
}

void Admob_LogHelper::MissionOrLevelStartedEventLog(cp::World& world, const std::string& GameMode,
                                                    int LevelNumber) {
  std::string n = std::to_string(LevelNumber);
  Logging::Log(world, "Qor >> LevelStarted_" + GameMode + "_Level_" + n);
  world.LogEvent("LevelStarted_" + GameMode + "_Level_" + n);
}

void Admob_LogHelper::MissionOrLevelFailEventLog(cp::World& world, const std::string& GameMode,
                                                 int LevelNumber) {
  std::string n = std::to_string(LevelNumber);
  // The debug line says "_Level_Number_" where the event says "_Level_".
  Logging::Log(world, "Qor >> LevelFail_" + GameMode + "_Level_Number_" + n);
  world.LogEvent("LevelFail_" + GameMode + "_Level_" + n);
}

void Admob_LogHelper::MissionOrLevelCompletedEventLog(cp::World& world, const std::string& GameMode,
                                                      int LevelNumber) {
  std::string n = std::to_string(LevelNumber);
  Logging::Log(world, "Qor >> LevelComplete_" + GameMode + "_Level_" + n);
  world.LogEvent("LevelComplete_" + GameMode + "_Level_" + n);
}

CP_SCRIPT(Admob_LogHelper);
