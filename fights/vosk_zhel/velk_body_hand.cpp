/*
 * Makes a warned knife together with a hand that acts out its throw. The hand follows the wielder,
 * shows a spinning knife until shortly before the strike, then steps through its throwing poses
 * and destroys itself. Several hands can exist at once; they queue by `count`, and only the one
 * numbered 1 is visible. They share the wielder's body pose, which is raised as a hand is created
 * and lowered when the last is gone.
 */
#include "fights/vosk_zhel/velk_body_hand.h"

#include <algorithm>

#include "bullets/knife.h"
#include "core/game.h"
#include "fights/vosk_zhel/enemy.h"

namespace hw {

namespace {

// Each stage arms the next, so a hand has one of these timers running at a time.
enum Timer { kStart = 0, kThrow = 1, kFollowThrough = 2, kLower = 3, kGone = 4 };
constexpr double kRaised = 3, kStanding = 0;
// From the throw to the hand's removal takes 10 + 5 + 20 = 35 frames.
constexpr int kThrowLead = 10, kFollowFrames = 10, kLowerFrames = 5, kGoneFrames = 20;
constexpr double kSpinStep = 0.25;
constexpr double kZhelWidth = 5, kZhelDamage = 25;

battle_enemy_vosk_zhel_p1* wielder(const Game& game) { return game.first<battle_enemy_vosk_zhel_p1>(); }

}  // namespace

void velk_body_hand::on_create() {
  Game& game = game_of(*this);
  sprite_index = game.sprites().find("spr_zelk_hand");
  // Automatic animation is off because the timer stages choose the pose frames themselves.
  image_speed = 0;
  image_xscale = image_yscale = 2;
  // Called here as well as in each step, so the first draw already has the wielder's position and
  // alpha.
  follow_wielder();
  if (battle_enemy_vosk_zhel_p1* enemy = wielder(game)) enemy->velk_body = kRaised;
  timer[kStart] = 1;
}

void velk_body_hand::follow_wielder() {
  const battle_enemy_vosk_zhel_p1* enemy = wielder(game_of(*this));
  // Without a wielder the hand keeps its last place and its timers still run to the end.
  if (!enemy) return;
  x = enemy->velkbodyx;
  y = enemy->velkbodyy;
  image_alpha = enemy->velkalpha;
  depth = enemy->depth - 1;
}

void velk_body_hand::on_step() {
  // The spinning knife changes frame every 4 steps, and it keeps turning while the hand waits
  // unseen.
  sub += kSpinStep;
  follow_wielder();
  visible = count == 1;
}

// The maker sets `wait` right after the creation, so the throw is timed one frame later. A knife
// that strikes within the throw's lead still gets its throw, at once.
void velk_body_hand::on_timer(int n) {
  switch (n) {
    case kStart:
      // A wait of 30 gives a throw 20 frames from now; a wait of 5 would give -5 and is raised to
      // 1.
      timer[kThrow] = std::max(1, static_cast<int>(wait) - kThrowLead);
      return;
    case kThrow:
      // From here on_draw shows the hand's own sprite in place of the spinning knife.
      draw = false;
      image_index = 1;
      timer[kFollowThrough] = kFollowFrames;
      return;
    case kFollowThrough:
      image_index = 2;
      timer[kLower] = kLowerFrames;
      return;
    case kLower:
      image_index = 3;
      timer[kGone] = kGoneFrames;
      return;
    case kGone:
      runtime().destroy(*this);
      return;
    default:
      return;
  }
}

void velk_body_hand::on_draw() {
  rt::Renderer& r = runtime().renderer();
  if (draw)
    r.draw_sprite_ext(runtime().sprites().find("spr_zelk_spin_knife"), sub, x, y, 2, 2, 0, rt::c_white, image_alpha);
  else
    r.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, rt::c_white, image_alpha);
}

// The hands behind this one move up a place, so the next oldest shows; the ones before it keep
// theirs (a younger hand whose knife struck sooner leaves the oldest in front).
void velk_body_hand::on_clean_up() {
  Game& game = game_of(*this);
  // The pose drops only with the last hand, which relies on the hand being cleaned up no longer
  // being counted.
  if (game.count<velk_body_hand>() == 0) {
    if (battle_enemy_vosk_zhel_p1* enemy = wielder(game)) enemy->velk_body = kStanding;
  }
  game.each<velk_body_hand>([&](velk_body_hand& hand) {
    // With hands 1, 2 and 3, losing 1 turns the others into 1 and 2, while losing 2 leaves 1 alone
    // and turns 3 into 2.
    if (hand.count > count) hand.count -= 1;
  });
}

rt::FieldRef velk_body_hand::member_field(std::string_view name) {
  rt::FieldRef own =
      rt::find_member(name, {{"wait", &wait}, {"count", &count}, {"draw", &draw}, {"sub", &sub}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

battle_bullet_warning_knife* Battle_MakeKnife_ZHEL(Game& game, std::optional<double> x, std::optional<double> y,
                                                   rt::ClassId object, std::optional<double> image_angle,
                                                   std::optional<double> type, std::optional<double> width,
                                                   std::optional<double> warning_time,
                                                   std::optional<double> knife_time,
                                                   std::optional<double> hit_damage) {
  const rt::RoomDef* room = game.room_def(game.room());
  const double room_w = room ? room->width : rt::kGameWidth, room_h = room ? room->height : rt::kGameHeight;
  // Both numbers are drawn even when x and y are given, so a call uses up the same amount of the
  // random sequence either way.
  const double random_x = game.random().real_range(0, room_w);
  const double random_y = game.random().real_range(0, room_h);
  battle_bullet_warning_knife* knife = Battle_MakeKvKnife(game, x.value_or(random_x), y.value_or(random_y), object);
  if (!knife) return nullptr;
  // An argument left out keeps the value the knife was made with; width and damage below get this
  // function's own defaults instead.
  if (image_angle) knife->image_angle = *image_angle;
  if (type) knife->type = *type;
  if (warning_time) knife->warning_time = *warning_time;
  if (knife_time) knife->knife_time = *knife_time;
  knife->width = width.value_or(kZhelWidth);
  knife->hit_damage = hit_damage.value_or(kZhelDamage);
  auto* hand = game.create<velk_body_hand>();
  // Read back from the knife after the overrides, so the hand is timed correctly even when no
  // warning time was passed.
  hand->wait = knife->warning_time;
  // The new hand is included in the count: the first gets 1, and one made beside two others gets 3
  // and waits its turn.
  hand->count = game.count<velk_body_hand>();
  hand->visible = hand->count == 1;  // drawn already in this frame, before its first step
  return knife;
}

}  // namespace hw
