/*
 * Plays an action script line by line, turning words into finger input, world frames and checks.
 * Run splits a line, runs the screen checks when they are switched on, and hands the words to
 * Execute, which answers with an error text or an empty string; the first error ends the run.
 * Frames go through Step, so the hooks in the options surround each one. Added commands, covers
 * and screen checks sit in static tables shared by every runner.
 */
#include "platform/headless/runner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/headless/touch_check.h"

namespace cp {

namespace {

// True when `convert` (a std::sto* call) reads the whole word; a word that is not a number is false.
template <class Convert>
bool ParseWhole(const std::string& s, Convert convert) {
  try {
    size_t used = 0;
    convert(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// A false result can still have changed out: "3x" stores 3 before the length test refuses it, so
// callers must test the result before using the value.
bool ParseDouble(const std::string& s, double& out) {
  return ParseWhole(s, [&](const std::string& w, size_t* used) { out = std::stod(w, used); });
}

bool ParseInt(const std::string& s, int& out) {
  return ParseWhole(s, [&](const std::string& w, size_t* used) { out = std::stoi(w, used); });
}

// A whole number in [lo, hi] written as digits (a sign allowed), or false.
bool ParseWholeIn(const std::string& s, long long lo, long long hi, long long& out) {
  long long v = 0;
  if (!ParseWhole(s, [&](const std::string& w, size_t* used) { v = std::stoll(w, used); })) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

// The narrowest reading wins: "7" becomes an int, "7.5" a float and "7px" stays text. A whole
// number too large for int is kept as a float.
Value ParseArg(const std::string& s) {
  int i;
  if (ParseInt(s, i)) return i;
  double d;
  if (ParseDouble(s, d)) return static_cast<float>(d);
  return s;
}

}  // namespace

std::vector<std::string> SplitActionLine(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  bool quoted = false, any = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else {
        cur += c;
      }
      continue;
    }
    // Outside quotes a # ends the line even in the middle of a word: tap a#b gives tap and a.
    if (c == '#') break;
    if (c == '"') {
      quoted = any = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (any) words.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) words.push_back(cur);
  return words;
}

// The table is built on first use, so code in other files can register commands from its own
// static initialisers whatever order these run in.
std::map<std::string, ActionRunner::Command>& ActionRunner::Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

void ActionRunner::AddCommand(const std::string& name, Command command) {
  Commands()[name] = std::move(command);
}

std::vector<ActionRunner::Cover>& ActionRunner::Covers() {
  static std::vector<Cover> covers;
  return covers;
}

void ActionRunner::AddCover(Cover cover) {
  Covers().push_back(std::move(cover));
}

std::map<std::string, ActionRunner::ScreenCheck>& ActionRunner::ScreenChecks() {
  // The runner's own: every control on screen a fingertip in size and not drawn over, judged on
  // the screens play reaches (not on one a test put together).
  static std::map<std::string, ScreenCheck> checks = {
      {"touch areas", [](ActionRunner& r) {
         return r.ScreenComposed() ? std::string() : CheckTouchAreas(r.world(), TouchExceptions());
       }}};
  return checks;
}

void ActionRunner::AddScreenCheck(const std::string& name, ScreenCheck check) {
  ScreenChecks()[name] = std::move(check);
}

// Callers step one frame between the press and this call. A non-empty answer means the finger is
// already lifted and a further frame stepped, so they return at once without a release of their
// own. A press that went down on no object is not treated as covered.
std::string ActionRunner::Covered(const std::string& path, const Object& target) {
  Obj touched = world_.PressedObject();
  if (!touched) return {};
  for (auto& cover : Covers())
    if (std::string what = cover(*this, *touched, target); !what.empty()) {
      world_.input().Release({-1000, -1000});
      Step();
      return path + " is under " + what + "; a finger there touches the ad, not the game";
    }
  return {};
}

std::vector<std::string> ActionRunner::CommandNames() {
  // This list is written by hand and must be kept in step with the branches of Execute and the
  // kinds of until and expect.
  std::vector<std::string> names = {"wait",           "until active",
                                    "until scene",    "tap",
                                    "press",          "release",
                                    "hold",           "drag",
                                    "show",           "hide",
                                    "call",           "setting",
                                    "expect active",  "expect inactive",
                                    "expect scene",   "expect event",
                                    "expect noevent", "expect setting",
                                    "expect value",   "expect nofaults",
                                    "shot",           "monkey"};
  for (auto& [name, command] : Commands()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

ActionRunner::ActionRunner(World& world, Options options) : world_(world), options_(std::move(options)) {}

void ActionRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (options_.beforeStep) options_.beforeStep();
    world_.Step(kStep);
    if (options_.afterStep) options_.afterStep();
  }
}

// The frame length is a float slightly above 1/60, so 0.5 s divides to about 29.999998 and rounds
// up to 30 frames, while 0.02 s gives about 1.2 and takes 2. The 1e-6 keeps a quotient a rounding
// error above a whole number from costing an extra frame. With framesDone 1, a time of 0 s gives
// -1 and steps nothing.
bool ActionRunner::StepFor(double seconds, int framesDone) {
  // Whole frames covering the time, counted in doubles so any finite length is well defined; the
  // time limit ends the stepping within the line.
  double frames = std::ceil(seconds / kStep - 1e-6) - framesDone;
  for (double i = 0; i < frames; ++i) {
    if (world_.Time() > options_.maxSeconds) return false;
    Step();
  }
  return true;
}

bool ActionRunner::StepUntil(const std::function<bool()>& done, double seconds) {
  double end = world_.Time() + seconds;
  while (!done()) {
    if (world_.Time() >= end - 1e-9 || world_.Time() > options_.maxSeconds) return false;
    Step();
  }
  return true;
}

bool ActionRunner::RunFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    error_ = path + ": cannot read the action script";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Run(ss.str(), path);
}

bool ActionRunner::Run(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto words = SplitActionLine(line);
    if (words.empty()) continue;
    std::string err;
    if (options_.checkScreens)
      for (auto& [check, run] : ScreenChecks())
        if (err.empty())
          if (std::string e = run(*this); !e.empty()) err = "before this line, the " + check + " check: " + e;

    if (err.empty()) err = Execute(words);
    // This catches the commands that step frames without looking at the limit themselves, such as
    // tap and drag. An error the line already has is kept.
    if (err.empty() && world_.Time() > options_.maxSeconds)
      err = "the simulated time limit of " + std::to_string(options_.maxSeconds) + " s was reached";
    world_.trace().Emit("action", {{"line", number}, {"text", line}, {"ok", err.empty()}});
    if (!err.empty()) {
      error_ = name + ":" + std::to_string(number) + ": " + line + ": " + err;
      return false;
    }
  }
  return true;
}

// Takes a path or name, @Type for the object carrying that script, or @Type.field[i] for an object
// held in its field. For @Board.cells[2] the type is Board, the field cells and the index 2; with
// no brackets the index is 0. A failure fills error, while success leaves it alone, so callers
// test the returned reference.
Obj ActionRunner::Resolve(const std::string& path, std::string& error) {
  if (!path.empty() && path[0] == '@') {
    std::string rest = path.substr(1);
    auto dot = rest.find('.');
    std::string type = rest.substr(0, dot);
    Script* s = world_.FindScriptByClass(type, true);
    if (!s) {
      error = "no object carries a script '" + type + "'";
      return {};
    }
    if (dot == std::string::npos) return s->Self();
    std::string field = rest.substr(dot + 1);
    size_t index = 0;
    if (auto br = field.find('['); br != std::string::npos) {
      int i = -1;
      // Testing for the closing bracket first ensures both brackets are there, so size - br - 2
      // cannot wrap below zero: cells[2] has size 8 and br 5, leaving the 1 character between
      // them.
      if (field.back() != ']' || !ParseInt(field.substr(br + 1, field.size() - br - 2), i) || i < 0) {
        error = "'" + path + "' needs a list index like [0]";
        return {};
      }
      index = static_cast<size_t>(i);
      field = field.substr(0, br);
    }
    auto fi = s->Class().fields.find(field);
    if (fi == s->Class().fields.end()) {
      error = type + " has no field '" + field + "'";
      return {};
    }
    Obj o = fi->second.objectAt(*s, index);
    if (!o) error = type + "." + field + " entry " + std::to_string(index) + " is no object";
    return o;
  }
  Obj o = path.find('/') != std::string::npos ? world_.FindPath(path) : world_.Find(path);
  if (!o) o = world_.FindAny(path);
  if (!o) error = "no object '" + path + "'";
  return o;
}

Vec2 ActionRunner::CentreOf(const Object& o) const {
  if (o.IsUi()) return world_.ScreenPositionOf(o);
  return world_.camera().WorldToScreen(o.Position());
}

Vec2 ActionRunner::PressPoint(const Object& o) const {
  // Press on the pivot when it lies on the touch area (drags then carry the pivot exactly).
  if (!o.IsUi()) {
    if (const TouchArea* t = o.Find<TouchArea>()) {
      Bounds b = o.TouchBounds();
      Vec3 p = o.Position();
      (void)t;
      if (p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y)
        return world_.camera().WorldToScreen(p);
    }
  }
  return world_.ScreenPositionOf(o);
}

std::string ActionRunner::DragPointer(Vec2 from, Vec2 to, int steps, const std::string& path,
                                      const Object* target) {
  world_.input().Press(from);
  Step();
  if (target)
    if (auto e = Covered(path, *target); !e.empty()) return e;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    world_.input().MoveTo(from + (to - from) * t);
    Step();
  }
  world_.input().Release(to);
  Step();
  return {};
}

// A class-wide field wins over a script field of the same name and can be read with no live script
// in the scene.
std::string ActionRunner::ExpectValue(const std::string& typeField, const std::string& expected) {
  auto dot = typeField.find('.');
  if (dot == std::string::npos) return "expected TYPE.FIELD";
  std::string type = typeField.substr(0, dot), field = typeField.substr(dot + 1);
  const ScriptClass* cls = ScriptRegistry::Get().Find(type);
  if (!cls) return "no script class '" + type + "'";
  std::string actual;
  if (auto cf = cls->classFields.find(field); cf != cls->classFields.end()) {
    actual = cf->second.show();
  } else if (auto fi = cls->fields.find(field); fi != cls->fields.end()) {
    Script* s = world_.FindScriptByClass(type, true);
    if (!s) return "no object carries a script '" + type + "'";
    actual = fi->second.show(*s);
  } else {
    return type + " has no field '" + field + "'";
  }
  // The texts are compared first, then both sides as numbers if both parse whole. Differences
  // under 0.001 pass: 0.5004 matches 0.5, while 0.502 does not.
  double a, e;
  bool same =
      actual == expected || (ParseDouble(actual, a) && ParseDouble(expected, e) && std::fabs(a - e) < 1e-3);
  return same ? "" : typeField + " is " + actual + ", not " + expected;
}

std::string ActionRunner::Execute(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  auto need = [&](size_t n) { return w.size() >= n; };
  // The fallback also hides a word that is no number, so branches run bad or badSeconds on the
  // word first.
  auto num = [&](size_t i, double fallback) {
    double d;
    return i < w.size() && ParseDouble(w[i], d) ? d : fallback;
  };
  std::string err;
  // A number where one is required; a word that is not a finite number is an error, never a
  // silent 0 (nor infinity or NaN).
  auto bad = [&](size_t i, const char* what) {
    double d;
    // std::stod accepts "inf" and "nan", hence the isfinite test. A missing word is no error here,
    // so optional arguments can still take their fallback.
    return i < w.size() && !(ParseDouble(w[i], d) && std::isfinite(d))
               ? cmd + " needs " + what + ", not '" + w[i] + "'"
               : std::string();
  };
  // Seconds are finite and not negative.
  auto badSeconds = [&](size_t i) {
    std::string e = bad(i, "a number of seconds");
    if (e.empty() && i < w.size() && num(i, 0) < 0) e = cmd + " needs seconds, 0 or more, not '" + w[i] + "'";
    return e;
  };
  const std::string timeLimit =
      "the simulated time limit of " + std::to_string(options_.maxSeconds) + " s was reached";
  if (cmd == "wait") {
    if (!need(2)) return "wait needs seconds";
    if (auto e = badSeconds(1); !e.empty()) return e;
    return StepFor(num(1, 0)) ? "" : timeLimit;
  }
  if (cmd == "until") {
    if (!need(3)) return "until needs 'active PATH' or 'scene NAME'";
    if (auto e = badSeconds(3); !e.empty()) return e;
    double limit = num(3, 60);
    std::string limitText = w.size() > 3 ? w[3] : "60";
    if (w[1] == "active") {
      // The path is resolved again on every frame, since the object may not exist yet when the
      // wait starts; a failed lookup just means not yet, and its text is dropped.
      bool ok = StepUntil(
          [&] {
            std::string e;
            Obj o = Resolve(w[2], e);
            return o && o->IsActiveInScene();
          },
          limit);
      return ok ? "" : w[2] + " did not become active within " + limitText + " s";
    }
    if (w[1] == "scene") {
      bool ok = StepUntil([&] { return world_.SceneName() == w[2]; }, limit);
      return ok ? "" : "scene " + w[2] + " was not reached (the scene is " + world_.SceneName() + ")";
    }
    return "until needs 'active PATH' or 'scene NAME'";
  }
  if (cmd == "tap" || cmd == "press" || cmd == "hold") {
    if (!need(2)) return cmd + " needs a path";
    Obj o = Resolve(w[1], err);
    if (!o) return err;
    if (!o->IsActiveInScene()) return w[1] + " is not active, so it cannot be touched";
    if (cmd == "hold")
      if (auto e = badSeconds(2); !e.empty()) return e;
    Vec2 p = PressPoint(*o);
    world_.input().Press(p);
    Step();
    if (auto e = Covered(w[1], *o); !e.empty()) return e;
    if (cmd == "press") return {};
    // The press frame counts towards the hold; the finger lifts even when the time limit ends it.
    bool inTime = cmd != "hold" || StepFor(num(2, 1), 1);
    // A hold of 0.5 s is 30 frames: the press frame and 29 from StepFor. A hold without seconds
    // lasts 1 s, and a tap lifts right after the press frame.
    world_.input().Release(p);
    Step();
    return inTime ? "" : timeLimit;
  }
  if (cmd == "release") {
    world_.input().Release(world_.input().Position());
    Step();
    return {};
  }
  if (cmd == "drag") {
    if (need(4) && w[2] == "to") {
      Obj a = Resolve(w[1], err);
      if (!a) return err;
      Obj b = Resolve(w[3], err);
      if (!b) return err;
      if (!a->IsActiveInScene()) return w[1] + " is not active, so it cannot be dragged";
      // Both points are worked out before the press, so a target that moves during the drag is not
      // followed. Only the dragged object has to be active.
      return DragPointer(PressPoint(*a), CentreOf(*b), 20, w[1], a.Get());
    }
    if (need(5) && w[2] == "by") {
      Obj a = Resolve(w[1], err);
      if (!a) return err;
      if (!a->IsActiveInScene()) return w[1] + " is not active, so it cannot be dragged";
      Vec2 from = PressPoint(*a);
      for (size_t i : {3u, 4u})
        if (auto e = bad(i, "offsets DX DY"); !e.empty() || std::fabs(num(i, 0)) > kMaxOffset)
          return !e.empty()
                     ? e
                     : "drag needs offsets within " + std::to_string(kMaxOffset) + ", not '" + w[i] + "'";
      float dx = static_cast<float>(num(3, 0)), dy = static_cast<float>(num(4, 0));
      // DX and DY are world units for a scene object and canvas pixels for a UI one. DY is negated
      // either way, so a positive one lowers the screen y: at 100 pixels per unit, by 2 1 moves
      // the pointer 200 in x and -100 in y.
      Vec2 to = a->IsUi() ? Vec2{from.x + dx, from.y - dy}
                          : from + Vec2{dx * world_.camera().PixelsPerUnit(),
                                        -dy * world_.camera().PixelsPerUnit()};
      return DragPointer(from, to, 20, w[1], a.Get());
    }
    return "drag needs 'PATH to PATH' or 'PATH by DX DY'";
  }
  if (cmd == "show" || cmd == "hide") {
    if (!need(2)) return cmd + " needs a path";
    Obj o = Resolve(w[1], err);
    if (!o) return err;
    o->SetActive(cmd == "show");
    composed_ = o;
    return {};
  }
  if (cmd == "call") {
    if (!need(3)) return "call needs a path and an operation";
    Obj o = Resolve(w[1], err);
    if (!o) return err;
    composed_ = o;
    // The result is judged by whether the trace's fault count changes, so faults from earlier
    // lines do not fail this one.
    int before = world_.trace().FaultCount();
    world_.Guard(nullptr, "call", [&] { o->Call(w[2], w.size() > 3 ? ParseArg(w[3]) : Value{}); });
    if (world_.trace().FaultCount() != before)
      return "the call raised a fault: " + world_.trace().LastFault();
    return {};
  }
  if (cmd == "setting") {
    if (!need(3)) return "setting needs a key and a value";
    int value;
    if (!ParseInt(w[2], value)) return "setting needs a whole number, not '" + w[2] + "'";
    world_.settings().SetInt(w[1], value);
    return {};
  }
  if (cmd == "expect") {
    if (!need(2)) return "expect what?";
    const std::string& what = w[1];
    if ((what == "active" || what == "inactive") && need(3)) {
      Obj o = Resolve(w[2], err);
      if (!o) return err;
      bool active = o->IsActiveInScene();
      if (active != (what == "active")) return w[2] + " is " + (active ? "active" : "inactive");
      return {};
    }
    if (what == "scene" && need(3))
      return world_.SceneName() == w[2] ? "" : "the scene is " + world_.SceneName();
    if (what == "event" && need(3)) {
      int count = world_.trace().EventCount(w[2]);
      if (need(4)) {
        int want;
        if (!ParseInt(w[3], want)) return "expect event needs a whole count, not '" + w[3] + "'";
        return count == want ? "" : "event " + w[2] + " was logged " + std::to_string(count) + " times";
      }
      return count > 0 ? "" : "event " + w[2] + " was not logged";
    }
    if (what == "noevent" && need(3))
      return world_.trace().EventCount(w[2]) == 0 ? "" : "event " + w[2] + " was logged";
    if (what == "setting" && need(4)) {
      int v = world_.settings().GetInt(w[2]), want;
      if (!ParseInt(w[3], want)) return "expect setting needs a whole number, not '" + w[3] + "'";
      return v == want ? "" : w[2] + " is " + std::to_string(v);
    }
    if (what == "value" && need(4)) return ExpectValue(w[2], w[3]);
    if (what == "nofaults") {
      int n = world_.trace().FaultCount();
      return n == 0 ? "" : std::to_string(n) + " faults were reported";
    }
    // Reached by an unknown kind or a known one with too few words; this tells the two apart.
    // nofaults is left out because it takes no further words.
    for (const char* kind : {"active", "inactive", "scene", "event", "noevent", "setting", "value"})
      if (what == kind) return "expect " + what + " needs more words";
    return "unknown expectation '" + what + "'";
  }
  if (cmd == "shot") {
    if (!need(2)) return "shot needs a name";
    // A picture that could not be written, or a run without a shot callback, does not fail the
    // line; the trace records it as written false.
    bool ok = options_.shot ? options_.shot(w[1]) : false;
    world_.trace().Emit("shot", {{"name", w[1]}, {"written", ok}});
    return {};
  }
  if (cmd == "monkey") {
    if (!need(2)) return "monkey needs a count";
    // The ranges checked below match int and uint32_t, so the casts in the Monkey call lose
    // nothing, and a missing seed stays 1.
    long long count = 0, seed = 1;
    if (!ParseWholeIn(w[1], 0, INT32_MAX, count))
      return "monkey needs a whole count from 0 to " + std::to_string(INT32_MAX) + ", not '" + w[1] + "'";
    if (w.size() > 2 && !ParseWholeIn(w[2], 0, UINT32_MAX, seed))
      return "monkey needs a whole seed from 0 to " + std::to_string(UINT32_MAX) + ", not '" + w[2] + "'";
    // Words from the fifth on name the objects to avoid: monkey 200 7 Farm Home hides Home. With
    // fewer words both iterators are the end, giving an empty list.
    std::vector<std::string> avoid(w.size() > 4 ? w.begin() + 4 : w.end(), w.end());
    return Monkey(static_cast<int>(count), static_cast<uint32_t>(seed), w.size() > 3 ? w[3] : "", avoid);
  }
  if (auto it = Commands().find(cmd); it != Commands().end()) return it->second(*this, w);
  return "unknown command '" + cmd + "'";
}

// With `stay`, the monkey plays that scene only: it is loaded at the start and again whenever a
// tap has led the game to another scene, so that a long run keeps playing it from its start. The
// objects named in `avoid` (a scene's way out, such as its house button) are hidden each time the
// scene is entered, so the run is not spent leaving and coming back.
std::string ActionRunner::Monkey(int count, uint32_t seed, const std::string& stay,
                                 const std::vector<std::string>& avoid) {
  auto hideAvoided = [&] {
    std::string err;
    for (const std::string& name : avoid) {
      Obj o = Resolve(name, err);
      if (!o) return "monkey cannot find '" + name + "' to leave out: " + err;
      o->SetActive(false);
    }
    return std::string();
  };
  auto enter = [&] {
    if (stay.empty() || world_.SceneName() == stay) return true;
    world_.LoadScene(stay);
    Step();
    hideAvoided();
    return world_.SceneName() == stay;
  };
  if (!enter()) return "monkey cannot load scene '" + stay + "': " + world_.LoadError();
  // Needed although enter hides too: enter returns early when the scene is already loaded, and
  // only this call reports a name that cannot be found.
  if (std::string err = hideAvoided(); !err.empty()) return err;
  // Every choice is drawn from this one generator, so adding, removing or reordering a pick
  // changes what a given seed plays.
  Random rng(seed);
  auto pick = [&](int n) { return rng.Below(n); };
  auto point = [&] {
    return Vec2{static_cast<float>(pick(static_cast<int>(Camera::kScreenW))),
                static_cast<float>(pick(static_cast<int>(Camera::kScreenH)))};
  };
  for (int i = 0; i < count; ++i) {
    if (!enter()) return "monkey cannot load scene '" + stay + "' again: " + world_.LoadError();
    // The list is gathered afresh each turn, and no frame runs between that and its last use, so
    // the references in it are still live when dereferenced.
    std::vector<Obj> targets;
    world_.ForEachObject([&](Object& o) {
      if (!o.IsActiveInScene()) return;
      const TouchArea* t = o.Find<TouchArea>();
      const UiButton* b = o.Find<UiButton>();
      if ((t && t->enabled && !t->trigger) || (b && b->enabled && b->interactable))
        targets.push_back(o.Self());
    });
    // With targets on screen, 0 to 54 taps one of them, 55 to 84 drags from one and 85 to 99 taps
    // a random point. Without targets the split is the same, but the points are random.
    int kind = pick(100);
    Vec2 from = point();
    if (!targets.empty() && kind < 85) from = PressPoint(*targets[pick(static_cast<int>(targets.size()))]);
    if (kind < 55 || kind >= 85) {
      world_.input().Press(from);
      Step();
      world_.input().Release(from);
      Step();
    } else {
      Vec2 to =
          !targets.empty() && pick(2) ? CentreOf(*targets[pick(static_cast<int>(targets.size()))]) : point();
      DragPointer(from, to, 4 + pick(12));
    }
    Step(pick(8));
    // Leaving with no error is enough: Run sees the time over the limit and fails the line.
    if (world_.Time() > options_.maxSeconds) break;
  }
  return {};
}

}  // namespace cp
