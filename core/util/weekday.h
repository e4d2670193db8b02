#pragma once
#include <optional>
#include <string>

namespace hw {

class Game;

// The name of weekday 0..6 (0 = Sunday; today's when none is given) in the current language,
// "ERROR" for any other number.
std::string GetWeekday(const Game& game, std::optional<double> weekday = std::nullopt);

}  // namespace hw
