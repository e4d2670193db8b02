#include "core/util/weekday.h"

#include <array>
#include <cmath>
#include <ctime>

#include "core/util/language.h"

namespace hw {

namespace {
const std::array<std::string, 7> kEnglish{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kChinese{"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

int today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_wday;
}
}  // namespace

std::string GetWeekday(const Game& game, std::optional<double> weekday) {
  double day = weekday.value_or(today());
  if (!(day >= 0 && day <= 6) || day != std::floor(day)) return "ERROR";  // NaN too
  auto index = static_cast<std::size_t>(day);
  return pick_text(game, kEnglish[index], kChinese[index]);
}

}  // namespace hw
