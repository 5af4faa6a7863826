// Draws every face of the catalogue, each card set and each back (on a dealt
// level with its obstacles) through the game's own drawing, and checks that
// every face shows. With QUILLMERE_SCREENSHOT_DIR set the pictures are saved
// there (scripts/screenshots puts them into docs/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cards/CardCatalogue.h"
#include "cards/Level.h"
#include "platform/Graphics.h"
#include "resources/FontCache.h"
#include "support/GameSession.h"

namespace {

constexpr int kBackR = 20, kBackG = 60, kBackB = 92;  // a deep-sea table

class CardGallery : public GameSession {
 protected:
  void SetUp() override {
    GameSession::SetUp();
    ASSERT_TRUE(boot());
  }

  static void clear() {
    graphics().resetState();
    graphics().clearArea(0, 0, 1024, 768, kBackR, kBackG, kBackB);
  }

  static void label(const std::string& text, float x, float y) {
    Graphics& g = graphics();
    g.setFont(getFont("", 16));
    g.setColor(255, 216, 107);
    g.drawText(text, x, y);
    g.setColor(255, 255, 255);
  }

  static void face(const TCardDataPtr& card, float x, float y, float scale) {
    Graphics& g = graphics();
    // The hammer face comes out at a quarter of the scale: show it as the others.
    const float s = card->isSpecCard() ? scale * 4 : scale;
    g.setScale(s, s);
    card->draw(x, y);
    g.setScale(1, 1);
  }

  // Whether the pixel at (x, y) is not the table's colour any more.
  static bool drawnAt(const Pixels& shot, float x, float y) {
    const uint8_t* p = shot.at(static_cast<int>(x), static_cast<int>(y));
    return p[0] != kBackR || p[1] != kBackG || p[2] != kBackB;
  }

  static void save(const std::string& name) {
    const char* dir = std::getenv("QUILLMERE_SCREENSHOT_DIR");
    if (dir && *dir) {
      EXPECT_TRUE(graphics().saveScreenshot(std::string(dir) + "/" + name));
    }
  }

