/*
 * Reckons a finished level's figures for the summary. count fills a TLevelScore from the raw
 * score, the card bonus and the optional 5 %, then multiplies; the other helpers give the bonus
 * table, the share of the level's value and the texts for time and multiplier.
 */
#include "quest/LevelScore.h"

#include <algorithm>

#include "core/Decimal.h"

int TLevelScore::cardBonus(int cardsLeft) {
  switch (cardsLeft) {
    case 0: return 500;
    case 1: return 250;
    case 2: return 150;
    case 3: return 100;
    case 4: return 50;
    default: return 0;
  }
}

std::string TLevelScore::timeText(int seconds) {
  seconds = std::max(0, seconds);
  auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string TLevelScore::multiplierText(float multiplier) { return truncatedText(multiplier, 1); }

float TLevelScore::share(int totalScore, int levelValue) {
  // Without a score value there is nothing to divide by, so the share is all or nothing.
  if (levelValue <= 0) return totalScore > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(totalScore) / (5.0f * static_cast<float>(levelValue)), 0.0f, 1.0f);
}

TLevelScore TLevelScore::count(int scores, int cardsLeft, float multiplier, bool kasaBonus) {
  TLevelScore s;
  s.scores = scores;
  s.additional = cardBonus(cardsLeft);
  // The 5 % is of the score plus the card bonus and is taken before the multiplier: 1000 and 250
  // give 62.5, cut to 62.
  if (kasaBonus) s.bonusScore = wholePart((s.additional + s.scores) * 0.05);
  // Continuing that example, 1000 + 250 + 62 = 1312; times 1.5 that is 1968.
  s.totalScore = wholePart(static_cast<double>(s.scores + s.additional + s.bonusScore) * multiplier);
  return s;
}
