#pragma once
// The keepers' talk progress: which four topics each keeper offers now. It lives in the save
// slot's static flags (FLAG_STATIC::SHOP_HOST) as text, so it travels with the slot and no two
// slots share it:
//   {"shop_host_test":["sdt_1_2","sdt_2_1","sdt_3_1","sdt_4_1"]}
// -4 (no progress) in a new game. A damaged text is logged and the keepers start afresh.
namespace hw {

class Game;
class shop_host;

// The keeper's `dialog` from its entry in the progress, else from its `dialog_init`.
void Shop_GetDialog(Game& game, shop_host& keeper);
// Stores the keeper's `dialog` as its entry, keeping the other keepers' entries.
void Shop_SaveDialog(Game& game, const shop_host& keeper);

}  // namespace hw
