// Portraits and overworld characters: the typer's own portrait, its face and character links, and
// characters that turn or walk.
#include <string>

#include "core/game.h"
#include "text/command_args.h"
#include "text/face.h"
#include "text/game_commands.h"
#include "text/typer_services.h"
#include "text/linked_instances.h"
#include "text/text_typer.h"

namespace hw {

namespace {

// The room a portrait takes left of the text, and where it stands in it, in unscaled pixels.
constexpr double kPortraitRoom = 58;
constexpr double kPortraitX = -35;
constexpr double kPortraitY = 25;

// The value of `_face_linked` and `_char_linked` while no link is set.
constexpr int kNoLink = -1;

// Moves the typer and the glyphs typed so far.
void shift_text(text_typer& typer, double dx) {
  typer.x += dx;
  // Has to follow the change of x, as the glyphs are brought along to the typer's new place.
  typer.follow_movement();
}

// Gives the typer a portrait in place of the one it has. The text makes room just when there was
// no portrait, so changing faces does not push it further right. At scale 2 the first portrait
// moves it by 58 * 2 = 116.
void show_portrait(text_typer& typer, const TyperState& s, int portrait) {
  Game& game = game_of(typer);
  if (rt::Instance* own = game.find(typer._face)) {
    game.destroy(*own);
  } else {
    shift_text(typer, kPortraitRoom * s.look.scale_x);
  }
  // Cleared before the class is looked up: if that class is not registered, the function returns
  // and the typer must not keep the id of the destroyed portrait.
  typer._face = rt::kNoone;
  rt::ClassId cls = game.classes().find(kPortraitClasses[static_cast<std::size_t>(portrait)]);
  if (cls == rt::kNoone) return;
  // The position counts from the typer after its shift: at scale 1 a typer at x 100 moves to 158
  // and the portrait stands at 158 - 35 = 123. The cast requires each class in kPortraitClasses to
  // be a face.
  auto* made = static_cast<face*>(game.create_depth(cls, typer.x + kPortraitX * s.look.scale_x,
                                                    typer.y + kPortraitY * s.look.scale_y, s.depth));
  // The portrait takes gui and scale from the text's look at this moment; later look commands do
  // not reach it from here.
  made->gui = s.look.gui;
  made->image_xscale = s.look.scale_x;
  made->image_yscale = s.look.scale_y;
  typer._face = made->id();
}

void remove_portrait(text_typer& typer, const TyperState& s) {
  Game& game = game_of(typer);
  rt::Instance* own = game.find(typer._face);
  // Without a live portrait no room was left to give back, so a second removal must not move the
  // text left again.
  if (!own) return;
  game.destroy(*own);
  typer._face = rt::kNoone;
  shift_text(typer, -kPortraitRoom * s.look.scale_x);
}

// -1 removes the portrait and 0 up to the last index of kPortraitClasses shows one; the range
// check is what makes the indexing in show_portrait valid.
void run_face(CommandContext& ctx, CommandArgs args) {
  auto n = index_arg(args, 0, -1, static_cast<int>(kPortraitClasses.size()) - 1);
  if (!ctx.typer || !n) return;
  if (*n == -1) return remove_portrait(*ctx.typer, ctx.engine.state);
  show_portrait(*ctx.typer, ctx.engine.state, *n);
}

// Sets the emotion on the typer's own portrait and also on the faces linked by `face_link`; either
// may be absent.
void run_face_emotion(CommandContext& ctx, CommandArgs args) {
  auto emotion = number_arg(args, 0);
  if (!ctx.typer || !emotion) return;
  rt::Runtime& run = ctx.typer->runtime();
  if (rt::Instance* own = run.find(ctx.typer->_face)) own->set_field("emotion", *emotion);
  // Without this test, -1 would be searched for as if it were a face's id.
  if (ctx.typer->_face_linked != kNoLink)
    for_each_linked(run, "face", "face_id", ctx.typer->_face_linked,
                    [&](rt::Instance& portrait) { portrait.set_field("emotion", *emotion); });
}

// `{face_link n}` and `{char_link n}` set a link; their `_unlink` forms clear it.
void add_link_commands(Game& game, const std::string& base, double text_typer::*link) {
  // The member pointer selects the field, so the same two handlers serve faces and characters. The
  // base gives the names: "face" makes `face_link` and `face_unlink`.
  register_typer_command(game, base + "_link", [link](CommandContext& ctx, CommandArgs args) {
    if (auto n = number_arg(args, 0); n && ctx.typer) ctx.typer->*link = *n;
  });
  register_typer_command(game, base + "_unlink", [link](CommandContext& ctx, CommandArgs) {
    if (ctx.typer) ctx.typer->*link = kNoLink;
  });
}

// Compares exactly, so 45 and also 360 are refused.
bool is_facing(double degrees) { return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270; }

// The character is named by the id in the first argument, not by the typer's `_char_linked`.
void run_char_dir(CommandContext& ctx, CommandArgs args) {
  auto id = number_arg(args, 0);
  auto dir = number_arg(args, 1);
  if (!ctx.typer || !id || !dir) return;
  for_each_linked(ctx.typer->runtime(), "char", "char_id", *id, [&](rt::Instance& c) { c.set_field("dir", *dir); });
}

// Queues walking in one of the four facings only: the walk table has no other entries.
void run_char_move(CommandContext& ctx, CommandArgs args) {
  auto id = number_arg(args, 0);
  auto dir = number_arg(args, 1);
  auto frames = number_arg(args, 2);
  if (!ctx.typer || !id || !dir || !frames || !is_facing(*dir)) return;
  // The field name holds the direction as a whole number: 90 becomes "move[90]". is_facing() has
  // passed, so the cast loses nothing, while to_string on the double would write "90.000000".
  std::string field = "move[" + std::to_string(static_cast<int>(*dir)) + "]";
  for_each_linked(ctx.typer->runtime(), "char", "char_id", *id, [&](rt::Instance& c) { c.set_field(field, *frames); });
}

// Takes a number, unlike the on and off switches of the look: a truth value is ignored here.
void run_char_player_moveable(CommandContext& ctx, CommandArgs args) {
  auto on = number_arg(args, 0);
  if (!ctx.typer || !on) return;
  if (rt::Instance* player = first_by_name(game_of(*ctx.typer), "char_player")) player->set_field("moveable", *on);
}

}  // namespace

void add_portrait_commands(Game& game) {
  register_typer_command(game, "face", run_face);
  register_typer_command(game, "face_emotion", run_face_emotion);
  add_link_commands(game, "face", &text_typer::_face_linked);
  add_link_commands(game, "char", &text_typer::_char_linked);
  register_typer_command(game, "char_dir", run_char_dir);
  register_typer_command(game, "char_move", run_char_move);
  register_typer_command(game, "char_player_moveable", run_char_player_moveable);
}

}  // namespace hw
