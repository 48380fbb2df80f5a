// The automation runner: plays an action script against a world, one command per line, stepping
// the world at a fixed 60 Hz. Commands press and drag like a finger, wait for things to happen and
// check expectations; the first failed expectation stops the run with its line. The command set is
// documented in the README and kept stable; other parts of the game may add commands of their own.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/world.h"

namespace cp {

class ActionRunner {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr double kMaxOffset = 100000;  // drag offsets, world units or canvas pixels

  struct Options {
    double maxSeconds = 3600;                           // simulated time limit
    std::function<bool(const std::string& name)> shot;  // writes a picture; false when it cannot
    std::function<void()> beforeStep;                   // called before every frame (timing)
    std::function<void()> afterStep;                    // called after every frame (drawing)
    bool checkScreens = false;                          // run the screen checks before every line
  };
  // A command gets its words (the first is the command) and returns an error or "".
  using Command = std::function<std::string(ActionRunner&, const std::vector<std::string>& words)>;

  ActionRunner(World& world, Options options);

  // Runs the script text; returns true when every line passed. `name` labels error lines.
  bool Run(const std::string& text, const std::string& name);
  bool RunFile(const std::string& path);
  const std::string& Error() const { return error_; }  // "FILE:LINE: message" after a failure

  // Adds a command (for subsystems that bring their own, such as ad simulation switches).
  static void AddCommand(const std::string& name, Command command);
  // Something drawn over the game that takes touches before it (an ad, a form): given the object a
  // press went down on and the object the line meant to touch, what took the touch instead, or "".
  // Such a line fails naming it. Added by the subsystem that draws it.
  using Cover = std::function<std::string(ActionRunner&, const Object& touched, const Object& target)>;
  static void AddCover(Cover cover);
  // A check of the screen as it is before a line runs (with Options::checkScreens): returns "" or
  // what is wrong, which fails the line. The walk of a script's screens runs every check added.
  using ScreenCheck = std::function<std::string(ActionRunner&)>;
  static void AddScreenCheck(const std::string& name, ScreenCheck check);
  // Every command the runner accepts: its own (with the kind for `until` and `expect`, such as
  // "expect scene") and those added, sorted.
  static std::vector<std::string> CommandNames();

  // Helpers for commands.
  World& world() { return world_; }
  void Step(int frames = 1);
  // Steps the whole frames covering `seconds`, less `framesDone` already stepped; false when the
  // time limit stopped it first.
  bool StepFor(double seconds, int framesDone = 0);
  bool StepUntil(const std::function<bool()>& done, double seconds);
  Obj Resolve(const std::string& path, std::string& error);
  Vec2 PressPoint(const Object& o) const;  // where a finger presses on an object
  Vec2 CentreOf(const Object& o) const;    // where an object's pivot is on screen
  // True while the screen is one the script put together rather than reached by playing: a
  // `show`, `hide` or `call` has touched an object that is still there (a scene load ends it).
  bool ScreenComposed() const { return static_cast<bool>(composed_); }

 private:
  std::string Execute(const std::vector<std::string>& words);
  std::string Monkey(int count, uint32_t seed, const std::string& stay,
                     const std::vector<std::string>& avoid);
  // Presses at `from`, moves in `steps` steps to `to` and releases. With a `target`, the drag
  // stops at the press when something drawn over the game took it (the error names it).
  std::string DragPointer(Vec2 from, Vec2 to, int steps, const std::string& path = {},
                          const Object* target = nullptr);
  std::string ExpectValue(const std::string& typeField, const std::string& expected);
  // After a press meant for `target`: "" when nothing drawn over the game took it, else the error
  // (the finger is then lifted away from everything).
  std::string Covered(const std::string& path, const Object& target);

  World& world_;
  Options options_;
  std::string error_;
  Obj composed_;  // the object the last show, hide or call touched
  static std::map<std::string, Command>& Commands();
  static std::vector<Cover>& Covers();
  static std::map<std::string, ScreenCheck>& ScreenChecks();
};

// Splits a script line into words, honouring "double quoted words" and dropping # comments.
std::vector<std::string> SplitActionLine(const std::string& line);

}  // namespace cp
