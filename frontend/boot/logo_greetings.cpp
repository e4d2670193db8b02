/*
 * Turns a date into ready-made caption strings. The weekday and the anniversary table are tested
 * independently, so one date can yield none, one or several, and the ordinal helper words the
 * English anniversaries.
 */
#include "frontend/boot/logo_greetings.h"

namespace hw {

namespace {

constexpr int kThursday = 4;

struct Anniversary {
  int month, day, first_year;
  const char* name;
};

constexpr Anniversary kAnniversaries[] = {
    {9, 15, 2015, "Mirefall"},
    {10, 31, 2018, "Cobbleknot"},
};

}  // namespace

std::string ordinal(int n) {
  // The last two digits decide first: 112 leaves 12 and stays "112th", while 21 passes the test
  // and its last digit gives "21st".
  const int last_two = n % 100, last = n % 10;
  const char* suffix = "th";
  if (last_two < 11 || last_two > 13) {
    if (last == 1) suffix = "st";
    else if (last == 2) suffix = "nd";
    else if (last == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

std::vector<std::string> logo_greetings(const rt::Date& date, bool chinese) {
  std::vector<std::string> out;
  if (date.weekday == kThursday)
    out.push_back(chinese ? "星期四到了! 脆皮堡今天全家桶半价, 谁请我吃?"
                          : "It's Thursday! Crumbwell's buckets are half price today. Who's buying?");
  for (const Anniversary& a : kAnniversaries) {
    if (date.month != a.month || date.day != a.day) continue;
    // For 15 September 2025 this is 2025 - 2015 = 10, worded "10th" in English.
    const int years = date.year - a.first_year;
    out.push_back(chinese ? std::string(a.name) + " " + std::to_string(years) + "周年快乐!"
                          : "Happy " + ordinal(years) + " anniversary for " + a.name + "!");
  }
  return out;
}

}  // namespace hw
