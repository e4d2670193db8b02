// Turns 12 to 15: no attack, a one-second turn in a small box, a bubble, and the flavour text
// that carries the story on. Turn 12 also takes the backdrop away, makes Nimbra spareable and
// stops the silenced theme.
#include <array>
#include <span>

#include "battle/enemy_slot_fields.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"

namespace hw {

namespace {

using namespace nimbra;

// Turn number of the first kTalk row, subtracted to get an index: turn 14 reads row 14 - 12 = 2.
constexpr int kFirstTalkTurn = 12;
constexpr double kNimbraSlot = 1;

// Each page is a face number, or kKeepFace to leave the face alone, followed by the English and
// Chinese text. A nimbra_face command inside the text changes the face partway through the page.
constexpr BubblePage kTurn12[] = {
    {3, {"* Could you...&  come back?{sleep 15}{nimbra_face 0}&* If you still can......",
         "* 你...能回来吗?{sleep 15}{nimbra_face 0}&* 如果你还可以的话......"}},
};
constexpr BubblePage kTurn13[] = {
    {kKeepFace, {"* Wendal always said&  he hates humans.", "* Wendal总是说&  他讨厌人类。"}},
    {3, {"* But...{sleep 15}{nimbra_face 4}&  humans are friendly too!", "* 可是...{sleep 30}{nimbra_face 4}&  人类也很友善啊!"}},
    {3, {"* Although......", "* 虽然......"}},
    {3, {"* Although you......", "* 虽然你......"}},
};
// The last page carries its own pause and end commands, so her face goes to 0 only after the
// pause.
constexpr BubblePage kTurn14[] = {
    {3, {"* With your power...{sleep 15}{nimbra_face 0}&  you can surely bring&  everyone back.",
         "* 以你的力量...{sleep 15}{nimbra_face 0}&  一定能让大家都回来的。"}},
    {3, {"* After all...{sleep 15}{nimbra_face 4}&  travelling through&  timelines is so cool!",
         "* 毕竟...{sleep 15}{nimbra_face 4}&  穿梭时间线&  可是很酷的!"}},
    {3, {"* So, please.{pause}{nimbra_face 0}{end}", "* 所以, 拜托了。{pause}{nimbra_face 0}{end}"}},
};
// Adjacent string literals join into one text, so the fourth entry is still a single page.
constexpr BubblePage kTurn15[] = {
    {3, {"* You still keep going...?", "* 你还要继续吗...?"}},
    {5, {"* Hwaaah......", "* 哈啊......"}},
    {4, {"* Sorry, I'm a little&  tired. Ehehe.", "* 抱歉, 我有点累了。&  诶嘿嘿。"}},
    {1, {"* I have something to say.{sleep 15}&* If you still want to be&  my friend...{sleep 15}"
         "&  stop, and bring everyone back.",
         "* 我有话想说。{sleep 15}&* 如果你还想做我的朋友...{sleep 15}&  就停下来, 把大家带回来吧。"}},
    {kKeepFace, {"* I trust you.", "* 我相信你。"}},
};

// The span only points at a page array and owns nothing, so the pages must outlive it; the
// constexpr arrays above do. It also lets turns with different page counts share one type.
struct TalkTexts {
  std::span<const BubblePage> bubble;
  Bilingual flavour;
};

// Rows stand in turn order from turn 12, because the lookup is by position. Inserting or
// reordering a row gives the later turns the wrong texts.
constexpr std::array<TalkTexts, 4> kTalk{{
    {.bubble = kTurn12, .flavour = {"* Nimbra is sparing you.", "* Nimbra正在饶恕你。"}},
    {.bubble = kTurn13, .flavour = {"* How...should we go back?", "* 我们...该怎么回头?"}},
    {.bubble = kTurn14,
     .flavour = {"* What have we done......{sleep 15}{color `red`}{voice VOICE.VELK}&* This is the first time&  "
                 "I think I am a sinner......",
                 "* 我们都做了什么......{sleep 15}{color `red`}{voice VOICE.VELK}&* 这是我第一次觉得, 我是个罪人......"}},
    {.bubble = kTurn15,
     .flavour = {"* On the hill full of spring,&  She held out her redeem hand.",
                 "* 在春意盎然的山巅, 她伸出了救赎的手。"}},
}};

// Shared body of the talk turns, with N choosing the texts at compile time. A subclass that
// overrides prepare() or ended() has to call this version too, or it loses the box and bubble, or
// the clean-up and flavour text.
template <int N>
class nimbra_talk_turn : public fight_turn {
 protected:
  static constexpr const TalkTexts& texts() { return kTalk[N - kFirstTalkTurn]; }
  void prepare() override {
    set_turn(square_turn(60, 64));
    say(bubble(game_of(*this), texts().bubble));
  }
  void ended() override { clean_up({.menu_dialog = texts().flavour}); }
};

class battle_nimbra_turn12 : public nimbra_talk_turn<12> {
 protected:
  // The backdrop goes at the start of the turn, before the bubble is set up. Both lookups can come
  // back empty, when there is no enemy or the stored id no longer names an instance, and then
  // there is nothing to destroy.
  void prepare() override {
    Game& game = game_of(*this);
    if (battle_enemy_nimbra* her = enemy(game))
      if (rt::Instance* strip = game.find(her->bg)) game.destroy(*strip);
    nimbra_talk_turn::prepare();
  }
  // The theme is already silent since turn 11 faded it; it stops here all the same.
  void ended() override {
    // The shared ending runs first, so the flavour text is set even when no theme is found below.
    Game& game = game_of(*this);
    nimbra_talk_turn::ended();
    Battle_SetEnemySpareable(game, kNimbraSlot, true);
    // A missing global reads as -1, which fails the test and skips the stop.
    if (const auto theme = static_cast<rt::SoundId>(game.global.get_number("_bgm_nimbra", -1)); theme >= 0)
      game.audio().stop_sound(theme);
  }
};
// Turns 13 to 15 add nothing to the shared body; their number alone selects the texts.
class battle_nimbra_turn13 : public nimbra_talk_turn<13> {};
class battle_nimbra_turn14 : public nimbra_talk_turn<14> {};
class battle_nimbra_turn15 : public nimbra_talk_turn<15> {};

}  // namespace

// The classes are local to this file, so other code reaches these turns through the names
// registered here.
void add_nimbra_talk_turns(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  classes.add<battle_nimbra_turn12, battle_turn>("battle_nimbra_turn12");
  classes.add<battle_nimbra_turn13, battle_turn>("battle_nimbra_turn13");
  classes.add<battle_nimbra_turn14, battle_turn>("battle_nimbra_turn14");
  classes.add<battle_nimbra_turn15, battle_turn>("battle_nimbra_turn15");
}

}  // namespace hw
