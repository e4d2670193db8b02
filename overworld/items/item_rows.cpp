/*
 * Holds the item table as compile-time data and answers two questions about it: which row belongs
 * to a class name, and which of a text's two languages to show. A caller first gets a row from
 * find_item_row, then passes one of its Words to words_in_language to get a string it owns. Rows
 * with special uses point to functions from item_hooks, which receive the same row back and read
 * their amount or page from it. Nothing here changes at run time, so row pointers and the text
 * views inside them stay valid until the program ends.
 */
#include "overworld/items/item_rows.h"

#include <array>

#include "core/util/language.h"
#include "overworld/items/item_hooks.h"

namespace hw {

namespace {

// An amount meant to exceed any HP gap, not a flag that other code tests for. It is larger than a
// 32-bit int can hold (2147483647), so it has to stay a double on its way to the heal.
// item_hooks.cpp has its own constant of the same name and value for item_dorrit, so a change here
// does not reach that item.
constexpr double kFullHeal = 9999999999;
// This is only the label; the healing comes from each row's heal, which is set separately. The six
// rows that share it use different amounts: kFullHeal for item_quen and item_cake, 1145141919810
// for item_tollan, and 999999999 for the jn, vorn and pym rows. A new row with this label must set
// heal too, since it defaults to 0.
constexpr Words kFullHp{"{font 1}{color `lime`}+Full HP", "{color `lime`}+{font 0}满{font 1}HP"};
// Serves as both the info and the drop page of item_steak and item_noodles, so one edit here
// changes four pages. The item_nimbra rows take the other way and leave info and drop empty, which
// means they have no page of their own for these operations.
constexpr Words kCheatWarning{"* if you see this, that meant &  you are a dirty hacker&  or some bug appeared.",
                              "* 如果你看到这个, &  说明你是个肮脏的黑客, &  或者说是出bug了。"};

// Amounts in the texts are typed by hand and must follow the numbers: item_apple says 40 in its
// label, use and info and heals 40, item_ferrow's 1+5+7+4+9 is its heal of 26, and item_vuz's
// 1+1+4+5+1+4 is 16. For item_11454 the 30 sits in raise_hp_max, which ignores the row. The use
// page of item_dorrit and item_zeblin is just their ordinary case, as their own_use may show
// another. Fields must be written in ItemRow's member order, or the table does not compile.
constexpr std::array kRows = {
    ItemRow{.class_name = "item_knife", .name = {"{font 1}Real Knife", "{font 0}真正的刀{font 0}"}},
    ItemRow{.class_name = "item_locket", .name = {"{font 1}The Locket", "{font 0}挂坠盒{font 0}"}},
    ItemRow{.class_name = "item_shield",
            .name = {"Shield", "{font 0}盾{font 0}"},
            .label = {"{font 1}An armor{font 0}", "{font 0}护甲{font 0}"},
            .use = {"* 你装备了盾。"},
            .info = {"* 盾{sleep 15}&* 在战斗中按住空格可以使用"},
            .drop = {"* 请前往商店卖出。"},
            .price_buy = 40,
            .price_sell = 30,
            .shop_description = {"{font 1}Shield&Can use by&pressing [space]&in battle", "盾&可以在战斗&中按住[空格]&来使用"}},
    ItemRow{.class_name = "item_quen",
            .name = {"{font 0}Quen", "{font 0}Quen{font 0}"},
            .label = kFullHp,
            .use = {"{font 0}* You asked Quen for help. &{sleep 15}* He filled your HP, yay!&{sleep 15}* Your HP was maxed out.",
                    "{font 0}* {font 0}你寻求了Quen的帮助。&{sleep 15}{font 0}* 他给你血回满了, 好耶!&{sleep 15}{font 0}* "
                    "{font 0}你的{font 0}HP{font 0}已满!"},
            .info = {"{font 0}* Quen&{sleep 20}* Creator of MIREFALL Engine. &{sleep 20}* Can make your HP maxed out. ",
                     "{font 0}* {font 0}Quen&{font 0}{sleep 20}* MIREFALL Engine{font 0}的作者。&{font 0}{sleep 20}* "
                     "{font 0}可以让你的{font 0}HP{font 0}回满。{font 0}{pause}{clear}"
                     "* 顺便一提, {font 0}Quen{font 0}读作“困”。&{sleep 20}* 难怪一看到他就犯困了。"},
            .drop = {"* You let Quen go.", "* 你放走了Quen。"},
            .heal = kFullHeal},
    ItemRow{.class_name = "item_apple",
            .name = {"{font 0}Apple", "{font 0}苹果{font 0}"},
            .label = {"{font 1}{color `lime`}+40 HP"},
            .use = {"{font 0}* An apple a day, &  keeps the doctor away. {sleep 20}&* You recovered 40 HP. ",
                    "{font 0}* {font 0}一天一苹果, 医生远离我。&{sleep 20}{font 0}* {font 0}你恢复了{font 0}40{font 0}点"
                    "{font 0}HP{font 0}。"},
            .info = {"{font 1}* Apple&{sleep 20}* An apple a day, keeps the doctor away. &{sleep 20}* Can recover 40 HP.",
                     "{font 0}* {font 0}苹果&{sleep 20}{font 0}* {font 0}一天一苹果, 医生远离我。&{sleep 20}{font 0}* "
                     "{font 0}可以恢复{font 0}40{font 0}点{font 0}HP{font 0}。"},
            .drop = {"{font 0}* You throw Apple away.", "{font 0}* {font 0}你扔掉了苹果。"},
            .heal = 40},
    ItemRow{.class_name = "item_cake",
            .name = {"{font 0}Cake", "{font 0}蛋糕{font 0}"},
            .label = kFullHp,
            .use = {"{font 0}* You ate Cake &{sleep 20}* Your HP was maxed out.",
                    "{font 0}* {font 0}你吃掉了蛋糕。&{sleep 20}{font 0}* {font 0}你的{font 0}HP{font 0}已满!"},
            .info = {"{font 0}* Cake&{sleep 20}* A delicious Cake. &{sleep 20}* Can make your HP max out.",
                     "{font 0}* {font 0}蛋糕&{sleep 20}{font 0}* {font 0}一个美味的蛋糕。&{sleep 20}{font 0}* "
                     "{font 0}可以让你的{font 0}HP{font 0}回满。"},
            .drop = {"{font 0}* You throw Cake away.", "{font 0}* {font 0}你扔掉了蛋糕。"},
            .heal = kFullHeal},
    ItemRow{.class_name = "item_tollan",
            .name = {"Lambrook"},
            .label = kFullHp,
            .use = {"* You asked the game author for&  help.{pause}{clear}* He cleared your Karma and made&  your HP maxed "
                    "out and ran away.",
                    "* 你寻求游戏作者的帮助。{pause}{clear}* 你Tollan大跌把你业报去了然后给你&  回满了血然后跑路了。"},
            .info = {"* Lambrook{sleep 15}&* The author of this game.{sleep 15}&* Just a loser.",
                     "* Lambrook{sleep 15}&* 这个游戏的作者。{sleep 15}&* 就是个寄吧。"},
            .drop = {"* Tollan ran away.", "* 你Tollan大跌陶艺了。"},
            .heal = 1145141919810,
            .effect = clear_karma_then_heal},
    ItemRow{.class_name = "item_ferrow",
            .name = {"Ferrow"},
            .label = {"{font 1}{color `lime`}+26 HP"},
            .use = {"* You want to eat Ferrow.{sleep 20}&* He gave you a slap and ran&  away.{sleep 20}{clear}* You got a "
                    "cat claw mark on your&  face.{pause}{clear}* You recovered 1+5+7+4+9 HP.",
                    "* 你想吃掉Ferrow。{sleep 20}&* Ferrow给了你一巴掌然后跑走了。{sleep 20}&* 你脸上喜提猫爪痕。{pause}{clear}* "
                    "你恢复了1+5+7+4+9点HP。"},
            .info = {"* Lanternmoth_Ferrow{sleep 15}&* A Nekomusume.{sleep 15}&* Can recover 1+5+7+4+9 HP.",
                     "* Lanternmoth_Ferrow{sleep 15}&* 事猫娘。{sleep 15}&* 可以恢复1+5+7+4+9点HP。"},
            .drop = {"* Ferrow gave you a slap and&  ran away.", "* Ferrow给了你一巴掌然后跑路了。"},
            .heal = 26},
    ItemRow{.class_name = "item_dorrit",
            .name = {"Dorrit"},
            .label = {"{font 1}{color `red`}-1 HP"},
            .use = {"* You ate Dorrit.{sleep 20}&* You lost 1 HP.{sleep 20}&* Your KR was cleared.",
                    "* 你吃了Dorrit。{sleep 20}&* 你失去了1点HP。{sleep 20}&* 你的KR清空了。"},
            .info = {"* Dorrit{sleep 15}&* Dorrit.{sleep 15}&* Can recover -1 HP.",
                     "* Dorrit{sleep 15}&* Dorrit。{sleep 15}&* 可以恢复-1点HP。"},
            .drop = {"* Dorrit ran away.", "* Dorrit陶艺了。"},
            .own_use = use_dorrit},
    ItemRow{.class_name = "item_zeblin",
            .name = {"Zeblin"},
            .label = {"{font 1}{color `red`}-1 HP"},
            .use = {"* You ate Zeblin.{sleep 20}&* You lost 1 HP.", "* 你吃了Zeblin。{sleep 20}&* 你失去了1点HP。"},
            .info = {"* Zeblin{sleep 15}&* Can recover -1 HP.", "* Zeblin{sleep 15}&* 可以恢复-1点HP。"},
            .drop = {"* Zeblin ran away.", "* Zeblin陶艺了。"},
            .own_use = use_zeblin},
    ItemRow{.class_name = "item_orvak",
            .name = {"Orvak"},
            .label = {"{font 1}{color `lime`}+55 HP"},
            .use = {"* You ate Orvak.{sleep 20}&* You recovered 55 HP.", "* 你吃了Orvak。{sleep 20}&* 你恢复了55点HP。"},
            .info = {"* Orvak{sleep 15}&* Can recover 55 HP.", "* Orvak{sleep 15}&* 可以恢复55点HP。"},
            .drop = {"* You threw Orvak.", "* 你扔掉了Orvak。"},
            .heal = 55},
    ItemRow{.class_name = "item_vuz",
            .name = {"VUZ"},
            .label = {"{font 1}{color `lime`}+16 HP"},
            .use = {"* You ate VUZ.{sleep 20}&* You recovered {font 1}1+1+4+5+1+4{font 0} HP.",
                    "* 你吃了VUZ。{sleep 20}&* 你恢复了1+1+4+5+1+4点HP。"},
            .info = {"* VUZ{sleep 15}&* Can recover {font 1}1+1+4+5+1+4{font 0} HP.",
                     "* VUZ{sleep 15}&* 可以恢复1+1+4+5+1+4点HP。"},
            .drop = {"* You threw VUZ.", "* 你扔掉了VUZ。"},
            .heal = 16},
    ItemRow{.class_name = "item_11454",
            .name = {"29 59 14 6C"},
            .label = {"{font 1}{color `yellow`}+30 MaxHP", "{font 1}{color `yellow`}+30 HP上限"},
            .use = {"* You typed [29 59 14 6C].{sleep 20}&* Inscreased 30 to your max HP.",
                    "* 你输入了[29 59 14 6C]。{sleep 20}&* 你的HP上限被增加了30。"},
            .info = {"* 29 59 14 6C{sleep 15}&* Unknown.", "* 29 59 14 6C{sleep 15}&* Unknown。"},
            .drop = {"* 29 59 14 6C.", "* 29 59 14 6C。"},
            .effect = raise_hp_max},
    ItemRow{.class_name = "item_qeb",
            .name = {"QEB233", "QEBqeb233"},
            .label = {"{font 1}{color `lime`}+78 HP"},
            .use = {"* You ate QEB.{sleep 20}&* You recovered 78 HP.", "* 你吃了qeb。{sleep 20}&* 你恢复了78点HP。"},
            .info = {"* QEB233{sleep 15}&* Can recover 78 HP.", "* QEBqeb233{sleep 15}&* 可以恢复78点HP。"},
            .drop = {"* QEB ran away.", "* qeb陶艺了。"},
            .heal = 78},
    ItemRow{.class_name = "item_steak",
            .name = {"FaceSteak", "脸型牛排"},
            .label = {"{font 1}{color `lime`}+60 HP"},
            .use = {"* You ate the Face Steak.{sleep 15}&* You recovered 60 HP.", "* 你吃了脸型牛排。{sleep 15}&* 你恢复了60点HP。"},
            .info = kCheatWarning,
            .drop = kCheatWarning,
            .heal = 60,
            .removed_before_effect = true,
            .drop_keeps = true,
            .name_short_serious = {"Steak", "牛排"}},
    ItemRow{.class_name = "item_noodles",
            .name = {"I.Noodles", "方便面"},
            .label = {"{font 1}{color `lime`}+90 HP"},
            .use = {"* They're better dry.{sleep 15}&* You recovered 90 HP.", "* 生吃更好。{sleep 15}&* 你恢复了90点HP。"},
            .info = kCheatWarning,
            .drop = kCheatWarning,
            .heal = 90,
            .removed_before_effect = true,
            .drop_keeps = true},
    ItemRow{.class_name = "item_nimbra_cinderveld_fruit",
            .name = {"Cinderveld Fruit", "热袋水果"},
            .label = {"{color `lime`}+80 HP"},
            .use = {"* You ate Cinderveld Fruit.{sleep 15}&* From Cinderveld, hot to melted.{sleep 15}&* You recovered 80 HP.",
                    "* 你吃掉了热袋水果。{sleep 15}&* 是一袋来自热带的水果, 都被热化了。{sleep 15}&* 你恢复了80点HP。"},
            .heal = 80},
    ItemRow{.class_name = "item_nimbra_corn",
            .name = {"Black Corn", "黑色玉米"},
            .label = {"{color `lime`}+60 HP"},
            .use = {"* You ate Black Corn.{sleep 15}&* There even a bowknot on it.{sleep 15}&* You recovered 60 HP.",
                    "* 你吃掉了黑色玉米。{sleep 15}&* 上面甚至有个蝴蝶结。{sleep 15}&* 你恢复了60点HP。"},
            .heal = 60},
    ItemRow{.class_name = "item_nimbra_pepper",
            .name = {"Sichuan Pepper", "花椒"},
            .label = {"{color `lime`}+40 HP"},
            .use = {"* You ate Sichuan Pepper.{sleep 15}&* Taste like crab...?{sleep 15}&* You recovered 40 HP.",
                    "* 你吃掉了花椒。{sleep 15}&* 有种蟹肉的味道...?{sleep 15}&* 你恢复了40点HP。"},
            .heal = 40},
    ItemRow{.class_name = "item_nimbra_cyber_milktea",
            .name = {"Cyber Milktea", "赛博奶茶"},
            .label = {"{color `lime`}+30 HP"},
            .use = {"* You drank Cyber Milktea.{sleep 15}&* I think I just drank nothing.{sleep 15}&* You recovered 30 HP.",
                    "* 你喝掉了赛博奶茶。{sleep 15}&* 感觉喝了和没喝似的。{sleep 15}&* 你恢复了30点HP。"},
            .heal = 30},
    ItemRow{.class_name = "item_nimbra_jn",
            .name = {"JN-NJ"},
            .label = kFullHp,
            .use = {"* You ate JN-NJ, &  the Text of this AU!{pause}{clear}* Wait, you ate him?{sleep 15}&  It's a guy on "
                    "upper narrative!{pause}{clear}* Anyways, your HP was maxed out.{sleep 15}&  and you remember the "
                    "memory&  of the multiverse.{pause}{clear}* Your ATK dropped.",
                    "* 你吃下了JN-NJ, 是这个AU的文案作者! {pause}{clear}* 等会儿, 你把他吃了?{sleep 15}&  "
                    "那可是一个上层叙事的家伙啊!{pause}{clear}* 唉, 不管怎么说, 你的HP已满。{sleep 15}&  "
                    "同时你想起来了多元宇宙的回忆。{pause}{clear}* 你的攻击下降了。"},
            .heal = 999999999},
    ItemRow{.class_name = "item_nimbra_vorn",
            .name = {"vorn"},
            .label = kFullHp,
            .use = {"* You ate vorn...what?{pause}{clear}* Although this is the creator of&  this AU, But it is safe&  to "
                    "eat whole vorn?{pause}{clear}* Anyways, your HP was maxed out,&  And your ATK and DEF "
                    "increased.{pause}{clear}* Why? {sleep 15}I don't know, &  you can ask himself.",
                    "* 你吃掉了vorn...嗯?{pause}{clear}* 虽然说这是这个AU的原作者, &  但是吃一个vorn真的好吗?{pause}{clear}* "
                    "反正, 你的HP已满, &  同时你的攻击和防御都加强了。{pause}{clear}* 为什么? {sleep 15}我也不知道, &  "
                    "你可以问问他。"},
            .heal = 999999999},
    ItemRow{.class_name = "item_nimbra_pym",
            .name = {"pym"},
            .label = kFullHp,
            .use = {"* You ate myp...I mean pym{pause}{clear}* Taste like vegetative (what){pause}{clear}* Your HP was maxed "
                    "out.",
                    "* 你吃掉了皮燕麦...呸, 是pym{pause}{clear}* 一股植物人的味道 (确信){pause}{clear}* 你的HP已满。"},
            .heal = 999999999},
};

}  // namespace

// The choice is made for each text, not for a whole row. With Chinese set, item_ferrow shows its
// name from the en slot, because it has no zh, but its use page from zh. The fallback works in one
// direction only: an empty en is not replaced by zh, so a text that exists in one language must
// stand in en, as the Chinese pages of item_shield do. A Words left at its default gives an empty
// string in both languages.
std::string words_in_language(const Game& game, Words words) {
  // Both branches are views, so the explicit std::string makes the copy that the caller owns. The
  // language is read at each call, so a string kept from before a language change stays in the old
  // language.
  return std::string(IsChs(game) && !words.zh.empty() ? words.zh : words.en);
}

// Scans the table from the top and compares whole names, case included. Names must be unique,
// because the first match wins and a second row with the same class_name would never be found. The
// result points into the table itself: the caller must not free it and may keep it.
const ItemRow* find_item_row(std::string_view class_name) {
  // The loop variable has to be a reference, since its address is returned. With a copy, the
  // pointer would dangle as soon as the function ends.
  for (const ItemRow& row : kRows)
    if (row.class_name == class_name) return &row;
  // Reached for an empty name and for base classes such as "item", which have no row.
  // register_items relies on this null to detect an item class that lacks its row.
  return nullptr;
}

}  // namespace hw
