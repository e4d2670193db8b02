#pragma once
#include <string>

#include "fights/nimbra/nimbra_conventions.h"

namespace hw::nimbra {

// The eleven-page greeting before the first turn, and the two pages at its frame 820.
std::string turn0_intro(const Game& game);
std::string turn0_remark(const Game& game);

}  // namespace hw::nimbra
