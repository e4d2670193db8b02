/*
 * Builds the headless game behind the dialog and caption tests and steps it frame by frame. The
 * constructor installs the typers' services before the game starts: text is measured with fixed
 * glyph sizes, keys come from the logical inputs, and sounds and answers land in the rig's own
 * lists. A test then queues text, steps with forced inputs and reads back the recorded drawing.
 * The services capture the rig's address, so a rig must stay where it was built.
 */
#include "dialog/dialog_rig.h"

#include "core/input/logical_inputs.h"
#include "text/dialog_queue.h"
#include "text/typer_services.h"
#include "runtime/text/utf8.h"
#include "text/typer_fixture.h"

namespace test {

DialogRig::DialogRig() {
  game.classes().add<AnimTicker, rt::Instance>("test_anim_ticker");
  game.state<hw::TyperServices>().metrics = fake_metrics();
  // Names and options measure as one line of the fake metrics' glyphs.
  game.state<hw::TyperServices>().measure_rich_text = [metrics = game.state<hw::TyperServices>().metrics](std::string_view font, std::string_view markup) {
    // A font name that is not in the table is measured as the dialog font.
    hw::TyperFont f = hw::TyperFont::dialog;
    for (std::size_t i = 0; i < hw::kTyperFontNames.size(); ++i)
      if (hw::kTyperFontNames[i] == font) f = static_cast<hw::TyperFont>(i);
    hw::RichTextSize size{.width = 0, .height = metrics->line_height(f)};
    // Tags are not parsed: each code point counts as a glyph on a single line.
    for (char32_t code : rt::decode_utf8(markup)) size.width += metrics->advance(f, code);
    return size;
  };
  game.state<hw::TyperServices>().read_keys = [this] {
    return hw::TyperKeys{.confirm = hw::Input_IsPressed(game, hw::INPUT::CONFIRM),
                         .cancel = hw::Input_IsPressed(game, hw::INPUT::CANCEL),
                         .left = hw::Input_IsPressed(game, hw::INPUT::LEFT),
                         .right = hw::Input_IsPressed(game, hw::INPUT::RIGHT)};
  };
  game.state<hw::TyperServices>().play_sound = [this](std::string_view s) { sounds.emplace_back(s); };
  game.state<hw::TyperServices>().set_choice_flag = [this](double v) { answers.push_back(v); };
  game.state<hw::TyperServices>().get_choice_flag = [this] { return answers.empty() ? -1.0 : answers.back(); };
  game.start();
  hw::Anim_Init(game);
  hw::Dialog_Init(game);
  game.create<AnimTicker>();
}

void DialogRig::frame(std::initializer_list<int> pressed) {
  for (int input : pressed) hw::Input_SetStateOverride(game, input, hw::INPUT_STATE::PRESSED);
  game.step();
  // Lifting the override right after the step limits the press to one frame, so a following
  // frame() does not confirm or move again.
  for (int input : pressed) hw::Input_RemoveStateOverride(game, input);
}

void DialogRig::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

rt::Instance* DialogRig::make_player(double y, int sprite_height) {
  // Registered only when the name is still free, so a second player in the same rig reuses the
  // class.
  if (game.classes().find("char_player") == rt::kNoone) game.classes().add<PlayerStandIn, rt::Instance>("char_player");
  rt::Instance* player = game.create(game.classes().find("char_player"), 100, y);
  player->sprite_index = game.sprites().add({.name = "spr_test_player", .width = 20, .height = sprite_height});
  return player;
}

std::vector<DialogRig::DrawnRect> DialogRig::rects() {
  std::vector<DrawnRect> out;
  // Recorded right and bottom edges are inclusive, hence the + 1: x from 70 to 569 is 500 wide.
  // Outlines are left out.
  for (const rt::RecordedRectangle& r : renderer.rectangles)
    if (!r.outline) out.push_back({r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, r.colour});
  return out;
}

}  // namespace test
