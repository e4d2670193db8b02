#pragma once
// The two hidden modes switched by key chords: speed change (T+A held, S pressed) and
// invulnerability (J+O+L held, T pressed).
namespace hw {

class world;

inline constexpr double kNormalFrameRate = 60;

void chord_speed_change(world& w);
void chord_invulnerability(world& w);
// While invulnerable: no debug, no no-death mode, full HP and no karma.
void apply_invulnerability(world& w);
// While changing speed: Left Alt held lowers the frame rate by 1 a frame, Right Alt raises it.
void speed_change_keys(world& w);

}  // namespace hw
