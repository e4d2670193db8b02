/*
 * Holds the sound file tables as compile-time constants, so they need no set-up before use. Music
 * entries are whole file names, while effect entries are bare asset names that serve both as the
 * lookup key and as the stem of the path. Renaming an effect therefore means changing its file and
 * every place that plays it by name.
 */
#pragma once
// The game's sound files: the music streams in the order the game opens them, from Music/, and
// the sound effects, loaded by name from Sound/<name>.ogg. The build's sound generator writes
// exactly these files.
#include <array>
#include <string_view>

namespace hw {

inline constexpr std::string_view kMusicFolder = "Music/";
// Keeps its closing slash because paths are joined as plain text: "snd_ding" becomes
// "Sound/snd_ding.ogg".
inline constexpr std::string_view kSoundFolder = "Sound/";

// Entries carry their extension, unlike the effect names below. The order matters, so a new track
// should not be slipped in between others.
inline constexpr std::array<std::string_view, 20> kMusicFiles = {
    "bgm_bird.ogg",        "bgm_gameover.ogg",    "bgm_heartbeat.ogg",   "bgm_menu_spring_autumn.ogg",
    "bgm_menu_summer.ogg", "bgm_menu_winter.ogg", "bgm_jestwave.ogg",    "bgm_bromdate.ogg",
    "bgm_shop.ogg",        "bgm_glimmerhold.ogg", "bgm_thinking.ogg",    "loop_rain.ogg",
    "bgm_tollan.ogg",      "bgm_dorrit.ogg",      "bgm_nimbra.ogg",      "bgm_vosk_zhel.ogg",
    "bgm_kv_p2_intro.ogg", "bgm_kv_p2_main.ogg",  "bgm_brom_core.ogg",   "bgm_draxel.ogg",
};

// The count must match the entries: a larger one would leave empty names at the end, which
// register_sound_assets would register too.
inline constexpr std::array<std::string_view, 56> kSoundNames = {
    "snd_bone_out",        "snd_break_0",      "snd_break_1",       "snd_buy_item",
    "snd_cut",             "snd_damage",       "snd_ding",          "snd_encounter_soul_move",
    "snd_exclamation",     "snd_flee",         "snd_gun_prepare",  "snd_gun_shoot",     "snd_hurt",          "snd_impact",
    "snd_item_equip",      "snd_item_heal",    "snd_item_swallow",  "snd_kvknife_spawn",
    "snd_kvknife_warning", "snd_level_up",     "snd_logo",          "snd_menu_cancel",
    "snd_menu_confirm",    "snd_menu_switch",  "snd_niao",          "snd_noise",
    "snd_phone_call",      "snd_save",         "snd_science_zq_shoot", "snd_shock",
    "snd_shoot",           "snd_slice",        "snd_vaporize",      "snd_water",
    "snd_zq_charge",       "snd_zq_release",   "snd_zq_release2",
    "snd_voice_default",
    "snd_voice_typer",
    "snd_voice_brom",
    "snd_voice_drummel",
    "snd_voice_hessa",
    "snd_voice_korvath",
    "snd_voice_marlo",
    "snd_voice_quorra",
    "snd_voice_teomar",
    "snd_voice_teomar_pellwyn",
    "snd_voice_thistra",
    "snd_voice_velk",
    "snd_voice_wendal_0",
    "snd_voice_wendal_1",
    "snd_voice_wendal_2",
    "snd_voice_wendal_3",
    "snd_voice_wendal_4",
    "snd_voice_wendal_5",
    "snd_voice_wendal_6",
};

}  // namespace hw
