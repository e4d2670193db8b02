/*
 * Owns the rooms and instances of a game and drives it frame by frame. Each step polls input, runs
 * the step events, timers and motion, draws, updates the audio and waits for the next frame; after
 * that it frees destroyed instances and carries out a requested room change. destroy marks an
 * instance dead and the room calls record a pending change, so handlers can use both while a pass
 * is walking. instances_ owns the objects of the current room, while by_id_, lists_ and the draw
 * lists hold plain pointers that must be brought up to date whenever it changes.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "runtime/draw/virtual_key_outlines.h"

namespace rt {

Runtime::Runtime(Backends backends) : backends_(std::move(backends)) {
  // The rest of the class uses the back ends without null checks and relies on this test.
  if (!backends_.platform || !backends_.renderer || !backends_.audio)
    throw std::invalid_argument("the runtime needs a platform, a renderer and an audio back end");
  input_.attach_screen_mapping(&screen_mapping_);
}

// Puts the owner on the armed list that run_timers walks. An instance away with its room stays off
// it, as the lists cover only instances_; they are rebuilt when the room comes back.
void Timers::list() {
  if (!owner_->away_) owner_->runtime().lists_.arm(*owner_);
}

Runtime::~Runtime() {
  // Instances may reach the runtime from their destructors; release them while it still stands.
  instances_.clear();
  for (RoomState& r : rooms_) r.kept.clear();
}

// ---- rooms -------------------------------------------------------------------------------

RoomId Runtime::add_room(RoomDef def) {
  RoomState state;
  // This copy is the live flag that set_room_persistent changes; the one in the definition stays
  // as it was, for clear_everything to restore.
  state.persistent = def.persistent;
  state.def = std::move(def);
  rooms_.push_back(std::move(state));
  return static_cast<RoomId>(rooms_.size() - 1);
}

// With duplicate names the room added first wins.
RoomId Runtime::room_find(std::string_view name) const {
  for (std::size_t i = 0; i < rooms_.size(); ++i)
    if (rooms_[i].def.name == name) return static_cast<RoomId>(i);
  return -1;
}

const RoomDef* Runtime::room_def(RoomId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= rooms_.size()) return nullptr;
  return &rooms_[static_cast<std::size_t>(id)].def;
}

std::string Runtime::room_name(RoomId id) const {
  const RoomDef* def = room_def(id);
  return def ? def->name : std::string();
}

// Only records the request, which apply_pending carries out at the end of the step. A pending
// restart or end of the game outranks it; between room_goto and room_restart the last call wins.
// An unknown id leaves the earlier request standing.
void Runtime::room_goto(RoomId id) {
  if (!room_def(id) || pending_ == Pending::GameRestart || pending_ == Pending::GameEnd) return;
  pending_ = Pending::Goto;
  pending_room_ = id;
}

void Runtime::room_restart() {
  if (pending_ == Pending::GameRestart || pending_ == Pending::GameEnd) return;
  pending_ = Pending::Restart;
}

void Runtime::set_room_persistent(RoomId id, bool keep_alive) {
  if (room_def(id)) rooms_[static_cast<std::size_t>(id)].persistent = keep_alive;
}

bool Runtime::room_persistent(RoomId id) const {
  return room_def(id) && rooms_[static_cast<std::size_t>(id)].persistent;
}

// Kept instances get their clean-up event but no destroy event. With has_kept cleared, the next
// visit builds the room from its definition.
void Runtime::room_discard(RoomId id) {
  if (!room_def(id)) return;
  RoomState& state = rooms_[static_cast<std::size_t>(id)];
  state.persistent = false;
  for (auto& inst : state.kept) destroy(*inst, false);
  state.kept.clear();
  state.has_kept = false;
}

void Runtime::game_restart() {
  if (pending_ != Pending::GameEnd) pending_ = Pending::GameRestart;
}

void Runtime::game_end() { pending_ = Pending::GameEnd; }

// ---- instances ---------------------------------------------------------------------------

Instance* Runtime::spawn(ClassId cls, double x, double y, const double* depth) {
  std::unique_ptr<Instance> made = classes_.make(cls);
  if (!made) return nullptr;
  Instance* inst = made.get();
  // These fields are filled in after the constructor has run, so code that needs the runtime or
  // the id belongs in on_create.
  inst->runtime_ = this;
  inst->id_ = next_id_++;
  inst->class_id_ = cls;
  inst->order_ = next_order_++;
  inst->events_ = static_cast<std::uint8_t>(classes_.events_of(cls));
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  if (depth) inst->depth = *depth;
  by_id_[inst->id_] = inst;
  instances_.push_back(std::move(made));
  lists_.add(*inst);
  // Appended without regard to depth; the next draw moves it into place. A stale list is rebuilt
  // from instances_ anyway.
  if (!draw_sorted_stale_) draw_sorted_.push_back(inst);
  // Runs last, with the instance registered everywhere, so the handler can look itself up, create
  // others or destroy itself. The returned instance may therefore be dead already.
  inst->on_create();
  return inst;
}

Instance* Runtime::create(ClassId cls, double x, double y) { return spawn(cls, x, y, nullptr); }

Instance* Runtime::create_depth(ClassId cls, double x, double y, double depth) {
  return spawn(cls, x, y, &depth);
}

void Runtime::destroy(Instance& inst, bool run_destroy_event) {
  if (!inst.alive_) return;
  // Cleared before the events run, so a handler that destroys the same instance again returns at
  // the top. The object itself stays in memory for whoever is still walking over it.
  inst.alive_ = false;
  forget_id(inst.id_);
  // Instances of a kept room are not in the lists while they are away.
  if (!inst.away_) lists_.destroyed(inst);
  if (run_destroy_event) inst.on_destroy();
  inst.on_clean_up();
}

// Fills the cache slot for the id, replacing whatever id shared that slot; an unknown id is not
// cached.
Instance* Runtime::find_uncached(InstanceId id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end()) return nullptr;
  id_cache_[id_slot(id)] = {id, it->second};
  return it->second;
}

void Runtime::forget_id(InstanceId id) {
  by_id_.erase(id);
  // The slot may belong to another id by now, so it is cleared only on a match; leaving a match
  // behind would keep a pointer to an instance that is gone.
  if (IdSlot& slot = id_cache_[id_slot(id)]; slot.id == id) slot = {};
}

int Runtime::count(ClassId cls) const { return lists_.live_count(cls); }

Instance* Runtime::first(ClassId cls) const {
  return find_first(cls == kAll ? kNoone : cls, [](const Instance&) { return true; });
}

// Returns its own vector, so the caller can create and destroy while walking it. An entry may die
// on the way.
std::vector<Instance*> Runtime::all(ClassId cls) const {
  std::vector<Instance*> out;
  for (Instance* inst : lists_.of_class(cls))
    if (inst->exists()) out.push_back(inst);
  return out;
}

void Runtime::user_event(Instance& target, int n, Instance* other) {
  if (!target.exists() || n < 0 || n >= kUserEventCount) return;
  // Handlers can trigger further user events; each pushes its own other, and the outer one is on
  // top again when the inner returns.
  other_stack_.push_back(other);
  target.on_user(n);
  other_stack_.pop_back();
}

// ---- time --------------------------------------------------------------------------------

void Runtime::set_frame_rate(double fps) {
  frame_rate_ = std::isfinite(fps) ? std::max(1.0, fps) : 60.0;
}

double Runtime::millis() const { return backends_.platform->millis(); }

// Averages over windows of at least a second. With 61 frames in 1016 ms of which 244 were work,
// the measured rate is 61000 / 1016, rounded to 60, and the possible one 61000 / 244 = 250.
void Runtime::measure_fps() {
  ++fps_window_frames_;
  fps_window_work_ms_ += frame_work_ms_;
  double now = millis();
  if (now - fps_window_start_ >= 1000.0) {
    measured_fps_ = static_cast<int>(std::lround(fps_window_frames_ * 1000.0 / (now - fps_window_start_)));
    // Work time can be 0 on a clock that stands still within a frame; the old figure then stays.
    if (fps_window_work_ms_ > 0)
      possible_fps_ = static_cast<int>(std::lround(fps_window_frames_ * 1000.0 / fps_window_work_ms_));
    fps_window_start_ = now;
    fps_window_frames_ = 0;
    fps_window_work_ms_ = 0;
  }
}

// ---- the frame ---------------------------------------------------------------------------

template <class Event>
void Runtime::run_pass(Event event) {
  // The count is fixed up front, so instances created during the pass wait for the next one.
  // Indexing is needed because a create may move the vector's storage; the instances themselves
  // stay put.
  std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (inst->exists()) event(*inst);
  }
}

// Visits the instances whose class handles the event, as they stood when the pass began.
template <void (Instance::*Handler)()>
void Runtime::run_handlers(FrameEvent event) {
  const std::vector<Instance*>& list = lists_.handling(event);
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance* inst = list[i];
    if (inst->exists()) (inst->*Handler)();
  }
}

// Timers armed during this pass, on instances that had none armed, wait for the next frame's.
void Runtime::run_timers() {
  std::vector<Instance*>& armed = lists_.armed();
  const std::size_t n = armed.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance& inst = *armed[i];
    if (!inst.exists()) continue;
    // Every timer counts down before any fires, so one that a handler arms in this pass waits
    // its full count instead of losing a frame to the timers after that handler.
    std::array<bool, kTimerCount> due{};
    for (std::size_t t = 0; t < kTimerCount; ++t) {
      int& timer = inst.timer.values_[t];
      // Values of 0 and below are idle. A timer set to 3 goes to 2, then 1, and fires on the third
      // pass.
      if (timer > 0 && --timer == 0) {
        timer = -1;  // the handler re-arms it when it repeats
        due[t] = true;
      }
    }
    // A handler may destroy its own instance, which cancels the other timers due.
    for (int t = 0; t < kTimerCount && inst.exists(); ++t)
      if (due[static_cast<std::size_t>(t)]) inst.on_timer(t);
  }
  lists_.settle_armed();
}

// Walks by iterator, unlike run_pass, so apply_motion must not create instances: that could move
// the vector under the loop.
void Runtime::run_motion() {
  const SpriteRegistry::FrameCounts frame_counts = sprites_.frame_counts();
  for (const auto& inst : instances_)
    if (inst->exists()) inst->apply_motion(frame_counts);
}

// Called when instances leave or return in bulk; run_draw_passes then rebuilds the order from
// instances_.
void Runtime::forget_draw_order() {
  draw_sorted_.clear();
  draw_sorted_stale_ = true;
}

namespace {

// Greater depth draws first and so ends up behind: 100 before 0. Creation order breaks ties, so
// equal depths keep a fixed order from frame to frame, even with an unstable sort.
bool draws_before(const Instance* a, const Instance* b) {
  return a->depth != b->depth ? a->depth > b->depth : a->creation_order() < b->creation_order();
}

}  // namespace

void Runtime::sort_draw_order() {
  // Usually only the instances made since the last frame, appended at the end, are out of place.
  auto sorted_end = std::is_sorted_until(draw_sorted_.begin(), draw_sorted_.end(), draws_before);
  if (sorted_end == draw_sorted_.end()) return;
  // Only the tail is sorted, then merged: depths 5, 3, 1, 4 split into 5, 3, 1 and 4, and merge to
  // 5, 4, 3, 1.
  std::sort(sorted_end, draw_sorted_.end(), draws_before);
  std::inplace_merge(draw_sorted_.begin(), sorted_end, draw_sorted_.end(), draws_before);
}

// Sorts out this frame's draw lists from the draw order, checking the order on the way, so a frame
// whose depths did not change walks its instances once. False, with the lists unfinished, at the
// first instance out of order.
bool Runtime::gather_draw_lists() {
  // The order matches the indices of draw_handlers_ that run_draw_passes uses: 0 pre-draw, 1
  // post-draw, 2 the screen layer.
  constexpr FrameEvent kOthers[3] = {kPreDrawEvent, kPostDrawEvent, kDrawGuiEvent};
  draw_visible_.clear();
  for (auto& list : draw_handlers_) list.clear();
  const Instance* previous = nullptr;
  for (Instance* inst : draw_sorted_) {
    if (previous && draws_before(inst, previous)) return false;
    previous = inst;
    if (!inst->exists() || !inst->visible) continue;
    // The root's draw of an instance without a sprite draws nothing, unless a pre-draw gives it one.
    const FrameEvents events = inst->events_;
    if (events & kDrawEvent || inst->sprite_index >= 0) draw_visible_.push_back(inst);
    if (!(events & (kPreDrawEvent | kPostDrawEvent | kDrawGuiEvent))) continue;
    for (std::size_t p = 0; p < 3; ++p)
      if (events & kOthers[p]) draw_handlers_[p].push_back(inst);
  }
  return true;
}

void Runtime::run_draw_passes() {
  Renderer& r = renderer();
  r.begin_frame(*this);
  if (draw_sorted_stale_) {
    draw_sorted_.clear();
    for (const auto& inst : instances_)
      if (inst->exists()) draw_sorted_.push_back(inst.get());
    draw_sorted_stale_ = false;
  }
  // A failed gathering leaves partial lists; the second call clears them and starts over on the
  // sorted order.
  if (!gather_draw_lists()) {
    sort_draw_order();
    gather_draw_lists();
  }
  // A pre-draw may give anyone a sprite: then every visible instance draws.
  if (!draw_handlers_[0].empty()) {
    draw_visible_.clear();
    for (Instance* inst : draw_sorted_)
      if (inst->exists() && inst->visible) draw_visible_.push_back(inst);
  }
  // Existence and visibility are tested again because the lists were gathered before any draw
  // event ran, and a handler may have destroyed or hidden an instance further on. begin_pass runs
  // even for an empty list.
  auto pass = [&](DrawPass which, const std::vector<Instance*>& list, void (Instance::*event)()) {
    r.begin_pass(*this, which);
    for (Instance* inst : list)
      if (inst->exists() && inst->visible) (inst->*event)();
  };
  pass(DrawPass::PreDraw, draw_handlers_[0], &Instance::on_pre_draw);
  pass(DrawPass::Draw, draw_visible_, &Instance::on_draw);
  pass(DrawPass::PostDraw, draw_handlers_[1], &Instance::on_post_draw);
  pass(DrawPass::ScreenLayer, draw_handlers_[2], &Instance::on_draw_gui);
  if (input_.touch().virtual_keys_shown) draw_virtual_key_outlines(r, input_.touch());
  r.end_frame(*this);
}

// step calls this itself, so an explicit call is optional and repeated calls do nothing.
void Runtime::start() {
  if (started_) return;
  started_ = true;
  if (rooms_.empty()) throw std::logic_error("the game has no room");
  fps_window_start_ = millis();
  on_before_game_start();
  enter_room(0, true);
}

void Runtime::step() {
  if (ended_) return;
  start();
  const double work_start = millis();
  input_.begin_frame();
  // The pointer maps into the room through the view the player saw last frame.
  const View& view = renderer().view();
  input_.set_view({view.x, view.y, view.width, view.height});
  platform().poll(*this);
  // Taken before any event can move an instance, so xprevious and yprevious hold where it stood
  // when the frame began.
  run_pass([](Instance& inst) {
    inst.xprevious = inst.x;
    inst.yprevious = inst.y;
  });
  run_handlers<&Instance::on_begin_step>(kBeginStepEvent);
  run_timers();
  run_handlers<&Instance::on_step>(kStepEvent);
  run_motion();
  run_handlers<&Instance::on_end_step>(kEndStepEvent);
  if (draw_events_) run_draw_passes();
  // Sound advances by the nominal frame length, 1/60 s at 60 frames a second, not by measured
  // time.
  audio().update(1.0 / frame_rate_);
  // Read before pace, so the wait does not count as work in the possible frame rate.
  frame_work_ms_ = millis() - work_start;
  platform().pace(frame_rate_);
  ++frame_count_;
  measure_fps();
  // Destroyed instances are freed here because no pass is walking the lists any more.
  release_destroyed();
  apply_pending();
}

void Runtime::release_destroyed() {
  if (!lists_.any_destroyed()) return;
  // The pointer lists go first: they must let go of the dead instances before the last line frees
  // them, and the draw list still asks each one whether it exists.
  lists_.drop_destroyed();
  std::erase_if(draw_sorted_, [](const Instance* inst) { return !inst->exists(); });
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& inst) { return !inst->exists(); });
}

// ---- room changes ------------------------------------------------------------------------

void Runtime::apply_pending() {
  Pending what = pending_;
  // Cleared before acting, so a change requested by an event during the switch is kept for the end
  // of the next step.
  pending_ = Pending::None;
  switch (what) {
    case Pending::None:
      return;
    case Pending::Goto:
      leave_room(room_persistent(room_));
      enter_room(pending_room_, false);
      return;
    case Pending::Restart:
      // A restart keeps nothing even in a persistent room, so enter_room builds it from the
      // definition again. Persistent instances stay.
      leave_room(false);
      enter_room(room_, false);
      return;
    case Pending::GameRestart:
      run_pass([](Instance& inst) { inst.on_game_end(); });
      // Takes persistent instances too, unlike a room change.
      clear_everything();
      on_before_game_start();
      enter_room(0, true);
      return;
    case Pending::GameEnd:
      run_pass([](Instance& inst) { inst.on_game_end(); });
      clear_everything();
      ended_ = true;
      return;
  }
}

// Room end for everyone; then the room's own instances are kept (room kept alive) or removed.
void Runtime::leave_room(bool keep_room) {
  run_pass([](Instance& inst) { inst.on_room_end(); });
  forget_draw_order();
  RoomState& state = rooms_[static_cast<std::size_t>(room_)];
  state.kept.clear();
  state.has_kept = keep_room;
  // Clean-up runs first, while the instance list is whole, so it may look other instances up;
  // what it creates is treated like the rest.
  if (!keep_room)
    for (std::size_t i = 0; i < instances_.size(); ++i)
      if (instances_[i]->exists() && !instances_[i]->persistent) destroy(*instances_[i], false);
  std::vector<std::unique_ptr<Instance>> staying;
  for (std::unique_ptr<Instance>& inst : instances_) {
    if (!inst->exists()) continue;  // released with the old list
    if (inst->persistent) {
      staying.push_back(std::move(inst));
    } else {
      // Lookups by id must not reach an instance while its room is away; enter_room registers it
      // again.
      forget_id(inst->id_);
      inst->away_ = true;
      state.kept.push_back(std::move(inst));
    }
  }
  instances_ = std::move(staying);
  std::stable_sort(instances_.begin(), instances_.end(),
                   [](const auto& a, const auto& b) { return a->order_ < b->order_; });
  // Needed after the swap above, as the lists still point at instances that left or were freed.
  lists_.rebuild(instances_);
}

void Runtime::enter_room(RoomId id, bool game_start) {
  room_ = id;
  RoomState& state = rooms_[static_cast<std::size_t>(id)];
  if (state.def.speed) set_frame_rate(*state.def.speed);
  // A kept room returns as it was left: neither its placements nor its creation code run again,
  // only the room start event.
  if (state.has_kept) {
    forget_draw_order();
    for (auto& inst : state.kept) {
      if (!inst->exists()) continue;  // destroyed while away: released with the list below
      by_id_[inst->id_] = inst.get();
      inst->away_ = false;
      instances_.push_back(std::move(inst));
    }
    state.kept.clear();
    state.has_kept = false;
    // Persistent instances that came along are mixed back in by age: one with order 7 lands
    // between returning ones with 3 and 9.
    std::stable_sort(instances_.begin(), instances_.end(),
                     [](const auto& a, const auto& b) { return a->order_ < b->order_; });
    lists_.rebuild(instances_);
  } else {
    for (std::size_t i = 0; i < state.def.instances.size(); ++i) {
      const Placement placement{id, static_cast<int>(i)};
      // A persistent instance made by this placement on an earlier visit is still here.
      if (find_first(kAll, [&](const Instance& inst) { return inst.placement_ == placement; })) continue;
      const PlacedInstance& placed = state.def.instances[i];
      Instance* inst = create(classes_.find(placed.class_name), placed.x, placed.y);
      // A placement whose class cannot be made is skipped.
      if (!inst) continue;
      inst->placement_ = placement;
      // The create event may already have destroyed the instance.
      if (inst->exists() && placed.creation_code) placed.creation_code(*inst);
    }
    if (state.def.creation_code) state.def.creation_code(*this);
  }
  // Both events come after the placements and creation code, so handlers find the room filled.
  if (game_start) run_pass([](Instance& inst) { inst.on_game_start(); });
  run_pass([](Instance& inst) { inst.on_room_start(); });
}

void Runtime::clear_everything() {
  // The size is read anew each round, so an instance created by a clean-up event is cleaned up as
  // well.
  for (std::size_t i = 0; i < instances_.size(); ++i) destroy(*instances_[i], false);
  instances_.clear();
  lists_.rebuild(instances_);
  by_id_.clear();
  id_cache_ = {};
  forget_draw_order();
  for (RoomState& r : rooms_) {
    for (auto& inst : r.kept) destroy(*inst, false);
    r.kept.clear();
    r.has_kept = false;
    // Undoes set_room_persistent and room_discard, so a restarted game begins with the flags its
    // rooms were defined with.
    r.persistent = r.def.persistent;
  }
  other_stack_.clear();
  room_ = -1;
}

}  // namespace rt
