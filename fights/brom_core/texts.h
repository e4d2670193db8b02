/*
 * Holds the fight's wording as compile-time pairs of English and Chinese, from which in_language
 * picks one. The long speeches carry commands in braces that the text display runs as it types, so
 * they set pace, voice and face and also drive the fight: the closing speech and the last words
 * each end by triggering the next stage. A change to a command must be made in both halves, or the
 * fight would run differently in the two languages.
 */
#pragma once
// The Brom core fight's own words, in both languages.
#include "fights/common/bilingual.h"

namespace hw::brom_core_text {

inline constexpr Bilingual kCaption{"HarrowickEngine - Mirefall: the Kiln Tryst Brom Fight",
                                    "HarrowickEngine - Mirefall: Kiln Tryst Brom战"};
inline constexpr Bilingual kName{"Brom", "Brom"};
inline constexpr Bilingual kCheck{"Check", "检查"}, kCheckInfo{"Check enemy data", "查看敌人数据"};
inline constexpr Bilingual kHeal{"Heal", "治疗"}, kHealInfo{"{color `lime`}+Full HP", "{color `lime`}+满HP"};
inline constexpr Bilingual kSkipHint{"Press C to skip intro", "按下C跳过开头"};
inline constexpr Bilingual kHealHint{"Press Space to heal", "按下空格吃药"};

// The pages turn by themselves through {sleep} and cannot be skipped. The Chinese half types at
// speed 6 instead of 3 and holds its pages for 120 instead of 80. The huge last sleep keeps the
// final page up until the fade at frame 1500 makes each_step destroy the bubble.
inline constexpr Bilingual kIntro{
    "{font 3}{scale 1}{speed 3}{voice 3}{skippable false}before we start,{sleep 15}&i bought a little&surprise for "
    "you.{sleep 80}{clear}did you saw&the door behind me?{sleep 80}{clear}you should know,{sleep 15}&that is the "
    "Core{sleep 80}{clear}i am standing here,{sleep 15}&that meant the Core&is on my side this time.{sleep "
    "80}{clear}i think we should stop&meaningless talking.{sleep 15}&after all,&you killed me millions "
    "time.{sleep 80}{clear}Let's begin.{sleep 114514}",
    "{font 3}{scale 1}{speed 6}{voice 3}{skippable false}在我们开始前,{sleep 15}&我给你带了个小惊喜。{sleep "
    "120}{clear}看到我后面的门了吗{sleep 120}{clear}你应该知道,{sleep 15}&那就是核心{sleep "
    "120}{clear}既然我站在了这,{sleep 15}&说明这次的核心&是站在我这边的。{sleep 120}{clear}我想不用多废话了,{sleep "
    "15}&毕竟你已经不知道&杀了我多少次了。{sleep 120}{clear}让我们开始吧。{sleep 114514}"};

// These pages wait at {pause} instead of turning by time. {brom_core_ending} has to stay behind
// the last {pause}, so that the ending starts only after the whole speech has been shown.
inline constexpr Bilingual kClosing{
    "{font 3}{voice 3}{brom_core_face 3}okay,{sleep 15}&you are still alive{pause}{clear}{brom_core_face 1}why are "
    "you looking at&me with that look{pause}{clear}{brom_core_face 2}are you hoping the core&blow up and kill "
    "me?{pause}{clear}{brom_core_face 1}come on,{sleep 15}&i am not stupid like that{pause}{clear}{brom_core_face "
    "3}i just,{sleep 15}&having a rest{pause}{clear}you know,{sleep 15}{brom_core_face 1}&i'm tired to the "
    "\"bone\"&after such a high-intensity&battle like this{pause}{brom_core_face 3}{brom_core_ending}{end}",
    "{font 3}{voice 3}{brom_core_face 3}好吧,{sleep 15}&你居然活下来了{pause}{clear}{brom_core_face "
    "1}你怎么用那种眼神看着我{pause}{clear}{brom_core_face 2}难不成你还期待着&核心突然爆炸把我炸死吗?{pause}{clear}{"
    "brom_core_face 1}拜托,{sleep 15}&我哪有那么蠢{pause}{clear}{brom_core_face 3}我只是,{sleep "
    "15}&先休息会{pause}{clear}你知道,{sleep 15}{brom_core_face "
    "1}&这么高强度的战斗可是&让我累到了“骨子”里{pause}{brom_core_face 3}{brom_core_ending}{end}"};

// The alarm command names the controller's class as registered and gives timer 3 the value 180.
// Without it the kill sequence would stop after these words.
inline constexpr Bilingual kLastWords{
    "{font 3}{voice 3}{brom_core_face 9}ok,{sleep 15}&i was careless{pause}{clear}here has no place&for me to "
    "dodge{pause}{clear}heh...{pause}{alarm `battle_brom_core_turn0_alarm` 3 180}{end}",
    "{font 3}{voice 3}{brom_core_face 9}好吧,{sleep 15}&我大意了{pause}{clear}这里根本无地可躲{pause}{clear}呵...{"
    "pause}{alarm `battle_brom_core_turn0_alarm` 3 180}{end}"};

// The English half switches to font 1 for the number alone and back to font 0; the Chinese half
// stays in font 0.
inline constexpr Bilingual kWin{
    "{font 0}* You WON!&* You earned {font 1}114514{font 0} EXP and 0 GOLD.{sleep 15}&* Your LV increased.",
    "{font 0}* 你赢了!&* 你获得了 114514 EXP 和 0 金钱。{sleep 15}&* 你的 LV 提升了。"};

}  // namespace hw::brom_core_text
