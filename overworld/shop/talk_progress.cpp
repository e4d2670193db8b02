/*
 * Loads and saves the topics each keeper currently offers. They are kept in one static flag as
 * JSON text: an object that maps a keeper's class name to an array of four topic class names.
 * Storing names keeps the progress independent of class numbers.
 */
#include "overworld/shop/talk_progress.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "overworld/shop/shop_dialog.h"
#include "overworld/shop/shop_host.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

using nlohmann::json;

void report_damage(const std::string& why) {
  rt::files::log_problem("the shop talk progress " + why + "; the keepers start from their first topics");
}

// The stored progress as an object: empty when there is none, nothing when it is damaged.
std::optional<json> read_progress(const Game& game) {
  const rt::Value stored = Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, kShopNone);
  if (!rt::is_string(stored)) return json::object();
  // The last argument turns exceptions off, so broken text yields a discarded value; that is no
  // object, and the check below catches it together with valid JSON of another kind.
  json progress = json::parse(rt::as_string(stored), nullptr, false);
  if (!progress.is_object()) return std::nullopt;
  return progress;
}

// The four topic classes of an entry, when each names a topic class.
std::optional<std::array<double, kShopTopics>> topics_of(const Game& game, const json& entry) {
  if (!entry.is_array() || entry.size() != kShopTopics) return std::nullopt;
  std::array<double, kShopTopics> topics{};
  for (std::size_t i = 0; i < topics.size(); ++i) {
    if (!entry[i].is_string()) return std::nullopt;
    topics[i] = game.classes().find(entry[i].get<std::string>());
    // One unknown name rejects the whole entry, so a keeper never gets a mixture of stored and
    // missing topics.
    if (!is_topic_class(game, topics[i])) return std::nullopt;
  }
  return topics;
}

}  // namespace

void Shop_GetDialog(Game& game, shop_host& keeper) {
  // The first topics are set before anything is read, so each early return below leaves the keeper
  // with a full list.
  keeper.dialog = keeper.dialog_init;
  const std::optional<json> progress = read_progress(game);
  if (!progress) return report_damage("is not readable");
  const std::string name = game.classes().name_of(keeper.class_id());
  auto entry = progress->find(name);
  if (entry == progress->end()) return;
  const auto topics = topics_of(game, *entry);
  if (!topics) return report_damage("of " + name + " names no four topics");
  keeper.dialog = *topics;
}

void Shop_SaveDialog(Game& game, const shop_host& keeper) {
  // The stored object is read again so that other keepers' entries survive the save; damaged
  // progress is replaced by a new object holding this keeper alone.
  json progress = read_progress(game).value_or(json::object());
  json topics = json::array();
  for (double cls : keeper.dialog)
    topics.push_back(is_topic_class(game, cls) ? game.classes().name_of(static_cast<rt::ClassId>(cls)) : "");
  progress[game.classes().name_of(keeper.class_id())] = std::move(topics);
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, progress.dump());
}

}  // namespace hw
