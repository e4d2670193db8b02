// Fields by name: what tweens, typer commands and bullet tags reach, on instances and globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_runtime.h"

namespace {

struct Base : rt::Instance {
  double hp = 20;
  int lives = 3;
  bool shielded = false;
  std::string title = "none";

 protected:
  // Looks among this class's own members first and passes unknown names up, so "x" is still found
  // in rt::Instance and Derived needs no code of its own.
  rt::FieldRef member_field(std::string_view name) override {
    // The table holds addresses, so a write by name lands in the member itself, converted to its
    // type: 2.0 becomes 2 in lives.
    rt::FieldRef own = rt::find_member(name, {{"hp", &hp}, {"lives", &lives}, {"shielded", &shielded},
                                              {"title", &title}});
    return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
  }
};
struct Derived : Base {};

TEST(NamedFields, members_of_every_kind_are_reached_by_name_through_the_class_chain) {
  test::HeadlessRuntime h;
  h.runtime.classes().add<Base, rt::Instance>("base");
  h.runtime.classes().add<Derived, Base>("derived");
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  Derived& d = *h.runtime.create<Derived>(4, 0);
  // The rows run in order on one object: the string written to hp must leave the number from the
  // second row in place, so write and read differ there.
  struct Case {
    std::string field;
    rt::Value write;
    rt::Value read;
  };
  const std::vector<Case> cases = {
      {"x", 9.5, 9.5},                         // a built-in member
      {"hp", 8589934593.0, 8589934593.0},      // above 2^32, kept exactly
      {"lives", 2.0, 2.0},                     // an int member
      {"shielded", 1.0, 1.0},                  // a bool member reads as 0 or 1
      {"title", std::string("7"), std::string("7")},  // a string member
      {"hp", std::string("5"), 8589934593.0},  // a string does not overwrite a number member
      {"tag", std::string("123"), std::string("123")},  // an ad-hoc tag: the number-like string stays a string
      {"big", 4294967297.0, 4294967297.0},
  };
  // 8589934593 is 2^33 + 1, which neither a 32-bit integer nor a float can hold, so a narrowing
  // step on the way in or out would show.
  for (const Case& c : cases) {
    d.set_field(c.field, c.write);
    EXPECT_TRUE(d.has_field(c.field)) << c.field;
    EXPECT_EQ(d.get_field(c.field), c.read) << c.field;
  }
  EXPECT_EQ(d.x, 9.5);
  EXPECT_EQ(d.lives, 2);
  EXPECT_TRUE(d.shielded);
  EXPECT_EQ(d.title, "7");
  // Only "tag" and "big" name no member, hence two entries.
  EXPECT_EQ(d.tags().size(), 2u) << "members never spill into the tag table";
  EXPECT_FALSE(d.has_field("missing"));
  EXPECT_EQ(d.get_field("missing", std::string("fallback")), rt::Value(std::string("fallback")));
}

TEST(NamedFields, globals_exist_read_and_write_by_name) {
  test::HeadlessRuntime h;
  rt::FieldHost& g = h.runtime.globals();
  EXPECT_FALSE(g.has_field("_encounter"));
  g.set_field("_encounter", 3.0);
  g.set_field("name", std::string("12"));
  EXPECT_TRUE(g.has_field("_encounter"));
  EXPECT_EQ(g.get_number("_encounter"), 3);
  EXPECT_TRUE(rt::is_string(g.get_field("name")));
  rt::FieldHost own;
  own.set_field("kr", 1.0);
  h.runtime.set_globals(&own);
  EXPECT_EQ(h.runtime.globals().get_number("kr"), 1);
  h.runtime.set_globals(nullptr);  // back to the runtime's own table
  // The 3 written before the swap is still there, so the two tables are kept apart.
  EXPECT_EQ(h.runtime.globals().get_number("_encounter"), 3);
}

TEST(ClassRegistry, a_class_registers_once_and_a_root_is_its_own_root) {
  rt::ClassRegistry c;
  rt::ClassId base = c.add<Base, rt::Instance>("base");
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument. This call repeats a type, the next one a name, and either is refused.
  EXPECT_THROW((c.add<Base, rt::Instance>("other_name")), std::logic_error);
  EXPECT_THROW((c.add<Derived, Base>("base")), std::logic_error);
  EXPECT_EQ(c.root_of(base), base);
  // Naming rt::Instance as the parent gives no parent id, which is what makes base a root.
  EXPECT_EQ(c.parent_of(base), rt::kNone);
  EXPECT_EQ(c.name_of(rt::kNoone), "<undefined>");
  EXPECT_FALSE(c.is_a(base, rt::kNoone));
  for (rt::ClassId sentinel : {rt::kNone, rt::kNoone, rt::kGlobal, -10}) EXPECT_FALSE(c.exists(sentinel));
}

}  // namespace
