#pragma once
// The award checks the table asks for while it is played. The table only says
// when; the quest's awards fill in what each check looks at and grants.
#include <functional>

struct TTableAwards {
  std::function<void()> check_magicCards1, check_magicCards2, check_magicCards3;

  // A card has landed on the pile: the magic-card awards, the largest first.
  void checkMagicCardsAwards() const {
    if (check_magicCards3) check_magicCards3();
    if (check_magicCards2) check_magicCards2();
    if (check_magicCards1) check_magicCards1();
  }
};
