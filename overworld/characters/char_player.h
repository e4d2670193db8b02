#pragma once
// The player's character: walks and runs by the direction inputs, talks to the character in
// front on confirm, opens the menu and the quit dialog, and lands at the warp's landmark at room
// start. Seven movement locks, one per holder, must all be open for any of that.
#include <optional>
#include <string>

#include "overworld/characters/character.h"
#include "runtime/collision/geometry.h"

namespace hw {

class Game;

inline constexpr const char* kPlayerSpriteUp = "spr_char_ardo_up";
inline constexpr const char* kPlayerSpriteDown = "spr_char_ardo_down";
inline constexpr const char* kPlayerSpriteSide = "spr_char_ardo_side";
inline constexpr const char* kPlayerMask = "spr_char_ardo_mask";
inline constexpr double kRunningSpeed = 4;

class char_player : public character {
 public:
  bool moveable = true;
  bool _moveable_dialog = true;
  bool _moveable_menu = true;
  bool _moveable_save = true;
  bool _moveable_box = true;
  bool _moveable_warp = true;
  bool _moveable_encounter = true;
  bool can_move = true;
  std::string flavor = "None";

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override;
  void on_timer(int n) override;
  void on_room_start() override;

  bool locks_open() const;
  // The room area in front of the player in its facing, from its current sprite's size.
  rt::geom::Box talk_rectangle() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void take_direction_inputs(Game& game);
  void talk_to_facing_character(Game& game);
  void open_menus(Game& game);
  void reset_speeds(Game& game);
  void reopen_after_shop(Game& game);

  std::optional<rt::geom::Box> shown_talk_rectangle_;  // outlined in debug mode in this frame
};

// The room's player character, or null.
char_player* find_char_player(Game& game);

}  // namespace hw
