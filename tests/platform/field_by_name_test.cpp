/*
 * Checks access to script fields through the text names given in Bind, for one instance and for a
 * whole class. A scene fills the probe's fields, which are then read back by name and index. An
 * index past the end reads as empty, while an unknown field or class raises a ScriptFault.
 */
#include <gtest/gtest.h>

#include "platform/object.h"
#include "support/test_world.h"

namespace {

class FieldReaderProbe : public cp::Script {
 public:
  static inline cp::ClassWide<bool> Flag{false};
  std::vector<std::string> Names;
  std::vector<cp::Obj> Things;
  cp::Obj One;

  template <class B>
  static void Bind(B& b) {
    b.field("Names", &FieldReaderProbe::Names).field("Things", &FieldReaderProbe::Things);
    b.field("One", &FieldReaderProbe::One).classField("Flag", &Flag);
  }
};
CP_SCRIPT(FieldReaderProbe);

TEST(FieldByName, reads_entries_and_names_the_missing_field) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"A"},{"name":"P","scripts":[{"type":"FieldReaderProbe",)"
         R"("fields":{"Names":["x","y"],"Things":["A"],"One":"A"}}]}]})");
  auto& probe = w->FindPath("P")->NeedScript<FieldReaderProbe>();
  EXPECT_EQ(cp::FieldTextAt(probe, "Names", 1), "y");
  EXPECT_EQ(cp::FieldTextAt(probe, "Names", 2), "") << "past the end";
  EXPECT_EQ(cp::FieldObjectAt(probe, "Things", 0), w->FindPath("A"));
  EXPECT_FALSE(cp::FieldObjectAt(probe, "Things", 1));
  EXPECT_EQ(cp::FieldObjectAt(probe, "One"), w->FindPath("A"));
  FieldReaderProbe::Flag = true;
  EXPECT_EQ(cp::ClassFieldText("FieldReaderProbe", "Flag"), "true");
  // The inner catch checks the message and rethrows, so that the outer macro still sees the
  // exception and its type.
  EXPECT_THROW(
      {
        try {
          cp::FieldObjectAt(probe, "Nope");
        } catch (const cp::ScriptFault& e) {
          EXPECT_STREQ(e.what(), "FieldReaderProbe has no field 'Nope'");
          throw;
        }
      },
      cp::ScriptFault);
  // The integer 0 has to arrive as false in a bool field.
  cp::SetClassField("FieldReaderProbe", "Flag", 0);
  EXPECT_FALSE(FieldReaderProbe::Flag);
  EXPECT_THROW(cp::ClassFieldText("FieldReaderProbe", "Nope"), cp::ScriptFault);
  EXPECT_THROW(cp::ClassFieldText("NoSuchClass", "Flag"), cp::ScriptFault);
}

}  // namespace
