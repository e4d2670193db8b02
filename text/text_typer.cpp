/*
 * Joins the typing engine to the instance world: the engine reads the markup and calls back
 * through emit, clear and end, which create or destroy instances. on_create has to run first,
 * since it fills engine_, which the step, draw and destroy events use unchecked. _list_inst holds
 * ids that are looked up again at each use, so a glyph already destroyed is skipped.
 */
#include "text/text_typer.h"

#include "core/game.h"
#include "text/text_single.h"
#include "text/typer_talking.h"

namespace hw {

void text_typer::on_create() {
  Game& game = game_of(*this);
  engine_.emplace(TyperEngine::Env{.services = &game.state<TyperServices>(), .sprites = &game.sprites(), .random = &game.random(),
                                   .owner = this},
                  *this);
  engine_->state.depth = depth;
  previous_x_ = x;
  previous_y_ = y;
}

// Adds the movement instead of placing glyphs anew: a typer going from x 10 to 14 shifts each
// glyph by 4. A second call without movement in between finds a difference of 0 and does nothing.
void text_typer::follow_movement() {
  double dx = x - previous_x_, dy = y - previous_y_;
  if (dx != 0 || dy != 0) {
    for (rt::InstanceId id : _list_inst) {
      if (rt::Instance* g = runtime().find(id)) {
        g->x += dx;
        g->y += dy;
      }
    }
    if (_face_linked <= 0) {
      if (rt::Instance* face = runtime().find(_face)) {
        face->x += dx;
        face->y += dy;
      }
    }
  }
  previous_x_ = x;
  previous_y_ = y;
}

void text_typer::on_end_step() {
  const TyperServices& sv = game_of(*this).state<TyperServices>();
  // Has to precede typing: a glyph emitted this step is placed from the new x and y, and following
  // afterwards would shift it twice.
  follow_movement();
  engine_->state.depth = depth;
  engine_->end_step(sv.read_keys ? sv.read_keys() : TyperKeys{});
  if (!exists()) return;  // `{end}` destroyed the typer
  // Depth travels both ways, so a change made to the instance reaches new glyphs and a change made
  // by a command reaches the instance.
  depth = engine_->state.depth;
  hand_talking_state(*this, engine_->talking());
  apply_overrides();
}

// Writes into the glyphs themselves, so switching an override off leaves its last value on those
// already typed.
void text_typer::apply_overrides() {
  if (!override_alpha_enabled && !override_color_text_enabled) return;
  for (rt::InstanceId id : _list_inst) {
    auto* g = static_cast<text_single*>(runtime().find(id));
    if (!g) continue;
    if (override_alpha_enabled) g->glyph.look.alpha = override_alpha;
    if (override_color_text_enabled) g->glyph.look.color_text = override_color_text;
  }
}

void text_typer::emit(const TypedGlyph& glyph) {
  auto* g = static_cast<text_single*>(
      runtime().create_depth(runtime().classes().id_of<text_single>(), x + glyph.x, y + glyph.y, glyph.depth));
  g->glyph = glyph;
  g->persistent = persistent;  // a typer kept across rooms keeps its glyphs too
  _list_inst.push_back(g->id());
}

void text_typer::clear() {
  for (rt::InstanceId id : _list_inst)
    if (rt::Instance* g = runtime().find(id)) runtime().destroy(*g);
  _list_inst.clear();
}

void text_typer::end() { runtime().destroy(*this); }

void text_typer::on_destroy() {
  // With an empty text finished() is true at any position, so the engine no longer counts as
  // talking.
  engine_->text().clear();
  hand_talking_state(*this, false);
  clear();
  if (rt::Instance* face = runtime().find(_face)) runtime().destroy(*face);
  _face = rt::kNoone;
}

void text_typer::draw_heart() {
  const TyperState& s = engine_->state;
  if (s.choice < 0) return;
  rt::SpriteId heart = runtime().sprites().find("spr_battle_soul_red");
  if (heart < 0) return;
  auto i = static_cast<std::size_t>(s.choice);
  runtime().renderer().draw_sprite_ext(heart, 0, x + s.choice_x[i], y + s.choice_y[i], 1, 1, 0, kWhite, 1);
}

void text_typer::on_draw() {
  if (!engine_->state.look.gui) draw_heart();
}

void text_typer::on_draw_gui() {
  if (engine_->state.look.gui) draw_heart();
}

void text_typer::on_user(int n) {
  switch (n) {
    case 1: return engine_->new_line();
    case 3: return engine_->clear();
    case 4: return follow_movement();
    case 15: return run_end_step();
    default: return;
  }
}

}  // namespace hw
