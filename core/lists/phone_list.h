#pragma once
// The phone's eight contact positions and contact class data and calls.
#include <string>

#include "runtime/value.h"

namespace hw {

class Game;

namespace PHONE_EVENT {
inline constexpr int CALL = 0;
}  // namespace PHONE_EVENT

inline constexpr int kPhoneSize = 8;

bool Phone_IsValid(const Game& game, const rt::Value& cls);
bool Phone_IsSlotValid(double position);

rt::Value Phone_Get(const Game& game, double position);  // -1 outside 0 to 7
bool Phone_Set(Game& game, double position, const rt::Value& cls);
bool Phone_Update(Game& game);
int Phone_GetNumber(const Game& game);
bool Phone_Add(Game& game, const rt::Value& cls);
bool Phone_Remove(Game& game, double position);

std::string Phone_GetName(Game& game, const rt::Value& cls);  // "" when the class is no contact
bool Phone_CallEvent(Game& game, const rt::Value& cls, int event, double position = -1);

}  // namespace hw
