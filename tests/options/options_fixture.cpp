/*
 * Finds a typer by id and strips a leading prefix; a gone instance or another type gives "".
 */
#include "options/options_fixture.h"

#include "text/text_typer.h"

namespace test {

std::string OptionsGame::text_of(rt::InstanceId typer, std::string_view prefix) {
  auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
  if (!t) return "";
  std::string text = t->text();
  if (text.starts_with(prefix)) text.erase(0, prefix.size());
  return text;
}

}  // namespace test
