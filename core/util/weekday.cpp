/*
 * Turns a day number into an index for two parallel name tables and lets pick_text choose between
 * them.
 */
#include "core/util/weekday.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "core/util/language.h"

namespace hw {

namespace {
// Sunday comes first to match weekday 0; both tables must keep the same order.
const std::array<std::string, 7> kEnglish{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kChinese{"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
}  // namespace

std::string GetWeekday(const Game& game, std::optional<double> weekday) {
  double day = weekday.value_or(game.platform().local_date().weekday);
  // Checked before the cast to an index; 2.5 lies in range but fails the floor test.
  if (!(day >= 0 && day <= 6) || day != std::floor(day)) return "ERROR";  // NaN too
  auto index = static_cast<std::size_t>(day);
  return pick_text(game, kEnglish[index], kChinese[index]);
}

}  // namespace hw
