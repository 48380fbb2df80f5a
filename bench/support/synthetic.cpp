/*
 * Builds benchmark scenes as JSON text by index arithmetic, so the same arguments give the same
 * scene. WriteContent must run first for a folder: it creates the scenes directory that WriteScene
 * writes into and the sprites that the scenes name. BusyFrameScene divides fixed totals over equal
 * shelves, while LargeScene repeats one rich station until the text is long enough. Clips, tween
 * targets and script fields refer to objects by name or path, so renaming an object in a builder
 * means changing the strings that point to it.
 */
#include "support/synthetic.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace cp::bench {

// The generated scenes name these three types as strings in their script entries, so the spellings
// must agree.
CP_SCRIPT(BenchBeat);
CP_SCRIPT(BenchTicker);
CP_SCRIPT(BenchMover);

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each id is also the file path below sprites/, without the extension. Station and LargeScene
// repeat some of these ids as literals, so removing one here would leave them without a file.
constexpr std::array<const char*, 6> kSprites = {"bench/tray",  "bench/cup",  "bench/berry",
                                                 "bench/spoon", "bench/star", "bench/plate"};
// With 12 easings against the 10 kinds in LoopingTween, a pairing of kind and easing first repeats
// after 60 tweens.
constexpr std::array<const char*, 12> kEases = {"Linear",     "InOutSine", "OutQuad",   "InOutCubic",
                                                "OutBack",    "InOutBack", "OutBounce", "InOutBounce",
                                                "OutElastic", "InOutExpo", "InBack",    "OutCirc"};
constexpr std::array<const char*, 3> kLoopKinds = {"restart", "backAndForth", "incremental"};

// The floats are widened to double in the JSON, so 0.3f is written as 0.30000001192092896. That
// adds to the length of the text LargeScene measures.
json Vec(float x, float y) {
  return json::array({x, y});
}

// One looping tween of the i-th kind in the rotation of kinds, easings and loop kinds.
json LoopingTween(int i) {
  // For i = 23 this gives duration 0.5 + 0.25 * 2 = 1.0, easing 11 (OutCirc), loop kind 7 % 3 = 1
  // (backAndForth) and, from the switch, kind 3 (scale). The loop kind advances every third tween
  // so that it does not move in step with the easing.
  json t = {{"id", "Loop"},
            {"duration", 0.5 + 0.25 * (i % 7)},
            {"ease", kEases[i % kEases.size()]},
            {"loops", -1},
            {"loopKind", kLoopKinds[(i / 3) % kLoopKinds.size()]},
            {"autoPlay", true}};
  // Tweens 0, 5, 10 and 15 get delays of 0, 0.1, 0.2 and 0.3, and then the pattern repeats.
  if (i % 5 == 0) t["delay"] = 0.1 * (i % 4);
  switch (i % 10) {
    case 0:
      t["kind"] = "moveLocal", t["to"] = Vec(0.5f, 0.25f), t["relative"] = true;
      break;
    case 1:
      t["kind"] = "moveLocalX", t["to"] = 1.0, t["relative"] = true;
      break;
    case 2:
      t["kind"] = "moveLocalY", t["to"] = -0.5, t["relative"] = true;
      break;
    case 3:
      t["kind"] = "scale", t["to"] = Vec(1.3f, 1.3f);
      break;
    case 4:
      t["kind"] = "rotateBy", t["to"] = json::array({0, 0, 90});
      break;
    case 5:
      t["kind"] = "rotateTo", t["to"] = 45;
      break;
    case 6:
      t["kind"] = "fade", t["to"] = 0.2;
      break;
    case 7:
      // The x target runs from -6 to 6; i = 7 gives 1. Unlike the moveLocal kinds, this one is not
      // marked relative.
      t["kind"] = "move", t["to"] = Vec(static_cast<float>(i % 13) - 6, 2);
      break;
    case 8:
      t["kind"] = "shakeRotation", t["to"] = json::array({0, 0, 15});
      break;
    default:
      // The one kind timed by speed: the duration set above is erased so that the tween does not
      // carry both.
      t["kind"] = "moveLocal", t["to"] = Vec(-0.75f, 0.5f), t["relative"] = true, t.erase("duration");
      t["speed"] = 2.0;
      break;
  }
  return t;
}

