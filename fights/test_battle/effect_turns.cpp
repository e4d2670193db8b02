// Tests 7, 8 and 10: a plain board, five screen effects at once, and a turning bone cube.
#include "battle/board_link.h"
#include "core/anim/anim.h"
#include "core/effects/effect_makers.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

namespace {

// One tween of a named cube field: it runs from `from` to `from` + `change` and starts `delay`
// frames after the cube is made.
struct CubeTween {
  const char* field;
  double from, change;
  int frames, delay;
  ANIM_EASE ease;
};
// The second row of each scale starts at 120 after a delay of 30, just where and when the first
// ends, and finishes at 110. Change such a pair together or the size will jump. The tilt goes from
// 70 to 30 over the same 60 frames.
constexpr CubeTween kCubeTweens[] = {
    {"scalex", 0, 120, 30, 0, ANIM_EASE::OUT},       {"scaley", 0, 120, 30, 0, ANIM_EASE::OUT},
    {"scalez", 0, 120, 30, 0, ANIM_EASE::OUT},       {"scalex", 120, -10, 30, 30, ANIM_EASE::IN_OUT},
    {"scaley", 120, -10, 30, 30, ANIM_EASE::IN_OUT}, {"scalez", 120, -10, 30, 30, ANIM_EASE::IN_OUT},
    {"anglex", 70, -40, 60, 0, ANIM_EASE::IN_OUT},
};

}  // namespace

void battle_turn_test7::prepare() { set_turn(square_turn(-1, 64)); }

// Keeps the id of each effect for finish(), since effects left running would pile up when the next
// FIGHT shows this test again.
void battle_turn_test8::prepare() {
  Game& game = game_of(*this);
  set_turn(square_turn(-1, 64));
  a = id_of(RGB_Make(game, 5, false));
  b = id_of(Screens_Make(game, 10, 10, 1));
  c = id_of(create_by_name(game, "obj_effect_gray", 0));
  d = id_of(create_by_name(game, "obj_effect_glitch", 0));
  e = id_of(create_by_name(game, "obj_effect_kaleidoscope", 0));
}

void battle_turn_test8::finish() { clean_up({.remove = {a, b, c, d, e}}); }

rt::FieldRef battle_turn_test8::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"a", &a}, {"b", &b}, {"c", &c}, {"d", &d}, {"e", &e}});
  return std::holds_alternative<std::monostate>(own) ? test_turn::member_field(name) : own;
}

void battle_turn_test10::prepare() { set_turn(square_turn(-1, 64)); }

// The cube grows in, settles a little smaller and tips over while it turns on all three axes;
// it stays after the turn.
void battle_turn_test10::prepared() {
  Game& game = game_of(*this);
  const BoardFrame board = board_frame(game);
  rt::Instance* cube = create_by_name_at(game, "obj_bone_cube", board.x, board.y);
  // Without a cube there is nothing to set or tween, and the turn goes on with an empty board.
  if (!cube) return;
  // anglex is not set here because its row in kCubeTweens starts it at 70.
  for (auto [field, value] : {std::pair{"angley", 40.0}, {"anglez", 60.0}, {"angxs", 0.5}, {"angys", 0.5}, {"angzs", 0.5}})
    cube->set_field(field, value);
  // All the tweens are queued at once; their delays alone put them in order.
  for (const CubeTween& t : kCubeTweens)
    Anim_Create(game, cube->id(), t.field, ANIM_TWEEN::SINE, t.ease, t.from, t.change, t.frames, t.delay);
}

}  // namespace hw
