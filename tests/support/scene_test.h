// A test on a loaded scene, with the small readers and touches every scene's tests use: the
// object at a path (a test failure when there is none), a call by name, whether an object is
// active, the analytics events and sounds in the trace, and a finger's tap.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace cp::test {

class SceneTest : public ::testing::Test {
 protected:
  TestWorld w;

  Obj At(const std::string& path) {
    Obj o = w->FindPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o;
  }
  void Call(const std::string& path, const std::string& op, const Value& arg = {}) {
    At(path)->Call(op, arg);
  }
  bool Active(const std::string& path) { return At(path)->IsActiveInScene(); }
  // How often the analytics event `name` has been logged.
  int Events(const std::string& name) {
    int n = 0;
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == "event" && l.value("name", "") == name) ++n;
    return n;
  }
  // Times at which the audio source at `path` was started.
  std::vector<double> Played(const std::string& path) {
    std::vector<double> out;
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == "sound" && l.value("object", "") == path && l.value("action", "") != "stop")
        out.push_back(l.value("t", 0.0));
    return out;
  }
  // Pressed for one frame, released the next.
  void Tap(const std::string& path) {
    Vec2 at = w->ScreenPositionOf(*At(path));
    w->input().Press(at);
    w.Frame();
    w->input().Release(at);
    w.Frame();
  }
};

}  // namespace cp::test