// Clip k lasts 1, 1.25, 1.5 or 1.75 for k from 0 to 3. Each track ends on the value it began with,
// so looping causes no jump. The paths name Item_0 and Item_1, which BusyFrameScene keeps free of
// tweens so that clip and tween do not drive the same object. The three events carry 1, 2 and 3, a
// sum of 6 per pass.
json SwayClip(int k) {
  double len = 1 + 0.25 * k;
  return {
      {"length", len},
      {"loop", true},
      {"tracks",
       json::array({
           {{"prop", "rot"}, {"keys", json::array({{0, 0}, {len / 2, 8}, {len, 0}})}},
           {{"path", "Item_0"}, {"prop", "pos.y"}, {"keys", json::array({{0, 0}, {len / 2, 0.3}, {len, 0}})}},
           {{"path", "Item_1"}, {"prop", "scale"}, {"keys", json::array({{0, 1}, {len / 2, 1.2}, {len, 1}})}},
       })},
      {"events", json::array({{{"t", len * 0.25}, {"call", "Beat"}, {"arg", 1}},
                              {{"t", len * 0.5}, {"call", "Beat"}, {"arg", 2}},
                              {{"t", len * 0.75}, {"call", "Beat"}, {"arg", 3}}})}};
}

}  // namespace

// The process id separates programs running at the same time, and the serial separates directories
// within one program, also across threads.
TempDir::TempDir(const std::string& prefix) {
  static std::atomic<int> serial{0};
  path_ = fs::temp_directory_path() /
          (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1)));
  // Clears what an earlier process with the same id may have left behind. This call and the next
  // throw on failure.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code form keeps a failed removal from throwing out of the destructor; the error is
  // ignored.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path WriteContent(const fs::path& root) {
  fs::create_directories(root / "sprites" / "bench");
  fs::create_directories(root / "scenes");
  int size = 64;
  for (const char* id : kSprites) {
    std::ofstream f(root / "sprites" / (std::string(id) + ".svg"));
    f << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
      << "\"><circle cx=\"" << size / 2 << "\" cy=\"" << size / 2 << "\" r=\"" << size / 2
      << "\" fill=\"#f8a\"/></svg>\n";
    // The six sprites get different sizes, 64, 80 and so on up to 144.
    size += 16;
  }
  return root;
}

// The stream does not create folders, so without root/scenes the open fails and this throws.
// Binary mode keeps the text byte for byte, with no newline conversion.
void WriteScene(const fs::path& root, const std::string& name, const std::string& text) {
  std::ofstream f(root / "scenes" / (name + ".json"), std::ios::binary);
  f << text;
  if (!f) throw std::runtime_error("cannot write scene " + name);
}

