/*
 * Turns the local month into a season and takes the menu music and the phrase from that season's
 * table entry. The date is read again on each call and nothing is remembered between calls. The
 * particles do not depend on the table.
 */
#include "frontend/settings/season_dressing.h"

#include <array>

#include "core/effects/season_effect.h"
#include "core/game.h"
#include "core/util/language.h"

namespace hw {
namespace {

struct Season {
  // Names the global number that holds the sound id; it is not a sound itself.
  const char* stream;
  std::string english, chinese;
};

// By the season's picture frame: spring, summer, autumn, winter.
const std::array<Season, 4>& seasons() {
  // Static, so references into the table stay valid after the call.
  static const std::array<Season, 4> kSeasons = {{
      {"_bgm_menu_spring_autumn", "spring time&back to school.", "春天来了&该上学了"},
      {"_bgm_menu_summer", "try to withstand&the sun's&life-giving rays.", "我想像那&太阳一样&散发光芒"},
      {"_bgm_menu_spring_autumn", "sweep a leaf,&sweep away a troubles.", "扫走一片树叶&扫走一片烦恼"},
      {"_bgm_menu_winter", "cold outside&but stay warm&inside of you.", "外面虽冷&但你内心&仍存温暖"},
  }};
  return kSeasons;
}

const Season& this_season(const Game& game) {
  // The index is not checked: season_frame has to give 0 to 3.
  return seasons()[static_cast<std::size_t>(season_frame(game.platform().local_date().month))];
}

}  // namespace

void start_season_music(Game& game) {
  const double stream = game.global.get_number(this_season(game).stream, -1);
  // -1 is the fallback passed above; without a sound id the screen goes on in silence.
  if (stream < 0) return;
  const auto id = static_cast<rt::SoundId>(stream);
  if (!game.audio().is_sound_playing(id)) game.audio().play(id, rt::kMusicPriority, true);
}

obj_season_effect& make_season_particle(Game& game) {
  const rt::RoomDef* room = game.room_def(game.room());
  // Without a room definition the game's width stands in.
  const double width = room ? room->width : rt::kGameWidth;
  const double x = game.random().real_range(0, width + 10);
  auto* particle = game.create<obj_season_effect>(x, 0);
  particle->image_xscale = particle->image_yscale = 1;
  particle->timer[0] = -1;
  particle->timer[1] = 1;
  return *particle;
}

const std::string& season_phrase(const Game& game) {
  const Season& s = this_season(game);
  return pick_text(game, s.english, s.chinese);
}

}  // namespace hw
