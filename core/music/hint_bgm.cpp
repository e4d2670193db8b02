#include "core/music/hint_bgm.h"

#include "core/game.h"
#include "core/music/bgm.h"

namespace hw {

// The room's settings for the instance are written after its create event; it acts a frame later.
void hint_bgm::on_create() { timer[0] = 1; }

void hint_bgm::on_timer(int n) {
  if (n != 0) return;
  Game& game = game_of(*this);
  auto slot = static_cast<int>(bgm_slot);
  auto sound = static_cast<rt::SoundId>(bgm);
  if (!game.audio().sound_exists(sound)) return;
  if (BGM_IsPlaying(game, slot) && BGM_GetAudio(game, slot) == sound) return;
  BGM_Play(game, slot, sound);
  BGM_SetPitch(game, slot, pitch);
}

rt::FieldRef hint_bgm::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"bgm_slot", &bgm_slot}, {"bgm", &bgm}, {"pitch", &pitch}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