std::string BusyFrameScene(const BusyFrameShape& shape) {
  // One animator per shelf makes this the divisor for the other totals, so it must be at least 1.
  const int shelves = shape.animators;
  const int perShelf = shape.objects / shelves;  // the shelf and its items
  const int tweenedPerShelf = shape.tweens / shelves;
  // Integer division drops remainders, and multiplying back exposes them: 2010 objects on 100
  // shelves give 20 each, and 2000 is not 2010. The default shape gives a shelf plus 19 items, of
  // which 10 carry tweens; with the two items the clip moves, 12 of the 19 are used.
  if (shelves * perShelf != shape.objects || shelves * tweenedPerShelf != shape.tweens ||
      tweenedPerShelf + 2 > perShelf - 1 || shape.routines > shelves)
    throw std::invalid_argument("busy frame shape does not divide into shelves");
  json clips = json::object();
  // The count of four must match the i % 4 that picks a shelf's clip below.
  for (int k = 0; k < 4; ++k) clips["Sway" + std::to_string(k)] = SwayClip(k);
  json objects = json::array();
  // Runs on across shelves instead of restarting, so shelf 1 of the default shape begins with
  // tween 10 and durations and easings differ between shelves.
  int tween = 0;
  for (int i = 0; i < shelves; ++i) {
    json scripts = json::array({{{"type", "BenchBeat"}}});
    if (i < shape.routines)
      scripts.push_back({{"type", "BenchTicker"}, {"fields", {{"period", 0.05 + 0.01 * (i % 10)}}}});
    json items = json::array();
    // Items stand in rows of five: j = 7 is at (0.6, 0.3). One fewer than perShelf, because the
    // shelf itself counts as an object.
    for (int j = 0; j < perShelf - 1; ++j) {
      json item = {{"name", "Item_" + std::to_string(j)},
                   {"pos", Vec(0.3f * static_cast<float>(j % 5), 0.3f * static_cast<float>(j / 5))},
                   {"sprite", {{"id", kSprites[(i + j) % kSprites.size()]}, {"order", j}}}};
      if (j % 3 == 0) item["touch"] = json::object();
      // Replaces any touch area set just above. In the default shape this makes Item_18 of shelves
      // 0, 25, 50 and 75 a trigger.
      if (j == perShelf - 2 && i % 25 == 0) item["touch"] = {{"trigger", true}};
      // Items 0 and 1 are moved by the shelf's clip; the next ones carry the tweens.
      if (j >= 2 && j < 2 + tweenedPerShelf) item["tweens"] = json::array({LoopingTween(tween++)});
      items.push_back(std::move(item));
    }
    // Shelves fill rows of ten: i = 23 is at x = 1.5 * 3 - 7 = -2.5 and y = 2 - 4.5 = -2.5.
    objects.push_back(
        {{"name", "Shelf_" + std::to_string(i)},
         {"pos", Vec(1.5f * static_cast<float>(i % 10) - 7, static_cast<float>(i / 10) - 4.5f)},
         {"sprite", {{"id", kSprites[0]}, {"order", -1}}},
         {"animator", {{"states", {{"Sway", "Sway" + std::to_string(i % 4)}}}, {"default", "Sway"}}},
         {"scripts", std::move(scripts)},
         {"children", std::move(items)}});
  }
  json scene = {{"scene", "BusyFrame"}, {"clips", std::move(clips)}, {"objects", std::move(objects)}};
  return scene.dump();
}

