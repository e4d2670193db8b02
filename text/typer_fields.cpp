// The typer's fields by name. Four-corner colours and the heart positions are reached an entry at
// a time, as `_color_text[0]` ... `_color_text[3]` and `_choice_x[1]`.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/text_typer.h"

namespace hw {

namespace {

// `base[i]` for an entry of one of the typer's arrays, or nothing.
template <class T, std::size_t N>
rt::FieldRef entry_of(std::string_view name, std::string_view base, std::array<T, N>& table) {
  // The size test comes before the bracket is read, which keeps name[base.size()] inside the name.
  // The 3 stands for two brackets and at least one digit: `_choice_x[1]` has 9 + 3 characters.
  if (!name.starts_with(base) || name.size() < base.size() + 3 || name[base.size()] != '[' || name.back() != ']')
    return {};
  // Cuts out what lies between the brackets: for `_choice_x[1]`, 12 characters with a base of 9,
  // it takes 12 - 9 - 2 = 1 character from index 10.
  std::string_view digits = name.substr(base.size() + 1, name.size() - base.size() - 2);
  std::size_t i = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
  // The whole of the text between the brackets must be a number, so `[1x]` and `[-1]` give
  // nothing, as does a number too large for the type or an index at or past the array's size.
  if (ec != std::errc{} || end != digits.data() + digits.size() || i >= N) return {};
  // Points at the live entry, so a write through the reference changes the typer's state directly.
  return &table[i];
}

rt::FieldRef array_field(std::string_view name, TyperState& s) {
  // The order of the bases does not matter: a bracket must follow the base at once, so a name can
  // match only one of them.
  for (rt::FieldRef f : {entry_of(name, "_color_text", s.look.color_text), entry_of(name, "_color_shadow", s.look.color_shadow),
                         entry_of(name, "_color_outline", s.look.color_outline), entry_of(name, "_choice_x", s.choice_x),
                         entry_of(name, "_choice_y", s.choice_y)})
    if (!std::holds_alternative<std::monostate>(f)) return f;
  return {};
}

}  // namespace

rt::FieldRef text_typer::member_field(std::string_view name) {
  TyperState& s = engine_->state;
  GlyphLook& look = s.look;
  // The engine counts bytes from 0 and the field counts from 1, so position 0 reads as 1. The
  // value is copied into a member because a reference needs something to point at; it is current
  // only as of this lookup, and a write takes effect through after_field_write.
  if (name == "_char_proc") char_proc_ = static_cast<double>(engine_->position()) + 1;
  // The style entries are the look that later glyphs copy; glyphs already typed keep their own and
  // are reached through text_single's fields. Writing `text` does not move the read position, so a
  // new text no longer than that position counts as finished at once.
  rt::FieldRef f = rt::find_member(name, {
                                             {"text", &engine_->text()},
                                             {"width", &engine_->width},
                                             {"height", &engine_->height},
                                             {"override_alpha_enabled", &override_alpha_enabled},
                                             {"override_alpha", &override_alpha},
                                             {"override_color_text_enabled", &override_color_text_enabled},
                                             {"enemy_dialog", &enemy_dialog},
                                             {"_char_proc", &char_proc_},
                                             {"_char_x", &s.char_x},
                                             {"_char_y", &s.char_y},
                                             {"_speed", &s.speed},
                                             {"_char_frame_remain", &s.char_frame_remain},
                                             {"_char_per_frame", &char_per_frame_},
                                             {"_sleep", &s.sleep},
                                             {"_paused", &s.paused},
                                             {"_skippable", &s.skippable},
                                             {"_skipping", &s.skipping},
                                             {"_instant", &s.instant},
                                             {"_skip_space", &s.skip_space},
                                             {"_voice", &s.voice},
                                             {"_voice_single", &s.voice_single},
                                             {"_voice_played", &s.voice_played},
                                             {"_font", &s.font},
                                             {"_scale_x", &look.scale_x},
                                             {"_scale_y", &look.scale_y},
                                             {"_angle", &look.angle},
                                             {"_space_x", &s.space_x},
                                             {"_space_y", &s.space_y},
                                             {"_shadow", &look.shadow},
                                             {"_outline", &look.outline},
                                             {"_shadow_x", &look.shadow_x},
                                             {"_shadow_y", &look.shadow_y},
                                             {"_alpha", &look.alpha},
                                             {"_alpha_text", &look.alpha_text},
                                             {"_alpha_shadow", &look.alpha_shadow},
                                             {"_alpha_outline", &look.alpha_outline},
                                             {"_effect", &look.effect},
                                             {"_gui", &look.gui},
                                             {"_face", &_face},
                                             {"_face_linked", &_face_linked},
                                             {"_char_linked", &_char_linked},
                                             {"_choice", &s.choice},
                                         });
  // Array entries are tried only when no plain name matched, and the base class only when both
  // failed.
  if (std::holds_alternative<std::monostate>(f)) f = array_field(name, s);
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

// Repairs a value after it has been written, since the reference given out by member_field lets a
// caller store anything. The layout and voice code index their tables with these numbers without
// checking them.
void text_typer::after_field_write(std::string_view name) {
  TyperState& s = engine_->state;
  if (name == "_char_proc") {
    // A NaN or infinity becomes 0 before the cast, which would be undefined for them. In a text of
    // 20 bytes, writing 5 gives position 4, writing 0 gives 0 and writing 50 gives 20, which is
    // finished. Fractions are cut off, and the position counts bytes, so the writer has to aim at
    // the start of a character.
    double pos = std::isfinite(char_proc_) ? std::clamp(char_proc_ - 1, 0.0, static_cast<double>(engine_->text().size())) : 0;
    engine_->set_position(static_cast<std::size_t>(pos));
  } else if (name == "_font") {
    // With six groups the range is 0 to 5: a written 9 becomes 5 and a written -3 becomes 0.
    s.font = std::clamp(s.font, 0, static_cast<int>(kFontGroups.size()) - 1);
  } else if (name == "_voice") {
    // -1 stays allowed because it means no voice; with thirteen groups the highest value is 12.
    s.voice = std::clamp(s.voice, -1, static_cast<int>(kVoiceGroups.size()) - 1);
  } else if (name == "_choice" && (s.choice < -1 || s.choice > 1)) {
    // A bad option closes the choice instead of being clamped, which would put the heart on an
    // option nobody selected. Values from -1 to 1 are kept and go on to the base class like other
    // names.
    s.choice = -1;
  } else {
    rt::Instance::after_field_write(name);
  }
}

}  // namespace hw
