#pragma once
// The text form of one flag table: a single line of JSON, an object from slot number (as a
// decimal key) to value.
//
//   {"0":"Player","1":1.0,"3":20.0,"36":"room_lobby","40":{"number":"inf"}}
//
// A finite number is a JSON number written in its shortest exact form, so it reads back
// bit-exactly; infinities and NaN, which JSON lacks, are {"number":"inf"|"-inf"|"nan"}. A string
// is a JSON string, so "123" stays a string.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace hw {

using FlagTable = std::map<int, rt::Value>;

std::string flag_table_to_line(const FlagTable& table);

// The table the line holds. Entries with a key that is no slot number or a value that is neither
// a number nor a string (a number no double holds, such as 1e999, among them) are skipped and
// counted in `skipped`; a line that is no JSON object, or that nests deeper than a flag file
// ever does, gives nothing.
std::optional<FlagTable> flag_table_from_line(std::string_view line, int* skipped = nullptr);

// Removes the infinite and not-a-number entries and gives their count. The line keeps them for
// tables in memory, but in a file on disk they can only be damage.
int drop_non_finite(FlagTable& table);

}  // namespace hw
