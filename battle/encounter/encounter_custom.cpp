// The game's own encounters. Enemy classes of fights that are not registered read as empty slots,
// so such an encounter is won at once rather than refused.
#include <string_view>

#include "battle/encounter/encounter_table.h"
#include "core/game.h"
#include "core/util/language.h"

namespace hw {

namespace {

struct EncounterRow {
  double id;
  std::string_view enemy;  // stands in slot 1; slots 0 and 2 stay empty
  const char* english;
  const char* chinese;
  std::string_view bgm;  // the music stream's global, "" for none (the fight brings its own)
  bool flee = true;
  bool pause_bgm = true;
  double soul_x = kEncounterSoulX, soul_y = kEncounterSoulY;
};

constexpr const char* kDraxelLine = "* 风暴在你面前聚集。";

constexpr EncounterRow kEncounters[] = {
    {.id = 0, .enemy = "battle_enemy", .english = "* test battle", .chinese = "* 测试战斗", .bgm = ""},
    {.id = 1,
     .enemy = "battle_enemy_tollan",
     .english = "* Now you have no way out.",
     .chinese = "* 现在你已无路可逃。",
     .bgm = "_bgm_tollan"},
    {.id = 2,
     .enemy = "battle_enemy_brom_core",
     .english = "",
     .chinese = "",
     .bgm = "",
     .flee = false,
     .pause_bgm = false,
     .soul_x = 320,
     .soul_y = 320},
    {.id = 3,
     .enemy = "battle_enemy_nimbra",
     .english = "* A familiar figure stands in&  front of you.",
     .chinese = "* 一个熟悉的身影站在你面前。",
     .bgm = "_bgm_nimbra"},
    {.id = 4, .enemy = "battle_enemy_ravu_vexa", .english = "", .chinese = "", .bgm = ""},
    {.id = 5, .enemy = "battle_enemy_vosk_zhel_p1", .english = "", .chinese = "", .bgm = ""},
    {.id = 6, .enemy = "battle_enemy_draxel", .english = kDraxelLine, .chinese = kDraxelLine, .bgm = "_bgm_draxel"},
};

rt::ClassId class_or_empty(const Game& game, std::string_view name) {
  const rt::ClassId cls = game.classes().find(name);
  return cls == rt::kNoone ? rt::kNone : cls;
}

rt::SoundId stream_or_none(Game& game, std::string_view global) {
  return global.empty() ? -1 : static_cast<rt::SoundId>(game.global.get_number(global, -1));
}

}  // namespace

void Encounter_Custom(Game& game) {
  for (const EncounterRow& row : kEncounters)
    Encounter_Set(game, row.id, rt::kNone, class_or_empty(game, row.enemy), rt::kNone,
                  pick_text(game, row.english, row.chinese), stream_or_none(game, row.bgm), row.flee, row.pause_bgm,
                  false, row.soul_x, row.soul_y);
}

}  // namespace hw
