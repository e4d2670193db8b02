/*
 * Binds the shared packed-list logic to the phone's run of static flag slots, so that reading,
 * counting and changing contacts all forward to one constant SlotList. Names and events work from
 * the class value instead, through an instance created for the purpose.
 */
#include "core/lists/phone_list.h"

#include "core/flags/flag_store.h"
#include "core/lists/class_kind.h"
#include "core/lists/short_lived.h"
#include "core/lists/slot_list.h"

namespace hw {

namespace {
constexpr SlotList kPhone{FLAG_STATIC::PHONE, kPhoneSize, "phone"};
}  // namespace

bool Phone_IsValid(const Game& game, const rt::Value& cls) { return is_class_of_kind(game, cls, "phone"); }
bool Phone_IsSlotValid(double position) { return kPhone.is_position(position); }

rt::Value Phone_Get(const Game& game, double position) { return kPhone.get(game, position); }
bool Phone_Set(Game& game, double position, const rt::Value& cls) { return kPhone.set(game, position, cls); }
bool Phone_Update(Game& game) {
  kPhone.compact(game);
  return true;
}
int Phone_GetNumber(const Game& game) { return kPhone.count(game); }
bool Phone_Add(Game& game, const rt::Value& cls) { return kPhone.add(game, cls); }
bool Phone_Remove(Game& game, double position) { return kPhone.remove(game, position); }

std::string Phone_GetName(Game& game, const rt::Value& cls) {
  if (!Phone_IsValid(game, cls)) return "";
  return rt::to_display_string(read_class_field(game, class_of_value(game, cls), "_name"));
}

bool Phone_CallEvent(Game& game, const rt::Value& cls, int event, double position) {
  // Position -1 passes as well, for a contact run without a list position. The position is only
  // handed to the instance and is not compared with what the list holds there.
  if (!Phone_IsValid(game, cls) || !(Phone_IsSlotValid(position) || position == -1)) return false;
  run_class_event(game, class_of_value(game, cls), "_phone_slot", position, event);
  return true;
}

}  // namespace hw
