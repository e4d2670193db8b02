#pragma once
// Where the HUD's bars and texts go, from the player's numbers: 1.25 px per HP point, or a bar of
// a fixed number of HP units when it is locked. Widths are 0 where a maximum is 0.
namespace hw {

inline constexpr double kHudBarStart = 245;  // from the HUD's x
inline constexpr double kHudPixelsPerHp = 1.25;

struct HudNumbers {
  double hp = 0, hp_max = 0, kr = 0;
  double hp_bar_lock = -1;  // -1: as long as HP max
  double shieldval = 0;
};

struct HudLayout {
  double back = 0, hp = 0, kr = 0;  // widths; the KR part starts where HP ends
  double text_x = 0;                // from the bars' left end
  double shield_back = 0, shield = 0;
};

HudLayout hud_layout(const HudNumbers& n);

}  // namespace hw
