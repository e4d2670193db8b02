#pragma once
// Values of typer markup arguments. A bare token resolves to a macro's value or to the number it
// spells; one that is neither is "no value", which every command treats as a missing argument.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hw {

using MarkupValue = std::variant<std::monostate, double, bool, std::string>;

inline bool is_number(const MarkupValue& v) { return std::holds_alternative<double>(v); }
inline bool is_string(const MarkupValue& v) { return std::holds_alternative<std::string>(v); }

// The finite number a whole token spells ("12", "-0.5", "+3"), or nothing.
std::optional<double> parse_markup_number(std::string_view token);

// The text a value inserts: whole numbers without decimals, others with up to six significant
// decimals and no trailing zeros; truth values as "true"/"false"; no value as "".
std::string markup_text_of(const MarkupValue& v);

}  // namespace hw
