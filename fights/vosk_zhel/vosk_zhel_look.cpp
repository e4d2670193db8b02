/*
 * Creates the strip and sets its tint and scales, but arms no timer itself, so the pulse waits
 * until timer 2 is armed.
 */
#include "fights/vosk_zhel/vosk_zhel_look.h"

#include "battle/battle_bg.h"
#include "core/game.h"

namespace hw {

namespace {
constexpr int kRed = 255;
constexpr double kStripHeight = -1.5;
}  // namespace

battle_bg* make_red_strip(Game& game, double yscale) {
  auto* strip = game.create_depth<battle_bg>(0, 480, kBattleBgDepth);
  strip->image_blend = kRed;
  strip->image_yscale = yscale;
  strip->tempscale = kStripHeight;
  return strip;
}

}  // namespace hw
