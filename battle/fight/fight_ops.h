#pragma once
// The FIGHT record and the pages after the aim: the damage (or a display code) of the current
// attack, the page-3 and page-4 countdowns (-1 waits for a script) and the calls that end pages
// 2, 3 and 4. Each refuses a wrong page or value with false.
namespace hw {

class Game;

// Display codes a damage number knows besides digits.
namespace FIGHT_DAMAGE {
inline constexpr double NOTHING = -1;
inline constexpr double MISS = -2;
inline constexpr double BLOCK = -3;
inline constexpr double NO_EFFECT = -4;
inline constexpr double PARRY = -5;
}  // namespace FIGHT_DAMAGE

bool Battle_SetMenuFightDamage(Game& game, double damage);
double Battle_GetMenuFightDamage(Game& game);
bool Battle_SetMenuFightAnimTime(Game& game, double frames);    // pages 2 and 3
double Battle_GetMenuFightAnimTime(Game& game);
bool Battle_SetMenuFightDamageTime(Game& game, double frames);  // pages 2 to 4
double Battle_GetMenuFightDamageTime(Game& game);
bool Battle_EndMenuFightAim(Game& game);     // page 2 -> 3
bool Battle_EndMenuFightAnim(Game& game);    // page 3 -> 4
bool Battle_EndMenuFightDamage(Game& game);  // page 4 -> the end of the menu

// The battle step's part on pages 3 and 4: the countdown drops, or at 0 the page ends.
void fight_anim_page(Game& game);
void fight_damage_page(Game& game);

}  // namespace hw
