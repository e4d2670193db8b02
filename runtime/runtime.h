#pragma once
// The steppable game runtime: classes, instances, rooms, the frame loop and the back ends.
// One call to step() runs one frame in this order:
//   input poll -> begin step -> timers -> step -> built-in motion -> end step ->
//   pre-draw -> draw -> post-draw -> screen-layer draw -> present -> release -> pending room change
// Each pass visits the instances that existed when it began, in creation order; the draw passes
// visit them by depth (larger first), ties in creation order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/class_registry.h"
#include "runtime/fields.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/instance_lists.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/render.h"
#include "runtime/room.h"
#include "runtime/screen_mapping.h"
#include "runtime/sprite.h"

namespace rt {

struct Backends {
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Audio> audio;
};

class Runtime {
 public:
  explicit Runtime(Backends backends);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  virtual ~Runtime();

  ClassRegistry& classes() { return classes_; }
  const ClassRegistry& classes() const { return classes_; }
  SpriteRegistry& sprites() { return sprites_; }
  const SpriteRegistry& sprites() const { return sprites_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Platform& platform() { return *backends_.platform; }
  const Platform& platform() const { return *backends_.platform; }
  Renderer& renderer() { return *backends_.renderer; }
  Audio& audio() { return *backends_.audio; }
  ScreenMapping& screen_mapping() { return screen_mapping_; }
  // Global variables by name. The game installs its own host; until then a plain tag table serves.
  FieldHost& globals() { return *globals_; }
  void set_globals(FieldHost* host) { globals_ = host ? host : &plain_globals_; }

  // Rooms. The first room added is the one the game starts in. Changes happen at frame end.
  RoomId add_room(RoomDef def);
  RoomId room_find(std::string_view name) const;  // -1 when no room has that name
  const RoomDef* room_def(RoomId id) const;
  std::string room_name(RoomId id) const;  // "" for no room
  RoomId room() const { return room_; }
  void room_goto(RoomId id);
  void room_restart();
  void set_room_persistent(RoomId id, bool keep_alive);
  bool room_persistent(RoomId id) const;
  // Clears the room's keep-alive mark and drops what it kept while away (their clean-up runs, not
  // their destroy event), so its next visit builds it anew.
  void room_discard(RoomId id);
  void game_restart();
  void game_end();
  bool game_ended() const { return ended_; }

  // Enters the first room (running game start) if the game has not started; step() calls it too.
  void start();
  void step();
  std::uint64_t frame_count() const { return frame_count_; }

  // Instances. The create event runs inside these calls, after the position and depth are set.
  Instance* create(ClassId cls, double x, double y);
  Instance* create_depth(ClassId cls, double x, double y, double depth);
  template <class T>
  T* create(double x = 0, double y = 0) {
    return static_cast<T*>(create(classes_.id_of<T>(), x, y));
  }
  template <class T>
  T* create_depth(double x, double y, double depth) {
    return static_cast<T*>(create_depth(classes_.id_of<T>(), x, y, depth));
  }
  // Runs the destroy event (when asked) and clean-up at once; memory goes at frame end.
  void destroy(Instance& inst, bool run_destroy_event = true);
  Instance* find(InstanceId id) const {
    const IdSlot& slot = id_cache_[id_slot(id)];
    return slot.id == id ? slot.inst : find_uncached(id);
  }
  bool exists(InstanceId id) const { return find(id) != nullptr; }
  // The instance when its id was asked for lately; null when not (then find() knows).
  Instance* find_cached(InstanceId id) const {
    const IdSlot& slot = id_cache_[id_slot(id)];
    return slot.id == id ? slot.inst : nullptr;
  }

  // Live instances of a class and its descendants, in creation order.
  int count(ClassId cls) const;
  Instance* first(ClassId cls) const;
  std::vector<Instance*> all(ClassId cls) const;
  template <class F>
  void for_each(ClassId cls, F&& fn) {
    const std::vector<Instance*>& members = lists_.of_class(cls);
    std::size_t n = members.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance* inst = members[i];
      if (inst->exists()) fn(*inst);
    }
  }
  // The one instance of a class and its descendants made before this frame's release, when there
  // is exactly one (it may have been destroyed this frame); null for none, several, kAll and for no
  // class.
  Instance* sole_member_of(ClassId cls) const { return lists_.sole_member(cls); }
  // The first live instance of a class and its descendants (of any class for kAll), in creation
  // order, that `accept` takes; null when none does.
  template <class F>
  Instance* find_first(ClassId cls, F&& accept) const {
    if (cls == kAll) {
      for (const auto& inst : instances_)
        if (inst->exists() && accept(*inst)) return inst.get();
      return nullptr;
    }
    for (Instance* inst : lists_.of_class(cls))
      if (inst->exists() && accept(*inst)) return inst;
    return nullptr;
  }
  template <class T>
  int count() const { return count(classes_.id_of<T>()); }
  template <class T>
  T* first() const { return static_cast<T*>(first(classes_.id_of<T>())); }
  template <class T, class F>
  void each(F&& fn) {
    for_each(classes_.id_of<T>(), [&](Instance& inst) { fn(static_cast<T&>(inst)); });
  }