  // A level laid out as the deal leaves it, faces up where free, with the
  // obstacles at their settled frames.
  static void drawLevel(const TLevel& level) {
    const TCardCatalogue& cat = cardCatalogue();
    Graphics& g = graphics();
    for (const TCardPtr& card : level.cards) {
      g.resetState();
      if (card->cd && card->cd->isSpecCard()) {
        g.setScale(0.5f, 0.5f);
        g.drawImage(card->cd->img, card->x, card->y, card->cd->frame);
        continue;
      }
      if (card->side == 1) {
        card->cd->draw(card->x, card->y, card->utrudnienie2, 8);
      } else {
        g.drawImage(cat.cardBackImages[static_cast<size_t>(cat.cardBackIndex)], card->x, card->y);
        if (card->utrudnienie2) g.drawImage(cat.shallowWaterImage, card->x - 1, card->y, 8);
        if (!card->utrudnienie1 && card->utrudnienie3) g.drawImage(cat.snowImage, card->x, card->y, 8);
      }
      if (card->utrudnienie1) g.drawImage(cat.rocksImage, card->x, card->y, 9);
      if (card->utrudnienie4) g.drawImage(cat.stormImage, card->x, card->y);
    }
    g.resetState();
  }
};

TEST_F(CardGallery, EveryFaceOfTheCatalogueShows) {
  const TCardCatalogue& cat = cardCatalogue();
  clear();
  const float scale = 0.52f, step = 56, row = 74;
  struct Placed {
    TCardDataPtr card;
    float x, y;
  };
  std::vector<Placed> placed;
  label("Standard faces", 14, 8);
  for (size_t i = 0; i < cat.normalCardDatas.size(); ++i)
    placed.push_back({cat.normalCardDatas[i], 40 + step * (i % 13), 64 + row * (i / 13)});
  label("Swords", 14, 322);
  label("Magic faces", 14, 420);
  int sword = 0, magic = 0, single = 0;
  for (const TCardDataPtr& card : cat.specialCardDatas) {
    if (card->isSword()) {
      placed.push_back({card, 40 + step * sword++, 380});
    } else if (card->isMagic()) {
      placed.push_back({card, 40 + step * (magic % 13), 478 + row * (magic / 13)});
      ++magic;
    } else {
      placed.push_back({card, 840 + step * single++, 64});
    }
  }
  placed.push_back({cat.diceCardData, 840 + step * single, 64});
  label("Fixed, hammer, dice", 812, 8);
  label("Backs", 812, 118);
  for (int b = 0; b < 3; ++b) {
    graphics().setScale(scale, scale);
    graphics().drawImage(cat.cardBackImages[static_cast<size_t>(b)], 840 + step * b, 176);
  }
  graphics().setScale(1, 1);
  for (const Placed& p : placed) face(p.card, p.x, p.y, scale);

  ASSERT_EQ(placed.size(), 120u);
  const Pixels shot = graphics().readPixels();
  for (const Placed& p : placed) {
    ASSERT_TRUE(p.card->img) << "face " << p.card->id;
    EXPECT_LT(p.card->frame, p.card->img->frames()) << "face " << p.card->id;
    // A point off the face's centre line: the rim of every face is drawn.
    EXPECT_TRUE(drawnAt(shot, p.x - 20, p.y - 30)) << "face " << p.card->id;
  }
  save("cards-catalogue.png");
}

TEST_F(CardGallery, FaceDrawingRules) {
  Graphics& g = graphics();
  TCardDataPtr ace = getCardDataById(1), hammer = getCardDataById(105);
  ASSERT_TRUE(ace && hammer);
  clear();
  ace->draw(100, 200);
  ace->draw(300, 200, 0, 0, 1);     // dimmed
  ace->draw(500, 200, 0, 0, 1, 1);  // dimming refused
  ace->draw(700, 200, 1, 8);        // in shallow water
  g.resetState();
  hammer->draw(512, 500);
  EXPECT_FLOAT_EQ(g.scaleX(), 0.25f) << "the hammer leaves the pen at a quarter";
  g.resetState();

  const Pixels shot = g.readPixels();
  auto at = [&](int x, int y) { return shot.at(x, y); };
  // A plain spot of the face, left of the ace's ring.
  const int dx = -38, dy = 0;
  EXPECT_GE(at(100 + dx, 200 + dy)[0], 250);
  EXPECT_NEAR(at(300 + dx, 200 + dy)[0], 200, 3);
  EXPECT_GE(at(500 + dx, 200 + dy)[0], 250);
  // Lightly: the water shows in its rim and light, the face stays readable.
  EXPECT_GT(at(700 + dx, 200 + dy)[2], at(700 + dx, 200 + dy)[0] + 5) << "water tints the face blue";
  // The hammer face is a quarter of a card: about 24 x 34.
  EXPECT_TRUE(drawnAt(shot, 512, 500));
  EXPECT_TRUE(drawnAt(shot, 512 - 9, 500 - 14));
  EXPECT_FALSE(drawnAt(shot, 512 - 16, 500));
  EXPECT_FALSE(drawnAt(shot, 512, 500 - 21));
}

TEST_F(CardGallery, EachCardSetShowsItsOwnStandardFaces) {
  TCardCatalogue& cat = cardCatalogue();
  ASSERT_GE(cat.cardSets.size(), 2u);
  const char* names[] = {"classic", "sea"};
  Pixels first;
  for (size_t s = 0; s < 2; ++s) {
    cat.cardSet = cat.cardSets[s];
    reloadCardSetFaces();
    clear();
    const float scale = 0.72f;
    for (size_t i = 0; i < 52; ++i) face(cat.normalCardDatas[i], 64 + 69 * (i % 13), 80 + 100 * (i / 13), scale);
    label(std::string("Card set ") + std::to_string(cat.cardSets[s]->id) + ": " + names[s], 30, 10);
    graphics().drawImage(cat.cardSets[s]->img, 470, 520);
    label("Preview", 470, 660);
    const Pixels shot = graphics().readPixels(30, 30, 900, 420);
    if (s == 0) first = shot;
    else EXPECT_NE(first.rgba, shot.rgba) << "both sets draw the same faces";
    save(std::string("cardset-") + names[s] + ".png");
  }
}

TEST_F(CardGallery, EachBackOnADealtLevel) {
  const char* levels[] = {"data/levels/level-02.lvl", "data/levels/level-03.lvl", "data/levels/level-04.lvl"};
  const char* names[] = {"compass", "rope", "anchor"};  // back indexes 0, 1, 2
  for (int back = 0; back < 3; ++back) {
    setCardBack(back);
    TLevelPtr level = loadLevelFile(levels[back], 1, 0, 0);
    ASSERT_FALSE(level->cards.empty());
    clear();
    drawLevel(*level);
    // A covered card shows the chosen back.
    const TCardPtr& covered = level->cards.front();
    ASSERT_EQ(covered->side, 0);
    const Pixels shot = graphics().readPixels();
    EXPECT_TRUE(drawnAt(shot, covered->x - 30, covered->y - 55));
    save(std::string("card-back-") + names[back] + ".png");
  }
}

}  // namespace
