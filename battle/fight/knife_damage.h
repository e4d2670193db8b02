#pragma once
// The damage of a knife strike: ATK - DEF plus a roll in [0, 2), doubled-and-more near the
// centre, falling off to nothing at the aim's half-width, rounded, never below 0.
namespace hw {

// Half the width of the aim's background: where the falloff reaches 0.
inline constexpr double kKnifeFalloffWidth = 273;
inline constexpr double kKnifeCentreReach = 12;

double knife_damage(double atk, double def, double distance, double roll);

}  // namespace hw