  // User events run at once on the target, with `other` readable through other().
  void user_event(Instance& target, int n, Instance* other = nullptr);
  Instance* other() const { return other_stack_.empty() ? nullptr : other_stack_.back(); }

  // Time. The frame rate never goes below 1.
  double frame_rate() const { return frame_rate_; }
  void set_frame_rate(double fps);
  int measured_fps() const { return measured_fps_; }
  // What the frames of the last second would reach without waiting for the frame rate.
  int possible_fps() const { return possible_fps_; }
  double frame_work_ms() const { return frame_work_ms_; }  // the last frame's, without the wait
  double millis() const;

  // Draw events switched off for the frames while this is false (frame skip).
  void set_draw_events(bool enabled) { draw_events_ = enabled; }
  bool draw_events() const { return draw_events_; }

 protected:
  // Runs before the first room is entered at every game start (also after a restart).
  virtual void on_before_game_start() {}

 private:
  struct RoomState {
    RoomDef def;
    bool persistent = false;
    std::vector<std::unique_ptr<Instance>> kept;  // instances of a room kept alive while away
    bool has_kept = false;
  };
  enum class Pending { None, Goto, Restart, GameRestart, GameEnd };

  // The instances asked for by id lately: a bullet asking for the soul every frame never hashes.
  struct IdSlot {
    InstanceId id = kNoone;
    Instance* inst = nullptr;
  };
  static constexpr std::size_t kIdCacheSize = 64;
  static std::size_t id_slot(InstanceId id) { return static_cast<std::size_t>(id) & (kIdCacheSize - 1); }

  friend class Timers;
  Instance* find_uncached(InstanceId id) const;
  void forget_id(InstanceId id);
  Instance* spawn(ClassId cls, double x, double y, const double* depth);
  template <class Event>
  void run_pass(Event event);
  template <void (Instance::*Handler)()>
  void run_handlers(FrameEvent event);
  void run_motion();
  void run_timers();
  void run_draw_passes();
  void sort_draw_order();
  bool gather_draw_lists();
  void forget_draw_order();
  void release_destroyed();
  void apply_pending();
  void leave_room(bool keep_room);
  void enter_room(RoomId id, bool game_start);
  void clear_everything();
  void measure_fps();

  Backends backends_;
  ClassRegistry classes_;
  SpriteRegistry sprites_;
  Random random_;
  Input input_;
  ScreenMapping screen_mapping_;
  FieldHost plain_globals_;
  FieldHost* globals_ = &plain_globals_;

  std::vector<RoomState> rooms_;
  RoomId room_ = -1;
  Pending pending_ = Pending::None;
  RoomId pending_room_ = -1;
  bool started_ = false;
  bool ended_ = false;

  std::vector<std::unique_ptr<Instance>> instances_;  // creation order; dead ones until frame end
  InstanceLists lists_{classes_};
  std::unordered_map<InstanceId, Instance*> by_id_;
  mutable std::array<IdSlot, kIdCacheSize> id_cache_{};
  InstanceId next_id_ = kFirstInstanceId;
  std::uint64_t next_order_ = 0;
  std::vector<Instance*> other_stack_;
  // Every live instance by depth (larger first), ties in creation order, kept from frame to frame
  // so a frame whose depths did not change does not sort again. Emptied and marked stale when
  // instances leave or rejoin in bulk (room changes), so it never holds a released instance.
  std::vector<Instance*> draw_sorted_;
  bool draw_sorted_stale_ = true;
  std::vector<Instance*> draw_visible_;  // this frame's draw passes
  std::array<std::vector<Instance*>, 3> draw_handlers_;  // of those, the ones with a pre-draw, post-draw, screen-layer event

  double frame_rate_ = 60;
  std::uint64_t frame_count_ = 0;
  int measured_fps_ = 60, possible_fps_ = 60;
  double fps_window_start_ = 0, fps_window_work_ms_ = 0, frame_work_ms_ = 0;
  int fps_window_frames_ = 0;
  bool draw_events_ = true;
};

}  // namespace rt
