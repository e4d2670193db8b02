#pragma once
// One tile of a colour-tile floor, 20 px square with its origin at the top-left corner. While
// the player overlaps any tile it moves only tile by tile: each tile pulls the player onto its
// centre, applies its colour's effect on arrival and starts the steps, pushes and slides by
// tweens. The blend colour is the tile's kind; red tiles are walls.
#include "battle/block.h"

namespace hw {

class char_player;

namespace puzzle_colour {
inline constexpr int RED = 255;
inline constexpr int MAGENTA = 16711935;
inline constexpr int LIME = 65280;
inline constexpr int ORANGE = 4235519;
inline constexpr int YELLOW = 65535;
inline constexpr int PURPLE = 8388736;
inline constexpr int BLUE = 16711680;
}  // namespace puzzle_colour

inline constexpr double kPuzzleTileSize = 20;

class block_color_puzzle : public block {
 public:
  bool temp = false;       // this stay's arrival effect is done
  bool moveable = false;   // a step may start from this tile
  bool moveable1 = true;   // the last wall check found the way free
  bool moving = false;     // this tile is moving the player

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  bool centre_under(const char_player& player) const;
  void pull_in(char_player& player);
  void stand(char_player& player);
  void leave(char_player& player);
  void arrive(char_player& player);
  void take_step_inputs(char_player& player);
  // Sets `moveable1`: whether no enabled wall stands in the cell (dx, dy) away from this tile.
  bool wall_check(double dx, double dy);
  void water_shock_check();
  // A push (against the facing) or a slide (along it): refused, with the next step allowed as
  // after a plain arrival, when the target cell is walled.
  void carry(char_player& player, double along);
};

}  // namespace hw
