/*
 * Enters the overworld's character and marker classes in the game's class registry, each with its
 * base class and the name it is known by.
 */
#include "core/game.h"
#include "overworld/characters/char_player.h"
#include "overworld/characters/char_sign.h"
#include "overworld/characters/markers.h"
#include "overworld/characters/register_characters.h"

namespace hw {

void register_characters(Game& game) {
  rt::ClassRegistry& c = game.classes();
  // Within this list a base stands before the classes derived from it.
  c.add<character, rt::Instance>("char");
  c.add<char_player, character>("char_player");
  c.add<char_sign, character>("char_sign");
  c.add<char_sign_chest, char_sign>("char_sign_chest");
  c.add<char_save, char_sign>("char_save");
  c.add<block_corner, block>("block_corner");
  c.add<hint_landmark, rt::Instance>("hint_landmark");
  c.add<char_pillar, rt::Instance>("char_pillar");
  c.add<exclamation, rt::Instance>("exclamation");
}

}  // namespace hw
