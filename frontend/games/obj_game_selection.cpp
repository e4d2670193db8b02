/*
 * Runs a carousel of game entries and turns the chosen one into a room change or an encounter.
 * Creation builds the surrounding pieces and the first card; after that move and change_phase
 * alter the choice, and the step handler copies the entry's enabled state and phase limit into
 * fields. Leaving goes in two stages: begin_launch sets starting, fades screen and music and sets
 * timer 0, and launch runs when that timer fires. Timer 1 ends a card slide. Cards are held by
 * instance id and looked up at each use, since a slid-out card gets destroyed.
 */
#include "frontend/games/obj_game_selection.h"

#include "battle/encounter/encounter_start.h"
#include "core/anim/anim.h"
#include "core/effects/effect_space.h"
#include "core/flags/flag_constants.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "frontend/games/game_entries.h"
#include "frontend/games/game_selection_pieces.h"
#include "text/rich_text.h"

#include <iostream>

namespace hw {
namespace {

constexpr double kCardX = 320, kCardY = 200, kCardLeft = 40, kCardRight = 600;
constexpr int kSlideFrames = 15, kSlideEndFrames = 16;
constexpr double kLobbyFacing = 270;

// Slides CARD from FROM_X to TO_X while its alpha and scales go from FROM to 1 - FROM.
void slide(Game& game, rt::Instance& card, double from_x, double to_x, double from) {
  // Animations left from an earlier slide would go on writing the same fields, so they are removed
  // first.
  Anim_Destroy(game, card.id());
  card.x = from_x;
  // The value before the duration is a change, not an end: from 1 gives 1 - 2 = -1 and ends at 0,
  // from 0 gives +1 and ends at 1.
  for (const char* field : {"image_alpha", "image_xscale", "image_yscale"})
    Anim_Create(game, card.id(), field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, 1 - 2 * from, kSlideFrames);
  Anim_Create(game, card.id(), "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from_x, to_x - from_x, kSlideFrames);
}

}  // namespace

rt::SoundId game_selection_music(const Game& game) {
  return static_cast<rt::SoundId>(game.global.get_number("_bgm_bromdate", -1));
}

Game& obj_game_selection::game() const { return game_of(*this); }

void obj_game_selection::on_create() {
  Game& g = game();
  depth = kGameSelectionDepth;
  if (!g.platform().is_phone()) g.create_depth<obj_effect_space>(0, 0, kGameSelectionDepth + 1);
  warp_pointer();
  g.create_depth<obj_game_selection_scrollbar>(320, 45, depth);
  g.create_depth<obj_game_selection_arrow_left>(160, 200, depth);
  g.create_depth<obj_game_selection_arrow_right>(480, 200, depth);
  g.create_depth<obj_game_selection_arrow_up>(360, 417, depth);
  g.create_depth<obj_game_selection_arrow_down>(360, 448, depth);
  g.create_depth<obj_game_selection_quit>(0, 0, depth);
  gameobj = g.create_depth<obj_game>(kCardX, kCardY, depth)->id();
  // begin_launch fades this stream's gain to 0, so it is raised again here for a return to the
  // screen.
  if (const rt::SoundId music = game_selection_music(g); music >= 0) g.audio().set_sound_gain(music, 1);
}

// The pointer keeps its place on the screen: the window point that now shows its room position,
// through the window's scale and border. A platform that refuses to move it changes nothing.
void obj_game_selection::warp_pointer() {
  rt::Input& input = game().input();
  const rt::Point window = input.room_to_window(input.mouse_room());
  if (game().platform().warp_mouse(window.x, window.y)) input.mouse_move(window.x, window.y);
}

void obj_game_selection::on_step() {
  Game& g = game();
  if (const rt::SoundId music = game_selection_music(g); music >= 0 && !g.audio().is_sound_playing(music))
    g.audio().play(music, 0, true);
  g.renderer().window_set_caption(IsChs(g) ? "HarrowickEngine - 游戏选择" : "HarrowickEngine - Games Selection");
  // The fade takes 30 frames and the launch comes at 40, which leaves about 10 frames of full
  // black. Checking starting keeps a second Cancel from beginning the launch again.
  if (Input_IsPressed(g, INPUT::CANCEL) && !starting) begin_launch(true, 30, 500, 40);
  const GameSelectionInfo info = GameSelectionGetInfo(g);
  enabled = info.enabled;
  phases = info.phases;
}

void obj_game_selection::begin_launch(bool quitting, int fade_frames, double music_ms, int launch_frames) {
  Game& g = game();
  starting = true;
  quit = quitting;
  if (fader* veil = g.first<fader>()) veil->color = 0;
  Fader_Fade(g, 0, 1, fade_frames);
  if (const rt::SoundId music = game_selection_music(g); music >= 0) g.audio().set_sound_gain(music, 0, music_ms);
  timer[0] = launch_frames;
}

// Stepping +1 from entry 2 makes 3 the choice: the old card slides from 320 to 40 and becomes
// gameobj_previous, while a new one grows in from 600 to 320. Stepping past either end plays a
// sound and changes nothing.
void obj_game_selection::move(int step) {
  // Refused silently while launching, before the ends sound.
  if (starting) return;
  const int next = choice + step;
  Game& g = game();
  if (next < choice_min || next > choice_max) {
    play_sound(g, "snd_hurt");
    return;
  }
  // Phases belong to an entry, so an index kept from the old one could exceed the new entry's
  // limit.
  phase = 0;
  choice = next;
  play_sound(g, "snd_menu_confirm");
  changing = true;
  if (rt::Instance* current = g.find(gameobj)) {
    (step < 0 ? gameobj_next : gameobj_previous) = gameobj;
    slide(g, *current, kCardX, step < 0 ? kCardRight : kCardLeft, 1);
  }
  rt::Instance* card = g.create_depth<obj_game>(step < 0 ? kCardLeft : kCardRight, kCardY, depth);
  card->image_alpha = card->image_xscale = card->image_yscale = 0;
  slide(g, *card, card->x, kCardX, 0);
  gameobj = card->id();
  // One frame beyond the 15-frame slide, so that the new card has reached alpha 1 when the timer
  // culls by alpha. A move made mid-slide sets the timer afresh and puts the cleanup off.
  timer[1] = kSlideEndFrames;
}

// phases is the highest index, not a count: with phases at 2, phase runs over 0, 1 and 2.
void obj_game_selection::change_phase(int step) {
  if (starting) return;
  const int next = phase + step;
  if (next < 0 || next > phases) return static_cast<void>(play_sound(game(), "snd_hurt"));
  phase = next;
  play_sound(game(), "snd_menu_confirm");
}

void obj_game_selection::on_timer(int n) {
  Game& g = game();
  if (n == 1) {
    // The outgoing card has ended at alpha 0 and goes; the current one is at 1 and stays.
    g.each<obj_game>([&](obj_game& card) {
      if (card.image_alpha < 1) g.destroy(card);
    });
    changing = false;
  }
  if (n == 0) launch();
}

void obj_game_selection::launch() {
  Game& g = game();
  if (fader* veil = g.first<fader>()) veil->alpha = 0;
  g.audio().stop_all();
  if (quit) {
    Flag_Set(g, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_LANDMARK, 0.0);
    Flag_Set(g, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_DIR, kLobbyFacing);
    g.room_goto(g.room_find("room_lobby"));
    return;
  }
  const GameEntry* entry = game_entry(choice);
  if (!entry) return;
  if (entry->start == GameStart::Encounter) {
    if (!Encounter_Start(g, entry->encounter)) std::cerr << "games: no encounter " << entry->encounter << "\n";
  } else if (entry->start == GameStart::Room) {
    const rt::RoomId room = g.room_find(entry->room);
    if (room >= 0) g.room_goto(room);
    else std::cerr << "games: no room " << entry->room << "\n";
  }
}

void obj_game_selection::on_post_draw() {
  draw_pictures();
  draw_title();
}

void obj_game_selection::draw_title() {
  if (changing) return;
  Game& g = game();
  const GameSelectionInfo info = GameSelectionGetInfo(g);
  const RichTextSize size = measure_rich_text(g, "font_dialog", info.title);
  draw_rich_text(g, "font_dialog", 320 - size.width / 2, 360 - size.height / 2, info.title);
  if (phases <= 0) return;
  const std::string& title = info.phase_titles[static_cast<std::size_t>(phase)];
  const RichTextSize phase_size = measure_rich_text(g, "font_dialog", title);
  // Ends the phase title at x 320, left of the phase arrows at 360, and centres it on 432.5,
  // halfway between their heights of 417 and 448.
  draw_rich_text(g, "font_dialog", 320 - phase_size.width, 432.5 - phase_size.height / 2, title);
}

void obj_game_selection::draw_pictures() {
  Game& g = game();
  // The cast relies on this class assigning gameobj only from obj_game cards it has just created.
  const obj_game* current = static_cast<const obj_game*>(g.find(gameobj));
  const double frame = current && current->selected ? 1 : 0;
  const std::pair<int, rt::InstanceId> shown[] = {
      {choice - 1, gameobj_previous}, {choice, gameobj}, {choice + 1, gameobj_next}};
  for (const auto& [entry, card_id] : shown) {
    const rt::Instance* card = g.find(card_id);
    const GameSelectionInfo info = GameSelectionGetInfo(g, entry);
    // A neighbour whose card was destroyed or never made is skipped, as is an entry without a
    // picture.
    if (!card || info.picture < 0) continue;
    g.renderer().draw_sprite_ext(info.picture, frame, card->x, card->y, info.picture_scale * card->image_xscale,
                                 info.picture_scale * card->image_yscale, 0, rt::c_white, card->image_alpha);
  }
}

// A name that is not in the table comes back as monostate and falls through to the base instance's
// fields.
rt::FieldRef obj_game_selection::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(
      name, {{"choice", &choice}, {"choice_min", &choice_min}, {"choice_max", &choice_max}, {"choice_mg", &choice_mg},
             {"phase", &phase}, {"phases", &phases}, {"quit", &quit}, {"enabled", &enabled},
             {"changing", &changing}, {"starting", &starting}, {"gameobj", &gameobj},
             {"gameobj_previous", &gameobj_previous}, {"gameobj_next", &gameobj_next}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
