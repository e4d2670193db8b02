/*
 * Runs the caption panel. CC_Add puts texts in a queue; on the next step the panel turns each into
 * a typer, counts its time down, moves it to the fading list and finally destroys it. The typers
 * are held by id and may vanish at any time, so they are looked up again on each use. The box
 * height and opacity follow the live list through animations on the panel's own fields.
 */
#include "text/closed_captions.h"

#include <algorithm>

#include "core/anim/anim.h"
#include "core/game.h"
#include "text/text_typer.h"

namespace hw {
namespace {

constexpr int kCaptionFadeDelay = 5;

text_typer* typer_of(Game& game, const closed_captions::Caption& c) {
  return static_cast<text_typer*>(game.find(c.typer));
}

// Replaces whatever fade runs on the field, so two fades never write it in turn.
void fade(Game& game, rt::InstanceId target, std::string_view field, double from, double to, int delay = 0) {
  Anim_Destroy(game, target, field);
  // The animation takes a change and not an end value: a fade from 1 to 0 passes -1.
  Anim_Create(game, target, field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, to - from, kCaptionFadeFrames, delay);
}

}  // namespace

void closed_captions::on_create() {
  depth = kCaptionPanelDepth;
  persistent = true;
}

// The order matters: new captions are laid out before heights are summed, and expired ones leave
// the list first, so the height and positions describe the captions that remain. The panel fade
// comes last and sees the final list.
void closed_captions::on_step() {
  Game& game = game_of(*this);
  start_queued(game);
  count_down(game);
  expire_oldest(game);
  double total = live_height(game);
  follow_height(game, total);
  place_live(game, std::min(total, _up));
  step_fading(game);
  fade_panel(game);
}

void closed_captions::start_queued(Game& game) {
  // The queue is emptied before the loop, so a caption queued while these are being created waits
  // for the next step and does not disturb the iteration.
  std::vector<Queued> starting = std::exchange(_queue, {});
  for (Queued& q : starting) {
    auto* typer = game.create<text_typer>(0, 0);
    // Captions are often queued just before a room change (a notice, then the next screen).
    typer->persistent = true;
    typer->set_text(kCaptionPrefix + q.text + "&");
    game.user_event(*typer, 15);  // laid out now, so its height is known
    // The layout event may already have destroyed the typer. Its entry is still added below, and
    // count_down and expire_oldest drop it in this same step.
    if (typer->exists()) {
      typer->override_alpha_enabled = true;
      typer->override_alpha = 0;
      fade(game, typer->id(), "override_alpha", 0, 1, kCaptionFadeDelay);
    }
    _list.push_back({typer->id(), q.duration});
  }
}

void closed_captions::count_down(Game& game) {
  // Runs in the step that starts a caption too, so a duration of 60 covers 60 steps including the
  // first. A vanished typer counts as out of time.
  for (Caption& c : _list) {
    if (!game.exists(c.typer))
      c.frames = 0;
    else if (c.frames > 0)
      --c.frames;
  }
}

// Only from the front: a caption never leaves before an older one, however short its own time.
void closed_captions::expire_oldest(Game& game) {
  // With 0, 12 and 0 frames left, only the first caption goes; the third waits until the second
  // has run out.
  auto first_left = std::find_if(_list.begin(), _list.end(), [](const Caption& c) { return c.frames > 0; });
  for (auto it = _list.begin(); it != first_left; ++it) {
    if (!game.exists(it->typer)) continue;
    fade(game, it->typer, "override_alpha", 1, 0);
    _list_destroy.push_back({it->typer, kCaptionFadeFrames});
  }
  _list.erase(_list.begin(), first_left);
}

double closed_captions::live_height(Game& game) const {
  double total = 0;
  for (const Caption& c : _list)
    if (text_typer* t = typer_of(game, c)) total += t->height();
  return total;
}

// Grows at once; shrinks only after the leaving caption has faded, so it stays covered.
void closed_captions::follow_height(Game& game, double total) {
  // _up_previous holds the height last aimed for, not the current one. Comparing with it keeps a
  // running animation from being restarted on every step.
  if (total == _up_previous) return;
  Anim_Destroy(game, id(), "_up");
  Anim_Create(game, id(), "_up", ANIM_TWEEN::CUBIC, ANIM_EASE::OUT, _up, total - _up, kCaptionFadeFrames,
              total < _up_previous ? kCaptionFadeFrames : 0);
  _up_previous = total;
}

// The newest caption ends on the bottom line; the older ones hang from the top of the shown area.
void closed_captions::place_live(Game& game, double shown) {
  std::vector<text_typer*> live;
  for (const Caption& c : _list)
    if (text_typer* t = typer_of(game, c)) live.push_back(t);
  if (live.empty()) return;
  // `shown` is the smaller of the stack and the box. While the box grows from 20 towards 60, the
  // older captions start at _y - 20 and rise with it.
  double next_y = _y - shown;
  for (std::size_t i = 0; i + 1 < live.size(); ++i) {
    live[i]->x = _x - _left;
    live[i]->y = next_y;
    next_y += live[i]->height();
  }
  live.back()->x = _x - _left;
  live.back()->y = _y - live.back()->height();
}

void closed_captions::step_fading(Game& game) {
  for (Caption& c : _list_destroy) {
    // A caption that enters with 10 frames is counted down in that same step and destroyed on the
    // eleventh, after its fade has run.
    if (c.frames > 0)
      --c.frames;
    else if (rt::Instance* t = game.find(c.typer))
      game.destroy(*t);
  }
  std::erase_if(_list_destroy, [&](const Caption& c) { return !game.exists(c.typer); });
}

void closed_captions::fade_panel(Game& game) {
  // _showed remembers the last direction, so each fade starts once, when the live list becomes
  // filled or empty.
  if (!_showed && !_list.empty()) {
    _showed = true;
    fade(game, id(), "_alpha", 0, 1);
  } else if (_showed && _list.empty()) {
    _showed = false;
    fade(game, id(), "_alpha", 1, 0, kCaptionFadeDelay);
  }
}

rt::FieldRef closed_captions::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_x", &_x},
                                             {"_y", &_y},
                                             {"_left", &_left},
                                             {"_right", &_right},
                                             {"_up", &_up},
                                             {"_down", &_down},
                                             {"_color", &_color},
                                             {"_alpha_base", &_alpha_base},
                                             {"_alpha", &_alpha},
                                             {"_showed", &_showed},
                                             {"_up_previous", &_up_previous},
                                         });
  // Names that are not the panel's own are passed on to the base instance.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

bool CC_Add(Game& game, std::string text, int duration) {
  game.each<closed_captions>([&](closed_captions& panel) { panel.queue(text, duration); });
  return true;
}

}  // namespace hw
