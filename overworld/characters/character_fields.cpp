// The character's fields by name, the per-facing tables as `name[degrees]`.
#include "overworld/characters/character.h"

namespace hw {
namespace {

// Holds no value when `part` is none of these four names, which lets the caller go on searching.
rt::FieldRef look_field(CharacterLook& look, std::string_view part) {
  return rt::find_member(part, {{"sprite", &look.sprite}, {"image", &look.image}, {"speed", &look.speed},
                                {"flip_x", &look.flip_x}});
}

rt::FieldRef facing_field(character& c, std::string_view base, int i) {
  // Whole names are compared before the prefixes because `res_move_run_sprite` also begins with
  // `res_move_` and would be cut to `run_sprite`, a part no look has.
  if (base == "move") return &c.move[i];
  if (base == "move_speed") return &c.move_speed[i];
  if (base == "res_move_run_sprite") return &c.res.move_run_sprite[i];
  // For `res_idle_sprite[180]` the index is 2 and the prefix leaves `sprite`, so the result points
  // at the sprite of idle[2].
  for (auto [prefix, table] : {std::pair{std::string_view("res_idle_"), &c.res.idle},
                               std::pair{std::string_view("res_move_"), &c.res.move},
                               std::pair{std::string_view("res_talk_"), &c.res.talk}})
    if (base.starts_with(prefix)) return look_field((*table)[i], base.substr(prefix.size()));
  return {};
}

}  // namespace

rt::FieldRef character::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"char_id", &char_id},
                                            {"dir", &dir},
                                            {"dir_locked", &dir_locked},
                                            {"talking", &talking},
                                            {"collision", &collision},
                                            {"res_override", &res_override},
                                            {"cmove", &cmove}});
  // The bracketed form is tried only after the plain names fail. A bare `move` has no brackets and
  // falls through to the base lookup.
  if (std::holds_alternative<std::monostate>(own))
    if (std::optional<FacingField> f = split_facing_field(name)) own = facing_field(*this, f->base, f->index);
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
