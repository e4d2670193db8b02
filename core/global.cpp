#include "core/global.h"

namespace hw {

rt::FieldRef Global::member_field(std::string_view name) {
  return rt::find_member(name, {
                                   {"debug", &debug},
                                   {"undead", &undead},
                                   {"mode", &mode},
                                   {"language", &language},
                                   {"battle", &battle},
                                   {"shop", &shop},
                                   {"tas", &tas},
                                   {"kr", &kr},
                                   {"shield", &shield},
                                   {"shield_useable", &shield_useable},
                                   {"shielding", &shielding},
                                   {"shieldval", &shieldval},
                                   {"jolt", &jolt},
                                   {"controller", &controller},
                               });
}

}  // namespace hw
