/*
 * Reads the local calendar date from the system clock, or gives the default Date on failure.
 */
#include "runtime/platform.h"

#include <ctime>

namespace rt {

Date Platform::local_date() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

}  // namespace rt
