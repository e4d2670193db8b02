// The turn's timeline by frame of `timer`, counted from the turn's creation.
#include "battle/board/board_operations.h"
#include "battle/soul/blue_soul_control.h"
#include "battle/soul_calls.h"
#include "battle/battle_bg.h"
#include "battle/board/battle_board.h"
#include "battle/board_link.h"
#include "bullets/bone_makers.h"
#include "bullets/bone_walls.h"
#include "core/anim/anim.h"
#include "core/effects/effect_makers.h"
#include "core/effects/frame_effects.h"
#include "core/view/camera.h"
#include "fights/brom_core/aim_notation.h"
#include "fights/common/turn_helpers.h"
#include "fights/vosk_zhel/enemy.h"
#include "fights/vosk_zhel/turn0.h"
#include "fights/vosk_zhel/velk_body_hand.h"
#include "fights/vosk_zhel/vosk_zhel_generators.h"
#include "fights/vosk_zhel/vosk_zhel_look.h"

namespace hw {

namespace {

constexpr double kCentre = 320;
constexpr double kGateShift = 50;
constexpr int kGateFrames = 20;
constexpr double kFloorWider = 32;

void knife(Game& game, double x, double y, double angle, std::optional<double> warning = {}) {
  Battle_MakeKnife_ZHEL(game, x, y, game.classes().find("battle_bullet_warning_knife"), angle, 0, 5, warning);
}

// A still bone of the gate, made `shift` px off its edge and tweened back onto it.
rt::InstanceId gate_bone(Game& game, double x, bool bottom) {
  rt::Instance* bone = bottom ? Battle_MakeBoneBottom(game, x, 40, 0, 0, 0, 0, true)
                              : Battle_MakeBoneTop(game, x, 40, 0, 0, 0, 0, true);
  if (!bone) return rt::kNoone;
  const double shift = bottom ? kGateShift : -kGateShift;
  bone->y += shift;
  Anim_Create(game, bone->id(), "y", ANIM_TWEEN::SINE, ANIM_EASE::OUT, bone->y, -shift, kGateFrames);
  return bone->id();
}

void move_gate_bone(Game& game, rt::InstanceId id, double change) {
  if (rt::Instance* bone = game.find(id))
    Anim_Create(game, id, "y", ANIM_TWEEN::SINE, ANIM_EASE::OUT, bone->y, change, kGateFrames);
}

}  // namespace

void battle_vosk_zhel_p1_turn0::reveal() {
  Game& g = game();
  part_the_figures();
  Camera_Shake(g, 8, 8, 2, 2);
  a = Glitch_Make(g, -20, 20)->id();
  b = RGB_Make(g, 10, true)->id();
  if (battle_enemy_vosk_zhel_p1* foe = enemy()) {
    foe->_face = 4;
    foe->velk_face = 6;
  }
  battle_bg* strip = make_red_strip(g, 0);
  bg = strip->id();
  Anim_Create(g, bg, "image_yscale", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, -1.5, 60, 2);
  // A strip takes its pulse's base from its height one frame after it is made, here 0: the base
  // is set to the grown height again before the pulse starts, or the strip would shrink to a line.
  Anim_Create(g, bg, "tempscale", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, -1.5, 0, 1, 60);
  strip->timer[2] = 63;
}

void battle_vosk_zhel_p1_turn0::part_the_figures() {
  Game& g = game();
  battle_enemy_vosk_zhel_p1* foe = enemy();
  if (!foe) return;
  const int id = foe->id();
  Anim_Create(g, id, "x", ANIM_TWEEN::SINE, ANIM_EASE::OUT, foe->x, 60, 30);
  Anim_Create(g, id, "velkx", ANIM_TWEEN::SINE, ANIM_EASE::OUT, foe->velkx, -60, 30);
  Anim_Create(g, id, "velkalpha", ANIM_TWEEN::SINE, ANIM_EASE::OUT, 0, 1, 30);
}

// A bottom wall that stays, for the box the board is growing to, 32 px wider on each side than
// it stands now. The wall reads the board as it stands at the call, so the board is widened for
// the call alone; its tween towards that width writes it again later in the frame.
void battle_vosk_zhel_p1_turn0::build_floor() {
  auto* board = dynamic_cast<battle_board*>(board_of(game()));
  if (!board) return;
  const double left = board->left, right = board->right;
  board->left += kFloorWider;
  board->right += kFloorWider;
  Battle_MakeBoneWallBottom(game(), 20, 40, -1);
  board->left = left;
  board->right = right;
}

void battle_vosk_zhel_p1_turn0::raise_gate_bones() {
  b1 = gate_bone(game(), 368, true);
  b2 = gate_bone(game(), 272, true);
  b3 = gate_bone(game(), 368, false);
  b4 = gate_bone(game(), 272, false);
}

std::vector<TimelineRow> battle_vosk_zhel_p1_turn0::rows() {
  auto faces = [this](double skeleton, double wielder) {
    if (battle_enemy_vosk_zhel_p1* foe = enemy()) {
      foe->_face = skeleton;
      foe->velk_face = wielder;
    }
  };
  return {
      at(500, [this] { reveal(); }),
      at(530,
         [this] {
           destroy_instance(game(), a);
           if (auto* split = dynamic_cast<obj_effect_rgb*>(game().find(b))) split->range = 1;
         }),
      at(650, [faces] { faces(1, 1); }),
      at(770, [faces] { faces(3, 6); }),
      at(1000, [faces] { faces(0, 0); }),
      at(1040,
         [this] {
           knife(game(), kCentre, kCentre, 45, 30);
           knife(game(), kCentre, kCentre, -45, 30);
         }),
      at(1060,
         [this] {
           BlueSoulControl_VOSKxZHEL(game(), 270);
           fire(game(), {.from = {320, 0}, .to = {320, 240}, .xscale = 2});
           fire(game(), {.from = {320, 480}, .to = {320, 400}, .angle_from = 180, .angle_to = 180, .xscale = 2});
           Battle_SetBoardSize(game(), 64.0, 64.0, 96.0, 96.0, 25);
           build_floor();
         }),
      at(1080, [this] { raise_gate_bones(); }),
      at(1100,
         [this] {
           Battle_MakeBoneWallLeft(game(), 20, 40, 5);
           BlueSoulControl_VOSKxZHEL(game(), 180);
           for (double y : {280.0, 360.0})
             fire(game(), {.from = {480, y}, .to = {440, y}, .angle_from = -90, .angle_to = -90});
         }),
      at(1180,
         [this] {
           for (rt::InstanceId bone : {b1, b2}) move_gate_bone(game(), bone, kGateShift);
           for (rt::InstanceId bone : {b3, b4}) move_gate_bone(game(), bone, -kGateShift);
           red_soul(game());
           generators.start(kLeftBones);
           generators.start(kKnivesAtSoul, 30);
         }),
      at(1220,
         [this] {
           for (rt::InstanceId bone : {b1, b2, b3, b4}) destroy_instance(game(), bone);
           // The left wall closes in past the centre: the box ends 80 px wide, from x 336 to 416.
           Battle_SetBoardSize(game(), 64.0, 64.0, -16.0, 96.0, 240);
         }),
      at(1460, [this] { generators.stop(kLeftBones); }),
      at(1480,
         [this] {
           generators.stop(kKnivesAtSoul);
           for (double x : {351.0, 401.0}) fire(game(), {.from = {x, 0}, .to = {x, 240}});
         }),
      at(1520,
         [this] {
           knife(game(), 376, 288, 90);
           knife(game(), 376, 352, 90);
           for (double x : {371.0, 381.0}) fire(game(), {.from = {x, 0}, .to = {x, 240}});
         }),
      at(1600,
         [this] {
           Battle_MakeBoneWallRight(game(), 30, 30, -1);
           Battle_SetBoardSize(game(), 64.0, 64.0, 64.0, 64.0, 300);
         }),
      at(1660,
         [this] {
           generators.start(kBlasterPairs);
           generators.start(kPelletPairs, 30);
         }),
      at(1900,
         [this] {
           generators.stop(kBlasterPairs);
           generators.stop(kPelletPairs);
         }),
  };
}

}  // namespace hw
