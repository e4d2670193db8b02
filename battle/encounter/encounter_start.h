#pragma once
// The way into a battle. With the intro (and a player character to play it on) an
// `encounter_anim` runs first and calls back here without it; without, the room music pauses
// when the encounter asks, the id and the room to return to go into the temporary flags, that
// room is kept alive for one visit, and the game enters room_battle at the end of the frame.
namespace hw {

class Game;

// False, changing nothing, when the table has no entry for the id.
bool Encounter_Start(Game& game, double id, bool anim = true, bool exclam = true);

// Pauses the room music (music slot 0) when the encounter asks for it.
void pause_room_music_for(Game& game, double id);

}  // namespace hw
