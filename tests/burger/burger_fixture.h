// A small burger kitchen for tests: the burger sound manager (effects 0 to 39), the particle bank,
// the controller with a board stage (scale 0.01, so its children's local x are the kitchen's
// pixel-like numbers), the knife, four bowl and four board vegetables, their plates, the knife
// images, a stove corner, two decoration layers with their plates, the ketchup and a burger to
// eat. Clips are stills: the tests call the clips' events themselves, in the order the clips do.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/world.h"
#include "support/scene_test.h"
#include "support/test_world.h"

namespace burger_test {

using nlohmann::json;

// The order is a contract: the index picks the plate's position, the number of cuts and the
// entries in the field-name arrays below, and index 1 is the one with four cuts. The spellings
// become part of object paths and state names, so tests must use them as they stand.
inline const std::vector<std::string> kVegetables = {"Tomato", "Onion", "Cocumber", "Capsicum"};

// Copies each key of extra to the top level of the object. A key that is already there, even name,
// is overwritten.
inline json Obj(const std::string& name, json extra = json::object()) {
  json o = {{"name", name}};
  for (auto& [k, v] : extra.items()) o[k] = v;
  return o;
}

// Maps every state to the one clip "Still", which has no tracks. Entering a state therefore
// changes what CurrentState reports but moves nothing.
inline json States(const std::vector<std::string>& names) {
  json s = json::object();
  for (const auto& n : names) s[n] = "Still";
  return s;
}

// Builds the scene piece by piece and returns it as JSON text. In the fields, "./X" means a child
// of the object that holds the script, "." that object itself, a plain path starts from the
// scene's root, and "#Bite" names a template.
inline std::string BurgerScene(bool withShowAd) {
  json effects = json::array(), sources = json::array(), clips = json::array();
  // Object, source path and clip are added together so that index i means the same effect in all
  // three lists; Effect(i) relies on this when it looks for "Sound/E" plus the number.
  for (int i = 0; i < 40; ++i) {
    effects.push_back(Obj("E" + std::to_string(i), {{"audio", {{"clip", "pop"}}}}));
    sources.push_back("./E" + std::to_string(i));
    clips.push_back("pop");
  }
  // Music shares its source with effect 0, so sound lines from that source count towards Effect(0)
  // whichever of the two caused them.
  json manager = Obj("Sound", {{"children", effects},
                               {"scripts",
                                {{{"type", "SoundManager_BurgerMaking"},
                                  {"fields",
                                   {{"EffectsSource", sources},
                                    {"audioClips", clips},
                                    {"MusicSource", "./E0"},
                                    {"musicClip", "pop"}}}}}}});
  json burst = {{"particles", {{"burst", 4}}}};
  json particles = Obj("Fx", {{"children",
                               {Obj("Cut", burst), Obj("Object", burst), Obj("Star", burst),
                                Obj("PlateEnd", burst), Obj("Oven", burst)}},
                              {"scripts",
                               {{{"type", "ParticlesObj_BurgerMaking"},
                                 {"fields",
                                  {{"CutParticles", "./Cut"},
                                   {"ObjectParticles", "./Object"},
                                   {"StarEplos", "./Star"},
                                   {"PlateEnd", "./PlateEnd"},
                                   {"OvenParticles", "./Oven"}}}}}}});
  json events = {{"type", "ForAniBurgir_BurgerMaking"}};
  // Collects the knife's states while the vegetables are built: the idle one plus 3 + 4 + 3 + 3
  // cuts, 14 in all.
  std::vector<std::string> knifeStates = {"tomKnifeIdle"};
  json stage = json::array(), fields = json::object();
  json bowlChildren = json::array(), boardChildren = json::array(), plates = json::array();
  for (int v = 0; v < 4; ++v) {
    const std::string& name = kVegetables[v];
    // Onions take four cuts, the others three. The knife's clip lists below repeat this rule and
    // must agree with it, or they would name states that the knife's animator lacks.
    int cuts = v == 1 ? 4 : 3;
    // Only the first vegetable, the tomato, can be touched when the scene opens.
    bowlChildren.push_back(
        Obj("Bowl" + name,
            {{"sprite", {{"id", "icecream/apple"}}},
             {"touch", {{"size", {1, 1}}, {"enabled", v == 0}}},
             {"tweens", {{{"id", "Hop"}, {"kind", "scale"}, {"to", {1.1, 1.1}}, {"duration", 0.2}}}},
             {"scripts", {events}}}));
    std::vector<std::string> cutStates;
    json knives = json::array(), dots = json::array();
    // States count from 1 but objects from 0: for the tomato's first cut, c = 0 gives the states
    // TomatoCut1 and TomatoKnife1 and the objects TomatoKnife0 and TomatoDot0. The dots sit 10
    // apart, so a test can tell from a position which cut was meant.
    for (int c = 0; c < cuts; ++c) {
      cutStates.push_back(name + "Cut" + std::to_string(c + 1));
      knifeStates.push_back(name + "Knife" + std::to_string(c + 1));
      boardChildren.push_back(Obj(name + "Knife" + std::to_string(c), {{"active", false}}));
      knives.push_back("Stage/Board/" + name + "Knife" + std::to_string(c));
      boardChildren.push_back(Obj(name + "Dot" + std::to_string(c), {{"pos", {10 * c, 0}}}));
      dots.push_back("Stage/Board/" + name + "Dot" + std::to_string(c));
    }
    boardChildren.push_back(
        Obj("Board" + name, {{"active", false},
                             {"sprite", {{"id", "icecream/apple"}}},
                             {"animator", {{"states", States(cutStates)}, {"enabled", false}}},
                             {"scripts", {events}}}));
    // The plates stand at x = -400, -150, 100 and 350. The stage's 0.01 and the plate's own scale
    // of 100 cancel out, so the 1 by 1 touch area measures one world unit. Touch starts disabled
    // and the plate inactive.
    plates.push_back(Obj("Plate" + name, {{"active", false},
                                          {"pos", {-400 + 250 * v, -300}},
                                          {"scale", {100, 100}},
                                          {"tag", "endPlate"},
                                          {"sprite", {{"id", "icecream/glow"}}},
                                          {"touch", {{"size", {1, 1}}, {"enabled", false}}},
                                          {"animator", {{"states", States({"Take"})}, {"enabled", false}}},
                                          {"children", {Obj("Slices", {{"active", false}})}},
                                          {"scripts",
                                           {events,
                                            {{"type", "Anim2play_BurgerMaking"},
                                             {"fields",
                                              {{"Animobject", "."},
                                               {"AnimName", "Take"},
                                               {"indicator", "Stage/Hand"},
                                               {"haveObj", true}}}}}}}));
    // These are the script's own field names and must match it letter for letter, uneven spelling
    // included. Each array follows the order of kVegetables.
    const char* knifeField[] = {"TomatoKnifes", "OnionKnifes", "CocumberKnifes", "CapsicumKnifes"};
    const char* dotField[] = {"TomatoDotsParticlPos", "OnionDotsParticlPos", "CocumberDotsParticlPos",
                              "CapsicumDotsParticlPos"};
    const char* animField[] = {"TomotaAnims", "OnionAnims", "CocumberAnims", "CapsicumAnims"};
    fields[knifeField[v]] = knives;
    fields[dotField[v]] = dots;
    fields[animField[v]] = cutStates;
  }
  json knifeAnims = json::object();
  const char* knifeAnimField[] = {"TomatoKnifesAnim", "OnionKnifesAnim", "CocumberKnifesAnim",
                                  "CapsicumKnifesAnim"};
  for (int v = 0; v < 4; ++v) {
    json list = json::array();
    for (int c = 0; c < (v == 1 ? 4 : 3); ++c)
      list.push_back(kVegetables[v] + "Knife" + std::to_string(c + 1));
    knifeAnims[knifeAnimField[v]] = list;
  }
  knifeAnims["Animobject"] = ".";
  knifeAnims["indicator"] = "./Tap";
  knifeAnims["haveObj"] = true;
  stage.push_back(Obj("Bowl", {{"pos", {-591, 0}}, {"scale", {100, 100}}, {"children", bowlChildren}}));
  // The board starts 2900 stage units to the right of the bowl, which is 29 world units at the
  // stage's scale.
  stage.push_back(Obj("Board", {{"pos", {2309, 0}}, {"scale", {100, 100}}, {"children", boardChildren}}));
  // Built after the vegetable loop because its animator needs the complete list of knife states.
  stage.push_back(
      Obj("Knife",
          {{"pos", {2000, 200}},
           {"scale", {100, 100}},
           {"sprite", {{"id", "icecream/knife"}}},
           {"touch", {{"size", {1, 1}}, {"enabled", false}}},
           {"animator", {{"states", States(knifeStates)}, {"enabled", false}}},
           {"children", {Obj("Tap", {{"active", false}})}},
           {"scripts", {events, {{"type", "AnimBurgKnifesPlay_BurgerMaking"}, {"fields", knifeAnims}}}}}));
  for (auto& p : plates) stage.push_back(p);
  stage.push_back(Obj("Hand", {{"active", false}}));
  json bowlVeg = json::array(), boardVeg = json::array(), allPlates = json::array();
  for (const auto& name : kVegetables) {
    bowlVeg.push_back("Stage/Bowl/Bowl" + name);
    boardVeg.push_back("Stage/Board/Board" + name);
    allPlates.push_back("Stage/Plate" + name);
  }
  fields["MatBoard"] = "Stage/Board";
  fields["Knife"] = "Stage/Knife";
  fields["Bowl"] = "Stage/Bowl";
  fields["BoardHand"] = "Stage/Hand";
  fields["BowlVegatbles"] = bowlVeg;
  fields["DotedVegatbles"] = boardVeg;
  fields["AllPlates"] = allPlates;
  // "Done" also serves as the first four entries of ALL_Modes, so seeing it active does not tell
  // which reference switched it on. Only the fifth entry has an object of its own, StoveDone.
  fields["Blackimg2"] = "Done";
  // The same source as effect 1, so cutting sounds played through it are counted by Effect(1).
  fields["KnifeCutSound"] = "Sound/E1";
  // Stove corner, decoration and eating.
  fields["ALL_Modes"] = {"Done", "Done", "Done", "Done", "StoveDone"};
  fields["OilJar"] = "Stove/OilJar";
  fields["OilonPan"] = "Stove/OilonPan";
  fields["oilPar"] = "Stove/oilPar";
  fields["PanMeat"] = "Stove/PanMeat";
  fields["HandForPan"] = "Stove/HandForPan";
  fields["Plate"] = "Stove/Plate";
  // Two plates and two layers, in matching order.
  fields["EndPlates"] = {"Deco/EndPlate0", "Deco/EndPlate1"};
  fields["InBurgerItems"] = {"Deco/Layer0", "Deco/Layer1"};
  fields["ketchup"] = "Deco/ketchup";
  fields["ketchupBottle"] = "Deco/Bottle";
  fields["TapToEatText"] = "Eat/Text";
  // Shared by the oil jar and the ketchup bottle, so each has the other's state as well. The
  // animator starts disabled.
  json still = {{"animator", {{"states", States({"Still", "oilout", "ketchpout"})}, {"enabled", false}}}};
  json stove =
      Obj("Stove",
          {{"children",
            {Obj("OilJar", still), Obj("OilonPan", {{"active", false}}),
             Obj("oilPar", {{"active", false}, {"particles", {{"burst", 4}}}}),
             Obj("PanMeat", {{"active", false}}), Obj("HandForPan", {{"active", false}}),
             Obj("Plate",
                 {{"animator", {{"states", States({"Still"})}}},
                  {"tweens", {{{"id", "Away"}, {"kind", "moveLocalX"}, {"to", 3}, {"duration", 0.5}}}},
                  {"children", {Obj("Rim"), Obj("Patty", {{"active", false}, {"sprite", {{"id", ""}}}})}},
                  {"scripts", {events, {{"type", "ForAni_BurgerMaking"}}}}})}}});
  // Both layers are copies of this: inactive at first, with a Settle tween that flattens them to
  // 0.9 of their height.
  json layer = {{"active", false},
                {"animator", {{"states", States({"Still"})}}},
                {"tweens", {{{"id", "Settle"}, {"kind", "scale"}, {"to", {1, 0.9}}, {"duration", 0.2}}}},
                {"scripts", {events}}};
  json deco =
      Obj("Deco",
          {{"children",
            {Obj("EndPlate0", {{"children", {Obj("Layer")}}, {"scripts", {events}}}),
             Obj("EndPlate1", {{"children", {Obj("Layer")}}, {"scripts", {events}}}), Obj("Layer0", layer),
             Obj("Layer1", layer), Obj("ketchup", {{"active", false}}), Obj("Bottle", still)}}});
  // Entries 0 and 1 of Meats are the same sprite, and Meat starts on the one in entry 2. A test
  // that wants to see the sprite change should therefore pick entry 0, 1 or 3.
  json buttons = Obj(
      "Buttons", {{"scripts",
                   {{{"type", "BurgerBtns_BurgerMaking"},
                     {"fields",
                      {{"MeatObj", "Buttons/Meat"},
                       {"Meats", {"tools/patty_1", "tools/patty_1", "tools/patty_2", "tools/patty_3"}}}}}}},
                  {"children", {Obj("Meat", {{"sprite", {{"id", "tools/patty_2"}}}})}}});
  json eat = Obj("Eat", {{"active", false},
                         {"sprite", {{"id", "kitchen/table"}}},
                         {"touch", {{"size", {6, 4}}}},
                         {"scripts", {{{"type", "Eat_BurgerMaking"}, {"fields", {{"Bite", "#Bite"}}}}}},
                         {"children", {Obj("Text")}}});
  json objects = json::array();
  // Optional, and placed first when present, so that a test can run the kitchen with or without
  // the showAD script in the scene.
  if (withShowAd) objects.push_back(Obj("showAD", {{"scripts", {{{"type", "showAD"}}}}}));
  for (json o : {manager, particles, stove, deco, buttons, eat}) objects.push_back(o);
  // The scale of 0.01 lets children keep local positions in the hundreds or thousands while
  // staying within a few dozen world units.
  objects.push_back(Obj("Stage", {{"scale", {0.01, 0.01}}, {"children", stage}}));
  objects.push_back(Obj("Done", {{"active", false}}));
  objects.push_back(Obj("StoveDone", {{"active", false}}));
  objects.push_back(
      Obj("Controller", {{"scripts", {{{"type", "BurgerMake_BurgerMaking"}, {"fields", fields}}}}}));
  json scene = {{"scene", "BurgerMaking"},
                {"clips", {{"Still", {{"length", 1}, {"tracks", json::array()}}}}},
                {"templates", {Obj("Bite", {{"mask", {{"radius", 0.4}}}})}},
                {"objects", objects}};
  return scene.dump();
}

// Call Open before any of the helpers, as they look objects up in the loaded scene. Paths are full
// ones such as "Stage/Knife".
class Burger : public cp::test::SceneTest {
 protected:
  void Open(bool withShowAd = false) {
    // The frame after the load lets the scene take its first step before the test looks at it.
    w.Load(BurgerScene(withShowAd));
    w.Frame();
  }
  bool Touchable(const std::string& path) { return At(path)->Need<cp::TouchArea>().enabled; }
  std::string State(const std::string& path) { return At(path)->Need<cp::Animator>().CurrentState(); }
  // Counts how often the system was started, not how many particles it gave out.
  int Bursts(const std::string& path) { return At(path)->Need<cp::Particles>().starts; }
  // How often effect i was started (once or looping) since the scene loaded.
  int Effect(int i, const std::string& action = "") {
    // Without an action every sound line except "stop" counts; with one, only lines with exactly
    // that action, so Effect(3, "stop") counts the stops. The object's name is compared whole,
    // which keeps effect 1 apart from 10 to 19.
    int n = 0;
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == "sound" && l.value("object", "") == "Sound/E" + std::to_string(i) &&
          (action.empty() ? l.value("action", "") != "stop" : l.value("action", "") == action))
        ++n;
    return n;
  }
};

}  // namespace burger_test
