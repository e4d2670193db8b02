// The turn's generators: tagged left bones, knives at the soul's column, and pairs of blasters and
// of pellets closing in on the soul from two directions at right angles.
#include "bullets/bone_makers.h"
#include "fights/brom_core/aim_notation.h"
#include "fights/vosk_zhel/turn0.h"
#include "fights/vosk_zhel/velk_body_hand.h"
#include "fights/vosk_zhel/vosk_zhel_generators.h"

namespace hw {

namespace {

constexpr double kKnifeRow = 320;
constexpr SoulAimedBlaster kBlaster{.far = 500, .near = 60, .pause = 30, .stay = 10, .move = 20};
constexpr SoulAimedPellet kPellet{.far = 500, .near = 120, .wait = 30, .move = 20, .speed = 12, .image_turn = 180};

void left_bone(Game& game) {
  if (rt::Instance* bone = Battle_MakeBoneLeft(game, 256, 25, 4, 0, 0, 0, true)) kLeftWallBone.mark(*bone);
}

void knife_at_soul_column(Game& game) {
  Battle_MakeKnife_ZHEL(game, soul_point(game).x, kKnifeRow, game.classes().find("battle_bullet_warning_knife"), 0, 0,
                        3, 20);
}

}  // namespace

void battle_vosk_zhel_p1_turn0::define_generators() {
  generators.define(kLeftBones, 3, [this] { left_bone(game()); });
  generators.define(kKnivesAtSoul, 40, [this] { knife_at_soul_column(game()); });
  generators.define(kBlasterPairs, 120, [this] {
    const double r = game().random().real_range(0, 360);
    fire_at_soul(game(), kBlaster, r);
    fire_at_soul(game(), kBlaster, r + 90);
  });
  generators.define(kPelletPairs, 90, [this] {
    const double r = game().random().real_range(0, 360);
    shoot_pellet_at_soul(game(), kPellet, r);
    shoot_pellet_at_soul(game(), kPellet, r + 90);
  });
}

}  // namespace hw
