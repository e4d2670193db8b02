/*
 * Ends a contact's instance when it is called and resolves its two fields by name, leaving other
 * names to rt::Instance.
 */
#include "overworld/items/phone.h"

#include "core/game.h"
#include "core/lists/phone_list.h"

namespace hw {

void phone::on_user(int n) {
  if (n == PHONE_EVENT::CALL) game_of(*this).destroy(*this);
}

rt::FieldRef phone::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_phone_slot", &_phone_slot}, {"_name", &_name}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
