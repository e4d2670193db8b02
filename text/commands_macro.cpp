// Macros and inserted text: define, undefine, insert, if.
#include <compare>

#include "text/command_args.h"
#include "text/typer_engine.h"

namespace hw {

namespace {

// Numbers and strings can become text; a truth value cannot. Null is refused too, so callers can
// pass arg_at() directly and a missing argument fails the same test.
bool is_insertable(const MarkupValue* v) { return v && (is_number(*v) || is_string(*v)); }

// Lets a truth value be compared with a number: true against 1 becomes 1.0 against 1.0 and is
// equal. Other values pass unchanged.
MarkupValue truth_as_number(const MarkupValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  return v;
}

// The ordering of two numbers, or of two strings by their characters' codes.
std::partial_ordering compare_values(const MarkupValue& a, const MarkupValue& b) {
  // Both values must be of the same kind, which run_if checks first; with a number and a string,
  // std::get would throw.
  if (is_number(a)) return std::get<double>(a) <=> std::get<double>(b);
  return std::get<std::string>(a).compare(std::get<std::string>(b)) <=> 0;
}

// An unknown operator gives nothing rather than false, so run_if stops instead of taking the else
// text.
std::optional<bool> apply_operator(std::string_view op, std::partial_ordering order) {
  if (op == "==") return order == 0;
  if (op == "!=") return order != 0;
  if (op == ">") return order > 0;
  if (op == ">=") return order >= 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  return std::nullopt;
}

// The arguments are value, operator, value, text, and optionally the word else with a second text.
// For example 3, ">", 2, "yes", "else", "no" inserts "yes"; with "<" it inserts "no".
void run_if(CommandContext& ctx, CommandArgs args) {
  if (args.size() < 4) return;
  MarkupValue a = truth_as_number(args[0]);
  MarkupValue b = truth_as_number(args[2]);
  bool comparable = (is_number(a) && is_number(b)) || (is_string(a) && is_string(b));
  const std::string* op = string_arg(args, 1);
  const MarkupValue* else_word = arg_at(args, 4);
  // The else part is checked before the comparison: a fifth argument without an insertable sixth
  // stops the whole command, even where the condition would hold.
  bool else_ok = !else_word || (is_string(*else_word) && is_insertable(arg_at(args, 5)));
  if (!comparable || !op || !is_insertable(&args[3]) || !else_ok) return;
  std::optional<bool> holds = apply_operator(*op, compare_values(a, b));
  if (!holds) return;
  if (*holds) {
    // The chosen text goes in as markup text after the command; when the condition fails and there
    // is no else, nothing is inserted.
    ctx.engine.insert_after_command(markup_text_of(args[3]));
  } else if (else_word && std::get<std::string>(*else_word) == "else") {
    ctx.engine.insert_after_command(markup_text_of(args[5]));
  }
}

}  // namespace

void add_macro_commands(CommandTable& table) {
  table.add("define", [](CommandContext& ctx, CommandArgs args) {
    const std::string* name = string_arg(args, 0);
    // The test on arg_at() also proves that a second argument exists, so args[1] is read within
    // bounds.
    if (name && is_insertable(arg_at(args, 1))) ctx.engine.macros.define(*name, args[1]);
  });
  table.add("undefine", [](CommandContext& ctx, CommandArgs args) {
    if (const std::string* name = string_arg(args, 0)) ctx.engine.macros.undefine(*name);
  });
  table.add("insert", [](CommandContext& ctx, CommandArgs args) {
    if (is_insertable(arg_at(args, 0))) ctx.engine.insert_after_command(markup_text_of(args[0]));
  });
  table.add("if", run_if);
}

}  // namespace hw
