/*
 * Drives the strip through its timers: each repeating one starts itself again as it fires, so an
 * effect once started keeps running. The pulse swings around `tempscale`, which is taken from the
 * creator's scale after one frame or held at the fixed base. The bones are instances of their own
 * that take their look and depth from here.
 */
#include "battle/battle_bg.h"

#include <cmath>

#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

enum Timer { kBones = 0, kFixedBase = 1, kPulse = 2, kTakeBase = 3 };
constexpr double kFixedPulseBase = 1.5;
constexpr int kBoneInterval = 2;

double room_width(Game& game) {
  const rt::RoomDef* room = game.room_def(game.room());
  return room ? room->width : rt::kGameWidth;
}

}  // namespace

void battle_bg::on_create() {
  depth = kBattleBgDepth;
  sprite_index = runtime().sprites().find("spr_battle_bg");
  siner = 0;
  image_xscale = room_width(game_of(*this));  // a one-pixel-wide picture spans the room
  tempscale = image_yscale;
  timer[kTakeBase] = 1;
}

void battle_bg::on_timer(int n) {
  switch (n) {
    case kTakeBase:  // the creator has set the scale by now
      tempscale = image_yscale;
      return;
    case kPulse:
      siner += 1;
      // A base of 3 swings between 2.75 and 3.25, and a full swing takes about 251 frames (2 * pi
      // * 40).
      image_yscale = tempscale - std::sin(siner / 40) / 4;
      timer[kPulse] = 1;
      return;
    case kFixedBase:
      tempscale = kFixedPulseBase;
      // Set again every frame, so another value written to the base does not last.
      timer[kFixedBase] = 1;
      return;
    case kBones:
      drop_bone();
      timer[kBones] = kBoneInterval;
      return;
    default:
      return;
  }
}

// A falling particle of the season effect, dressed as a bone, while that effect is registered.
void battle_bg::drop_bone() {
  Game& game = game_of(*this);
  rt::Instance* bone = create_by_name_at(game, "obj_season_effect", game.random().real(room_width(game) + 100), 0);
  if (!bone) return;
  bone->sprite_index = game.sprites().find("spr_battle_bg_bone");
  bone->image_index = 0;
  if (bone_blend >= 0) bone->image_blend = static_cast<int>(bone_blend);
  bone->depth = depth;
}

rt::FieldRef battle_bg::member_field(std::string_view name) {
  rt::FieldRef own =
      rt::find_member(name, {{"siner", &siner}, {"tempscale", &tempscale}, {"bone_blend", &bone_blend}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
