/*
 * Hooks the shop into the game: it registers the keeper, topic, line and screen classes, adds the
 * shop room, and hands the world its shop start-up and shutdown functions through WorldSeams.
 * Dialog text can then open a shop with a typer command that ends in Shop_Start.
 */
#include "overworld/shop/register_shop.h"

#include "core/game.h"
#include "core/world/world_seams.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "overworld/shop/shop_registry.h"
#include "overworld/shop/shop_travel.h"
#include "overworld/shop/shop_ui_deeperpart.h"
#include "text/text_typer.h"
#include "text/typer_services.h"

namespace hw {

namespace {

void fill_world_seams(Game& game) {
  WorldSeams& seams = game.state<WorldSeams>();
  seams.shop_init = [](Game& g) { Shop_Init(g); };
  seams.shop_uninit = Shop_Uninit;
}

// `{shop n}` enters shop n; an argument that is no number does nothing.
void add_shop_command(Game& game) {
  register_typer_command(game, "shop", [](CommandContext& ctx, CommandArgs args) {
    // The number test has to come before std::get, which throws when the value holds something
    // else.
    if (!ctx.typer || args.empty() || !is_number(args[0])) return;
    Shop_Start(game_of(*ctx.typer), std::get<double>(args[0]));
  });
}

}  // namespace

void register_shop(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<shop_host, rt::Instance>("shop_host");
  c.add<shop_host_test, shop_host>("shop_host_test");
  register_topics(game);
  c.add<shop_dialog_typer, rt::Instance>("shop_dialog_typer");
  c.add<shop, rt::Instance>("shop");
  c.add<shop_ui_deeperpart, rt::Instance>("shop_ui_deeperpart");
  // Only the controller and a size marker are placed; the shop creates its keeper, its wares and
  // the layer behind its panel itself.
  game.add_room({.name = kShopRoom,
                 .width = 320,
                 .height = 240,
                 .instances = {{.class_name = "shop"}, {.class_name = "hint_half_size"}}});
  fill_world_seams(game);
  add_shop_command(game);
}

}  // namespace hw
