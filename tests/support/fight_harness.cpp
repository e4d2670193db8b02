/*
 * Runs a battle without a screen from a fixed seed and records what happens in it. boot creates
 * the game, start_encounter seeds it and waits for the first menu or turn, and frames steps it and
 * calls observe after each step. observe lists new instances of the watched classes and takes a
 * checksum when a turn ends. Two runs can then be compared by schedule_table and by these sums.
 */
#include "support/fight_harness.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/board/battle_board.h"
#include "battle/encounter/encounter_start.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "runtime/input/key_codes.h"
#include "support/music_folder.h"

namespace test {

namespace {

constexpr int kConfirm = rt::key::Z;

// FNV-1a over numbers kept to 1/100, so a sum says "the same state" rather than "the same bits".
struct Hash {
  std::uint64_t h = 14695981039346656037ull;
  void add(double v) {
    // Both 1.499 and 1.501 become 150, so tiny differences in floating point do not change the
    // sum.
    const auto n = static_cast<long long>(std::llround(v * 100));
    // Feeds all eight bytes, lowest first, so large and negative values count in full.
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(n >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  }
  void add(const std::string& s) {
    // Unsigned, so that a byte above 127 is not sign-extended into the upper bits of the hash.
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
  }
};

}  // namespace

FightRun::FightRun(std::uint32_t seed) : seed_(seed) { write_music_folder(); }

FightRun::~FightRun() = default;

void FightRun::boot(const std::function<void(hw::Game&)>& before_start) {
  // The backends are moved into the game, so a run can be booted once. before_start then gets the
  // game before its first room exists.
  game_ = std::make_unique<hw::Game>(std::move(parts_.backends));
  if (before_start) before_start(*game_);
  game_->start();
  frames_until([this] { return game_->room_name(game_->room()) != "room_init"; });
}

void FightRun::start_encounter(double id) {
  if (!game_) boot();
  // Seeded after the boot, so whatever the start-up drew has no effect on the battle.
  game_->random().set_seed(seed_);
  hw::Encounter_Start(*game_, id, false);
  frames_until([this] { return state() == hw::BATTLE_STATE::MENU || state() == hw::BATTLE_STATE::TURN_PREPARATION; });
  // Frames are counted from the first menu or turn, not from the start of the encounter.
  reset_schedule();
}

void FightRun::frames(int n) {
  for (int i = 0; i < n && !game_->game_ended(); ++i) {
    game_->step();
    ++frame_;
    observe();
  }
}

int FightRun::frames_until(const std::function<bool()>& done, int limit) {
  // The condition is tested before the first frame, so 0 means that it already held; a result
  // equal to the limit can mean that it never did.
  int n = 0;
  for (; !done() && n < limit; ++n) frames(1);
  return n;
}

void FightRun::hold(int key) {
  // The key is queued, so the caller has to run a frame before the game reacts.
  platform_.queue([key](rt::Runtime& r) { r.input().key_down(key); });
}

void FightRun::release(int key) {
  platform_.queue([key](rt::Runtime& r) { r.input().key_up(key); });
}

void FightRun::click(double x, double y) {
  platform_.queue([x, y](rt::Runtime& r) {
    // The pointer moves before the button goes down, so the press lands at the new place. The
    // release gets a frame of its own, so the game sees the button held for one frame.
    r.input().mouse_move(x, y);
    r.input().mouse_button(rt::MouseButton::Left, true);
  });
  frames(1);
  platform_.queue([](rt::Runtime& r) { r.input().mouse_button(rt::MouseButton::Left, false); });
  frames(1);
}

bool FightRun::act(int action) {
  using namespace hw::MENU_PAGE;
  hw::Battle_SetMenuChoiceButton(*game_, hw::MENU_BUTTON::ACT);
  press(kConfirm);  // the button
  press(kConfirm);  // the target
  // `action` counts from 0: action 2 takes two presses of Down.
  for (int i = 0; i < action; ++i) press(rt::key::Down);
  press(kConfirm);
  // Confirms texts and bubbles until the menu returns, at most 300 times. If the battle is still
  // in its menu after the choice, no press is made and the result is true.
  for (int n = 0; n < 300 && state() != hw::BATTLE_STATE::MENU; ++n) press(kConfirm);
  return state() == hw::BATTLE_STATE::MENU;
}

void FightRun::reset_schedule() {
  // newest_seen_ stays, so instances made before the reset are not listed again as new.
  made_.clear();
  frame_ = 0;
}

// An instance made since the last look has an id above every id then alive, so the newest id
// seen of the watched classes tells the new ones apart.
void FightRun::observe() {
  // The new maximum is kept apart until all classes are done. With 100 as the last id seen,
  // visiting 103 first must not hide 102.
  rt::InstanceId newest = newest_seen_;
  for (const std::string& name : watched_) {
    const rt::ClassId cls = game_->classes().find(name);
    if (cls == rt::kNoone) continue;
    game_->for_each(cls, [&](rt::Instance& inst) {
      if (inst.id() <= newest_seen_) return;
      newest = std::max(newest, inst.id());
      MadeBullet row{frame_, game_->classes().name_of(inst.class_id()), inst.xstart, inst.ystart, {}};
      for (const std::string& field : fields_) row.fields.push_back(inst.get_number(field, 0));
      made_.push_back(std::move(row));
    });
  }
  newest_seen_ = newest;
  const int now = state();
  // Taken in the first frame after the turn state ends, once per turn.
  if (last_state_ == hw::BATTLE_STATE::TURN && now != hw::BATTLE_STATE::TURN)
    turn_sums_.push_back({hw::Battle_GetTurnNumber(*game_), checksum()});
  last_state_ = now;
}

std::string FightRun::schedule_table(int from_frame, int to_frame) const {
  std::string out;
  char buf[64];
  for (const MadeBullet& row : made_) {
    // The range is half open: from_frame is included, to_frame is not.
    if (row.frame < from_frame || row.frame >= to_frame) continue;
    std::snprintf(buf, sizeof buf, "%d %s %.2f %.2f", row.frame, row.class_name.c_str(), row.x, row.y);
    out += buf;
    for (double v : row.fields) {
      std::snprintf(buf, sizeof buf, " %.2f", v);
      out += buf;
    }
    out += '\n';
  }
  return out;
}

std::uint64_t FightRun::checksum() {
  hw::Game& g = *game_;
  // The order of the values is part of the sum, so adding or moving one changes all sums stored
  // before. A missing soul or board adds nothing.
  Hash h;
  h.add(hw::Battle_GetTurnNumber(g));
  h.add(state());
  h.add(hw::Player_GetHp(g));
  h.add(hw::Player_GetKR(g));
  if (rt::Instance* soul = hw::soul_of(g)) {
    h.add(g.classes().name_of(soul->class_id()));
    h.add(soul->x);
    h.add(soul->y);
  }
  if (auto* board = g.first<hw::battle_board>()) {
    for (double v : {board->x, board->y, board->up, board->down, board->left, board->right, board->angle}) h.add(v);
  }
  // Sorted by class name, so the sum depends on how many bullets of each class live and not on the
  // order they are visited in.
  std::map<std::string, int> live;
  const rt::ClassId bullet = g.classes().find("battle_bullet");
  if (bullet != rt::kNoone) g.for_each(bullet, [&](rt::Instance& inst) { ++live[g.classes().name_of(inst.class_id())]; });
  for (const auto& [name, n] : live) {
    h.add(name);
    h.add(n);
  }
  rt::Random probe = g.random();  // the generator's state, read without drawing from it
  // One number from the copy stands for the generator's state, so a run that drew more or fewer
  // random numbers gets a different sum even when all else looks equal.
  h.add(probe.real(1e6));
  return h.h;
}

}  // namespace test
