// An item name put into its macro stays one argument whatever signs it holds, and its font
// commands act where the macro is inserted.
#include <gtest/gtest.h>

#include "core/lists/item_list.h"
#include "text/typer_fixture.h"

namespace test {
namespace {

TEST(ItemNameMacro, a_name_with_markup_signs_stays_one_argument_and_the_rest_types) {
  for (const std::string name : {"Kni`fe", "Kni}fe", "Kni\\fe", "a` {end} `b}\\", "{font 1}Real Knife"}) {
    for (const std::string& markup : {hw::Item_GetTextEat(name), hw::Item_GetTextEquip(name)}) {
      EngineRig rig("{instant true}" + markup + "z&y");
      rig.run(1);
      ASSERT_NE(rig.engine.macros.find("ITEM"), nullptr) << name;
      EXPECT_EQ(std::get<std::string>(*rig.engine.macros.find("ITEM")), name);
      EXPECT_FALSE(rig.sink.ended) << name;
      ASSERT_EQ(rig.sink.glyphs.size(), 2u) << name;
      EXPECT_EQ(utf8(rig.sink.glyphs[0].code) + utf8(rig.sink.glyphs[1].code), "zy") << name;
    }
  }
}

TEST(ItemNameMacro, font_commands_in_the_name_act_when_inserted) {
  EngineRig rig("{instant true}" + hw::Item_GetTextEat("{font 1}Knife") + "{insert ITEM}!");
  rig.run(1);
  ASSERT_EQ(rig.sink.glyphs.size(), 6u);
  EXPECT_EQ(utf8(rig.sink.glyphs[0].code), "K");
  EXPECT_EQ(rig.sink.glyphs[0].font, hw::TyperFont::menu);
  EXPECT_EQ(rig.sink.glyphs[5].font, hw::TyperFont::menu);
}

}  // namespace
}  // namespace test
