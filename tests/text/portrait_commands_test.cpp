// The typer's own portrait and its links: the room the portrait takes beside the text, the
// portrait's picture, emotions through the links, and the characters a text turns and walks.
#include <gtest/gtest.h>

#include "game_rig.h"
#include "text/face.h"

namespace {

using test::GameRig;

// Expected positions are written as offsets from this corner, so a failure shows how far the text
// or portrait was moved.
constexpr double kX = 100, kY = 50;

struct PortraitRig : GameRig {
  // The typer after its markup is typed at once, at (100, 50).
  hw::text_typer* typed(const std::string& markup) {
    auto* t = make("{instant true}" + markup, kX, kY);
    frames(1);
    return t;
  }
  // The markup must have typed at least one visible glyph, since at(0) throws on an empty list.
  double first_glyph_x() { return glyphs().at(0)->x; }
  // The cast is unchecked, so _face has to name a face or no instance at all; in the second case
  // the result is null.
  hw::face* own(hw::text_typer* t) { return static_cast<hw::face*>(game.find(t->_face)); }
  // Makes a portrait that belongs to no typer and can be reached just through a link to its
  // face_id.
  hw::face* portrait(double face_id) {
    auto* f = game.create<hw::face>();
    f->face_id = face_id;
    return f;
  }
};

TEST(PortraitCommands, face_1_at_scale_2_moves_the_text_116_px_and_shows_brom_46_right_and_50_down) {
  PortraitRig rig;
  auto* t = rig.typed("{scale 2}ab{face 1}");
  // The room grows with the text scale: 58 px times 2 is 116, and a later case at scale 3 expects
  // 174.
  EXPECT_EQ(rig.first_glyph_x(), kX + 116) << "the glyphs typed before the portrait move with the text";
  hw::face* brom = rig.own(t);
  // The lines below dereference the pointer, so the test has to stop here if there is no portrait.
  ASSERT_NE(brom, nullptr);
  EXPECT_EQ(brom->class_id(), rig.game.classes().find("face_brom"));
  EXPECT_EQ(brom->x, kX + 46);
  EXPECT_EQ(brom->y, kY + 50);
  EXPECT_EQ(brom->face_id, 1);

  rig.make("{instant true}{face 1}", 0, 0);  // a second typer with its own portrait
  rig.frames(1);
  EXPECT_EQ(rig.game.count<hw::face_brom>(), 2);
  EXPECT_EQ(brom->image_xscale, hw::face_brom::kScale) << "brom draws at its own scale";
}

TEST(PortraitCommands, the_portrait_room_is_taken_once_and_given_back_by_face_minus_1) {
  struct Case {
    const char* markup;
    double text_shift;
    const char* portrait;  // class of the own portrait, null for none
  };
  // A second portrait doesn't add its room again: {face 1}{face 1} stays at 116, not 232. Face 2
  // and the string `1` select no portrait and leave the text where it was, as does taking away a
  // portrait that was never shown.
  const Case cases[] = {
      {"{scale 2}a{face 1}{face 1}", 116, "face_brom"},
      {"{scale 2}a{face 1}{face 0}", 116, "face"},
      {"{scale 2}a{face 1}{face -1}", 0, nullptr},
      {"{scale 2}a{face -1}", 0, nullptr},
      {"{scale 2}a{face 2}", 0, nullptr},
      {"{scale 2}a{face `1`}", 0, nullptr},
      {"{scale 3}a{face 0}", 174, "face"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    PortraitRig rig;
    auto* t = rig.typed(c.markup);
    EXPECT_EQ(rig.first_glyph_x(), kX + c.text_shift);
    if (!c.portrait) {
      EXPECT_EQ(rig.own(t), nullptr);
      EXPECT_EQ(rig.game.count<hw::face>(), 0) << "a replaced portrait is destroyed";
      continue;
    }
    ASSERT_NE(rig.own(t), nullptr);
    // The class id is compared because count<hw::face>() also counts face_brom, so the count alone
    // can't tell the two apart.
    EXPECT_EQ(rig.own(t)->class_id(), rig.game.classes().find(c.portrait));
    EXPECT_EQ(rig.game.count<hw::face>(), 1);
  }
}

TEST(PortraitCommands, the_base_portrait_only_reserves_room_and_a_child_picks_from_its_tables) {
  PortraitRig rig;
  auto* t = rig.typed("{scale 2}{face 0}");
  rig.frames(1);
  EXPECT_EQ(rig.own(t)->sprite_index, -1) << "face shows no picture";

  hw::face* f = rig.portrait(5);
  const rt::SpriteId idle = rig.game.sprites().add({.name = "spr_test_idle", .width = 4, .height = 4});
  const rt::SpriteId talk = rig.game.sprites().add({.name = "spr_test_talk", .width = 4, .height = 4});
  // Both tables are indexed by emotion. Emotion 1 takes the second idle entry, image 2, while talk
  // has an entry for emotion 0 alone.
  f->idle = {{.sprite = idle, .image = 0, .speed = 0}, {.sprite = idle, .image = 2, .speed = 0}};
  f->talk = {{.sprite = talk, .image = 1, .speed = 0.5}};
  f->emotion = 1;
  rig.frames(1);
  EXPECT_EQ(f->sprite_index, idle);
  EXPECT_EQ(f->image_index, 2);
  f->talking = true;  // emotion 1 has no talking picture
  rig.frames(1);
  // There is no fallback to the idle picture: a talking portrait whose emotion has no entry shows
  // nothing.
  EXPECT_EQ(f->sprite_index, -1);
  f->emotion = 0;
  rig.frames(1);
  EXPECT_EQ(f->sprite_index, talk);
  EXPECT_EQ(f->image_speed, 0.5);
}

TEST(PortraitCommands, face_emotion_reaches_the_own_portrait_and_the_linked_ones_only) {
  PortraitRig rig;
  hw::face* linked = rig.portrait(1);
  hw::face* other = rig.portrait(2);
  rig.typed("{face_emotion 4}");
  EXPECT_EQ(linked->emotion, 0) << "no own portrait and no link: nothing changes";

  // Commands run from left to right, so the link has to be set before the emotion that should
  // travel through it.
  auto* t = rig.typed("{face 0}{face_link 1}{face_emotion 3}");
  EXPECT_EQ(linked->emotion, 3);
  EXPECT_EQ(rig.own(t)->emotion, 3);
  EXPECT_EQ(other->emotion, 0);
  EXPECT_EQ(t->_face_linked, 1);
  rig.typed("{face_link 1}{face_unlink}{face_emotion 2}");
  // The portrait keeps 3 from the step before, which shows that the 2 typed after {face_unlink}
  // didn't reach it.
  EXPECT_EQ(linked->emotion, 3);
}

TEST(PortraitCommands, characters_turn_and_walk_by_char_id_in_the_four_facings_only) {
  PortraitRig rig;
  rt::ClassId cls = rig.game.classes().find("char");
  rt::Instance* walker = rig.game.create(cls, 0, 0);
  rt::Instance* bystander = rig.game.create(cls, 0, 0);
  // The characters are told apart by this field, not by instance id, so the two of one class need
  // different values.
  walker->set_field("char_id", 3.0);
  bystander->set_field("char_id", 4.0);
  walker->set_field("collision", 0.0);

  rig.typed("{char_dir 3 180}{char_move 3 90 20}");
  EXPECT_EQ(walker->get_number("dir"), 180);
  EXPECT_EQ(walker->get_number("move[90]"), 20);
  EXPECT_EQ(bystander->get_number("move[90]"), 0);

  // 45 and -90 aren't among the four facings, and the last command lacks its amount.
  rig.typed("{char_move 3 45 20}{char_move 3 -90 5}{char_move 3 90}");
  // The move fields are named by angle, so a rejected facing must also not bring a new field into
  // being.
  EXPECT_FALSE(walker->has_field("move[45]")) << "no walk outside the table";
  EXPECT_FALSE(walker->has_field("move[-90]"));

  auto* t = rig.typed("{char_link 3}");
  EXPECT_EQ(t->_char_linked, 3);
  EXPECT_EQ(rig.typed("{char_link 3}{char_unlink}")->_char_linked, -1);
}

}  // namespace