namespace {

// Makes one station of 20 objects: the root, Plate, Bin, Tray, and eight items under Tray with a
// Shine child each. The clip names Bob, Cheer and Glint must exist in the scene that holds it, as
// LargeScene ensures.
json Station(int s) {
  std::string root = "Station_" + std::to_string(s);
  json items = json::array();
  constexpr int kItems = 8;
  for (int j = 0; j < kItems; ++j) {
    std::string name = "Item_" + std::to_string(j);
    // The references come in several forms: from the scene root (Station_3/Plate), to a child
    // (./Shine), and upward, where ../../Bin passes Tray to reach the station. The depth of the
    // items matters to that last one.
    json fields = {{"speed", 1.5 + 0.1 * j},
                   {"slot", j},
                   {"sticky", j % 2 == 0},
                   {"label", "item " + std::to_string(s) + "." + std::to_string(j)},
                   {"target", root + "/Plate"},
                   {"stops", json::array({root + "/Plate", "./Shine", "../../Bin"})},
                   {"look", kSprites[(s + j) % kSprites.size()]},
                   {"offset", json::array({0.1 * j, -0.2, 0})},
                   {"tint", json::array({1, 0.8, 0.6, 1})},
                   {"ease", kEases[(s + j) % kEases.size()]}};
    // Each item points to the one before it, so Item_0 has no partner and the chain has no cycle.
    if (j > 0) fields["partner"] = "../Item_" + std::to_string(j - 1);
    items.push_back(
        {{"name", name},
         {"tag", "ingredient"},
         {"pos", Vec(0.4f * static_cast<float>(j % 4), 0.5f * static_cast<float>(j / 4))},
         {"scale", Vec(0.8f, 0.8f)},
         {"sprite",
          {{"id", kSprites[(s + j) % kSprites.size()]}, {"order", 10 + j}, {"color", {1, 1, 1, 1}}}},
         {"touch", {{"size", Vec(0.6f, 0.6f)}, {"offset", Vec(0, 0.05f)}}},
         {"scripts", json::array({{{"type", "BenchMover"}, {"fields", std::move(fields)}}})},
         {"tweens",
          json::array({{{"id", "Pop"},
                        {"kind", "scale"},
                        {"to", Vec(1.1f, 1.1f)},
                        {"duration", 0.2},
                        {"ease", "OutBack"},
                        {"loops", 2},
                        {"loopKind", "backAndForth"},
                        {"onComplete", json::array({{{"call", "Nudge"}}})}},
                       {{"id", "Home"},
                        {"kind", "move"},
                        {"to", Vec(0, 0)},
                        {"duration", 0.35},
                        {"ease", "InOutCubic"},
                        {"onComplete", json::array({{{"target", root}, {"call", "Beat"}, {"arg", j}}})}}})},
         {"children",
          json::array({{{"name", "Shine"},
                        {"sprite", {{"id", "bench/star"}, {"order", 30}, {"color", {1, 1, 1, 0.5}}}},
                        {"animator", {{"states", {{"Glint", "Glint"}}}, {"default", "Glint"}}},
                        {"scripts", json::array({{{"type", "BenchBeat"}}})}}})}});
  }
  // Stations fill rows of eight, 2 apart: s = 10 is at x = 2 * 2 - 8 = -4 and y = 1 * 2 - 6 = -4.
  return {{"name", root},
          {"comment", "a work station: a plate, a bin and the ingredients that go on it"},
          {"pos", Vec(static_cast<float>(s % 8) * 2 - 8, static_cast<float>(s / 8) * 2 - 6)},
          {"sprite", {{"id", "bench/tray"}, {"order", 0}}},
          {"sortingGroup", {{"order", s}}},
          {"animator",
           {{"states", {{"Idle", "Bob"}, {"Cheer", {{"clip", "Cheer"}, {"next", "Idle"}, {"speed", 1.5}}}}},
            {"default", "Idle"}}},
          {"scripts", json::array({{{"type", "BenchBeat"}}})},
          {"tweens", json::array({{{"id", "Enter"},
                                   {"kind", "moveLocalY"},
                                   {"from", Vec(0, -12)},
                                   {"to", 0},
                                   {"duration", 0.6},
                                   {"ease", "OutBounce"},
                                   {"autoPlay", true}},
                                  {{"id", "Wobble"},
                                   {"kind", "rotateBy"},
                                   {"to", json::array({0, 0, 10})},
                                   {"duration", 0.3},
                                   {"loops", 4},
                                   {"loopKind", "backAndForth"},
                                   {"onComplete", json::array({{{"call", "Beat"}, {"arg", 0}}})}}})},
          {"children",
           json::array({{{"name", "Plate"},
                         {"pos", Vec(0, -0.5f)},
                         {"sprite", {{"id", "bench/plate"}, {"order", 5}}},
                         {"touch", {{"trigger", true}}}},
                        {{"name", "Bin"}, {"pos", Vec(1.2f, -0.5f)}, {"sprite", {{"id", "bench/cup"}}}},
                        {{"name", "Tray"}, {"children", std::move(items)}}})}};
}

}  // namespace

