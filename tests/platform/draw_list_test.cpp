#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "support/test_world.h"

namespace {

std::vector<std::string> Names(const std::vector<cp::DrawItem>& items) {
  std::vector<std::string> names;
  for (const cp::DrawItem& d : items) names.push_back(d.object->Name());
  return names;
}

// World sprites by sorting order (negative ones first), a sorting group's children together at the
// group's order and then by their own, ties in hierarchy order; user-interface elements after
// every sprite, by canvas order. The hierarchy lists them nearly backwards, so sorting has to move
// almost every item.
TEST(DrawList, sorts_by_canvas_group_order_then_hierarchy) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[
    {"name":"Hud","canvas":{"order":1},"children":[{"name":"Button","image":{"sprite":"burger/bowl"}}]},
    {"name":"Under","canvas":{"order":-2},"children":[{"name":"Back","image":{"sprite":"burger/bowl"}}]},
    {"name":"Front","sprite":{"id":"burger/bowl","order":5}},
    {"name":"Group","sortingGroup":{"order":2},"children":[
      {"name":"G1","sprite":{"id":"burger/bowl","order":9}},
      {"name":"G2","sprite":{"id":"burger/bowl","order":-1}}]},
    {"name":"Tie1","sprite":{"id":"burger/bowl"}},
    {"name":"Tie2","sprite":{"id":"burger/bowl"}},
    {"name":"Low","sprite":{"id":"burger/bowl","order":-3}}]})");
  const std::vector<std::string> expected = {"Low", "Tie1", "Tie2", "G2", "G1", "Front", "Back", "Button"};
  std::vector<cp::DrawItem> list;
  cp::BuildDrawList(*w, list);
  EXPECT_EQ(Names(list), expected);
  // Built again into the same storage, from a list already in order.
  cp::BuildDrawList(*w, list);
  EXPECT_EQ(Names(list), expected);
  EXPECT_EQ(w.Faults(), 0);
}

}  // namespace
