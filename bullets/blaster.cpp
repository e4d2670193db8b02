/*
 * Runs a blaster on a frame count: `on_step` raises `time`, glides until `move_time`, waits
 * `pause`, then opens the mouth and fires five frames later. From then on the blaster speeds away
 * backwards and moves its beam along, found by the id kept in `a`. Two timers alternate the open
 * mouth's frames and a third removes the blaster some frames after it has left the room.
 * Battle_MakeBlaster has to fill the fields before the first step.
 */
#include "bullets/blaster.h"

#include <cmath>
#include <numbers>

#include "bullets/beam.h"
#include "bullets/bullet_maker.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kBeamBehind = 15;
constexpr double kRecedeGain = 0.65;
constexpr double kLengthPerSpeed = 1.0 / 16;
constexpr int kMouthTimerA = 1, kMouthTimerB = 2, kMouthFrames = 3, kGoneTimer = 10, kGoneFrames = 10;
constexpr double kShootGain = 0.4;
constexpr double kDegToRad = std::numbers::pi / 180;

void restart_sound(Game& game, std::string_view sound, double gain = 1) {
  // Stopped first so that blasters firing together give one sound instead of a stack.
  stop_sound(game, sound);
  const rt::VoiceId voice = play_sound(game, sound);
  if (voice >= 0 && gain != 1) game.audio().set_gain(voice, gain);
}

// The maker's positional arguments, by name.
struct BlasterSetup {
  double xx, yy, ag_start, idealrot, pause, xscale, yscale, stay_time, move_time, type;
  bool shake;
  int sprite;
  double ad;
  int beam_spr;
};

}  // namespace

void battle_bullet_blaster::on_create() {
  battle_bullet::on_create();
  depth = -1000;
  image_speed = 0;
  sprite_index = runtime().sprites().find("spr_battle_blaster");
  beam_spr = runtime().sprites().find("spr_battle_beam");
}

void battle_bullet_blaster::glide() {
  // Past the glide the position is left alone, or the recoil would be undone.
  if (time > move_time) return;
  // Fast at first, slow at the end, and exactly 1 on the last frame: with `move_time` 20, frame 10
  // gives 1 - 0.5^4 = 0.9375. The caller rules out a `move_time` of 0, which would divide by zero.
  const double f = 1 - std::pow(time / move_time - 1, 4);
  x = xstart + (xx - xstart) * f;
  y = ystart + (yy - ystart) * f;
  image_angle = ag_start + (idealrot - ag_start) * f;
}

void battle_bullet_blaster::fire() {
  timer[kMouthTimerA] = kMouthFrames;
  // Opposite to the shot: an `idealrot` of 0 gives 90 degrees, a point 15 px above the blaster for
  // a beam that runs down.
  const double d = (idealrot + 90) * kDegToRad;
  Game& game = game_of(*this);
  auto* beam = static_cast<battle_bullet_beam*>(game.create(game.classes().id_of<battle_bullet_beam>(),
                                                            x + kBeamBehind * std::cos(d),
                                                            y - kBeamBehind * std::sin(d)));
  beam->shake = shake;
  beam->image_angle = idealrot;
  beam->depth = depth;
  beam->scaleE = scaleE;
  beam->db = db;
  beam->sprite_index = beam_spr;
  beam->xscale = image_xscale;
  beam->type = type;
  beam->image_blend = blaster_tint(type, image_blend);
  beam->timer[1] = static_cast<int>(stay_time);
  // An id, not a pointer, because the beam can be destroyed while the blaster is still receding.
  a = beam->id();
  // Made during the step pass, it would first step next frame: it hurts from this one.
  beam->on_step();
  if (ad == 0) return;
  restart_sound(game, ad == 200 ? "snd_zq_release2" : "snd_zq_release");
  restart_sound(game, "snd_science_zq_shoot", kShootGain);
}

void battle_bullet_blaster::carry_beam() {
  rt::Instance* beam = runtime().find(a);
  if (!beam) return;
  const double d = (idealrot + 90) * kDegToRad;
  beam->x = x + kBeamBehind * std::cos(d);
  beam->y = y - kBeamBehind * std::sin(d);
  // The length grows with the blaster's speed: 0.65 on the first frame adds about 0.04, and 16
  // would add 1.
  beam->image_yscale += speed() * kLengthPerSpeed;
}