// Estimates how many stations are needed, builds them in one go, then measures the real text and
// adds more if it is short. The result may exceed the requested size, since stations are added
// whole and there is always at least one.
std::string LargeScene(size_t bytes) {
  // Keyed by the names the animators in Station use. Bob and Glint loop; Cheer does not, and its
  // state names Idle as the next one. The Plate paths rely on the child of that name in each
  // station.
  json clips = {
      {"Bob",
       {{"length", 1.2},
        {"loop", true},
        {"tracks", json::array({{{"prop", "rot"}, {"keys", json::array({{0, 0}, {0.6, 4}, {1.2, 0}})}},
                                {{"path", "Plate"},
                                 {"prop", "pos.y"},
                                 {"keys", json::array({{0, -0.5}, {0.6, -0.4}, {1.2, -0.5}})}}})},
        {"events", json::array({{{"t", 0.6}, {"call", "Beat"}, {"arg", 1}}})}}},
      {"Cheer",
       {{"length", 0.8},
        {"tracks", json::array({{{"prop", "scale"}, {"keys", json::array({{0, 1}, {0.4, 1.25}, {0.8, 1}})}},
                                {{"path", "Plate"},
                                 {"prop", "color"},
                                 {"keys", json::array({{0, {1, 1, 1, 1}}, {0.8, {1, 0.9, 0.5, 1}}})}}})},
        {"events", json::array({{{"t", 0.4}, {"call", "Beat"}, {"arg", 7}}})}}},
      {"Glint",
       {{"length", 1.5},
        {"loop", true},
        {"tracks", json::array({{{"prop", "alpha"}, {"keys", json::array({{0, 0}, {0.75, 1}, {1.5, 0}})}},
                                {{"prop", "sprite"},
                                 {"keys", json::array({{0, "bench/star"}, {0.75, "bench/berry"}})}}})},
        {"events", json::array({{{"t", 0.75}, {"call", "Beat"}, {"arg", 1}}})}}}};
  // Templates sit beside the objects list, not in it. Their target ./Crumb is the child declared
  // with them.
  json templates = json::array();
  for (int t = 0; t < 8; ++t)
    templates.push_back(
        {{"name", "Topping_" + std::to_string(t)},
         {"sprite", {{"id", kSprites[t % kSprites.size()]}, {"order", 40}}},
         {"touch", json::object()},
         {"scripts",
          json::array({{{"type", "BenchMover"},
                        {"fields", {{"speed", 2}, {"label", "topping"}, {"target", "./Crumb"}}}}})},
         {"children", json::array({{{"name", "Crumb"}, {"sprite", {{"id", "bench/berry"}}}}})}});
  // The button calls Nudge on Hud, which works by name because Hud carries a BenchMover, the
  // script that binds that operation.
  json hud = {
      {"name", "Hud"},
      {"canvas", {{"scaleFactor", 1}, {"order", 10}}},
      {"scripts", json::array({{{"type", "BenchMover"}}})},
      {"children",
       json::array({{{"name", "Title"},
                     {"pos", Vec(0, 300)},
                     {"size", Vec(600, 80)},
                     {"text", {{"text", "Make a treat!"}, {"size", 48}}}},
                    {{"name", "Next"},
                     {"pos", Vec(500, -300)},
                     {"image", {{"sprite", "bench/star"}}},
                     {"canvasGroup", {{"alpha", 1}}},
                     {"button", {{"onPress", json::array({{{"target", "Hud"}, {"call", "Nudge"}}})}}}}})}};
  json scene = {{"scene", "Large"},
                {"camera", {{"position", Vec(0, 0)}, {"halfHeight", 5}}},
                {"clips", clips},
                {"templates", templates}};
  // json::array makes it plain that this is a list holding one object, to which the stations are
  // appended.
  json objects = json::array({hud});
  // Measured at the outermost indentation. Inside the scene each line is indented further, so a
  // real station takes more room than this.
  size_t station = json(Station(0)).dump(2).size();
  size_t base = scene.dump(2).size() + hud.dump(2).size();
  // The comparison keeps the unsigned subtraction from wrapping when bytes is below base. If base
  // were 10,000 and a station 9,000, a request for 1,000,000 would give 990,000 / 9,000 + 1 = 111
  // stations.
  int count = static_cast<int>((bytes > base ? bytes - base : 0) / station) + 1;
  for (int s = 0; s < count; ++s) objects.push_back(Station(s));
  // The list is moved from here on, so later additions must go through the scene.
  scene["objects"] = std::move(objects);
  std::string text = scene.dump(2);
  while (text.size() < bytes) {
    // Continuing from count keeps station names unique, which the paths starting with Station_
    // depend on. Each turn writes out the whole scene again, so the estimate above matters for
    // speed.
    scene["objects"].push_back(Station(count++));
    text = scene.dump(2);
  }
  return text;
}

void BenchTicker::OnFirstRun() {
  StartRoutine(Tick());
}

// A coroutine that never finishes by itself. It counts after the wait, so the first tick comes one
// period after the start. The period is read again on each turn, so a changed value applies from
// the next wait. It reaches its fields through this, so the script must outlive any resumption.
Routine BenchTicker::Tick() {
  for (;;) {
    co_await WaitSeconds{period};
    ++ticks;
  }
}

}  // namespace cp::bench