// No touch test: the blaster itself never hurts.
void battle_bullet_blaster::on_step() {
  time += 1;
  if (move_time > 0) glide();
  // With `move_time` 20 and `pause` 10 the mouth starts to open at frame 30 and the beam fires at
  // 35. `time` counts in whole numbers, so the sum must be whole too for the equality tests to
  // hit.
  const double t0 = move_time + pause;
  if (time == t0) image_index = 1;
  if (time == t0 + 3) image_index = 2;
  if (time == t0 + 5) {
    image_index = 3;
    fire();
  }
  if (time >= t0 + 5) {
    set_direction(image_angle + 90);
    set_speed(speed() + kRecedeGain);
    // Lets the room check below count only after firing, so a blaster that starts outside the room
    // is not removed on its way in.
    _destroy = 1;
    carry_beam();
  }
  // Armed once: re-arming it every frame outside would keep a gone blaster until the turn ends.
  if (_destroy != 0 && timer[kGoneTimer] < 0 && rt::is_outside_room(*this)) timer[kGoneTimer] = kGoneFrames;
}

void battle_bullet_blaster::on_timer(int n) {
  if (n == kMouthTimerA || n == kMouthTimerB) {
    image_index = n == kMouthTimerA ? 4 : 5;
    // Each mouth timer arms the other, which swaps frames 4 and 5 every three frames until the
    // blaster is destroyed.
    timer[n == kMouthTimerA ? kMouthTimerB : kMouthTimerA] = kMouthFrames;
  }
  if (n == kGoneTimer) runtime().destroy(*this);
}

int battle_bullet_blaster::tint() const { return blaster_tint(type, image_blend); }

rt::FieldRef battle_bullet_blaster::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"time", &time},
                                            {"xx", &xx},
                                            {"yy", &yy},
                                            {"ag_start", &ag_start},
                                            {"idealrot", &idealrot},
                                            {"move_time", &move_time},
                                            {"pause", &pause},
                                            {"stay_time", &stay_time},
                                            {"ad", &ad},
                                            {"shake", &shake},
                                            {"scaleE", &scaleE},
                                            {"db", &db},
                                            {"beam_spr", &beam_spr},
                                            {"a", &a},
                                            {"_destroy", &_destroy}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

battle_bullet_blaster* Battle_MakeBlaster(Game& game, double x, double y, double xx, double yy, double ag_start,
                                          double idealrot, double pause, double xscale, double yscale,
                                          double stay_time, double move_time, double type, bool shake, int sprite,
                                          rt::ClassId object, double charge, double ad, int beam_spr) {
  const BlasterSetup s{.xx = xx, .yy = yy, .ag_start = ag_start, .idealrot = idealrot, .pause = pause,
                       .xscale = xscale, .yscale = yscale, .stay_time = stay_time, .move_time = move_time,
                       .type = type, .shake = shake, .sprite = sprite, .ad = ad, .beam_spr = beam_spr};
  auto* b = make_bullet_of<battle_bullet_blaster>(game, object, x, y);
  if (!b) return nullptr;
  b->xx = s.xx;
  b->yy = s.yy;
  b->image_angle = b->ag_start = s.ag_start;
  b->idealrot = s.idealrot;
  b->pause = s.pause;
  b->image_xscale = s.xscale;
  b->image_yscale = s.yscale;
  b->stay_time = s.stay_time;
  b->move_time = s.move_time;
  b->type = s.type;
  b->shake = s.shake;
  if (s.sprite >= 0) b->sprite_index = s.sprite;
  // A 0 keeps the class's own `ad`, so it means silence only where that is 0 as well.
  if (s.ad != 0) b->ad = s.ad;
  if (s.beam_spr >= 0) b->beam_spr = s.beam_spr;
  // Runs even with `charge` 0, so a silent blaster also cuts off a charge sound that is playing.
  stop_sound(game, "snd_zq_charge");
  if (charge != 0) play_sound(game, "snd_zq_charge");
  return b;
}

}  // namespace hw
