#pragma once
// The card catalogue: every face the game can show, the shared card pictures
// (backs and overlays), the card sets and the chosen back.
//
// Ids decide the kind of a face: 1 to 52 the standard faces (they take the
// chosen set's artwork and are dealt in catalogue order), 53 to 100 other
// normal faces, 104 the fixed table card, 105 the hammer, 202 to 214 the
// swords (200 + the rank they stand for), 301 to 352 the magic faces (300 +
// the face they replace) and 1000 the dice card, which only goes into decks.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardSet.h"
#include "cards/Resource.h"

class ContentCheck;

// The card backs the game ships.
constexpr int kCardBacks = 3;

class TCardCatalogue {
 public:
  std::vector<TCardDataPtr> normalCardDatas;   // ids 100 and below, in file order
  std::vector<TCardDataPtr> specialCardDatas;  // ids above 100 but the dice card, in file order
  std::vector<TCardDataPtr> magicCardDatas;    // ids above 300 (also special)
  TCardDataPtr diceCardData;                   // id 1000, in no list

  ImagePtr stormImage;          // handle at (47, 74)
  ImagePtr cardHighlightImage;  // the glow behind a card
  std::array<ImagePtr, kCardBacks> cardBackImages;
  ImagePtr snowImage;           // 9 frames of 100 x 144
  ImagePtr cardMaskImage;       // the card outline of the overlap test
  ImagePtr shallowWaterImage;   // 9 frames of 94 x 134
  ImagePtr rocksImage;          // 10 frames of 110 x 145

  int cardBackIndex = 0;  // the back drawn on every face-down card
  std::vector<TCardSetPtr> cardSets;
  TCardSetPtr cardSet;  // the set chosen in the settings; none when its id names no set
  std::string cataloguePath = "data/cards.dat";  // the file last loaded: faces reload from it

  // The treasure kinds of column cards, in file order.
  std::vector<TResourceDataPtr> resourceDatas;
  // Carried unchanged from level file to level file.
  float pomWaterX = 0;
};

// The catalogue of the run.
TCardCatalogue& cardCatalogue();

// Loads the shared pictures, the face pictures and every entry of the
// catalogue file (normally "data/cards.dat"). The standard faces take the
// artwork of the chosen card set, or of the first set when none is chosen.
void loadCardCatalogue(const std::string& path = "data/cards.dat");
// Reads "data/cardSets.txt" into cardSets, with their previews.
void loadCardSets(const std::string& path = "data/cardSets.txt");
// Checks the catalogue, the card sets and every picture they name.
void checkCardCatalogue(ContentCheck& check, const std::string& path = "data/cards.dat",
                        const std::string& setsPath = "data/cardSets.txt");
// The first set with that id, or nothing.
TCardSetPtr getCardSetById(int id);
// Gives ids 1 to 52 the artwork of the chosen card set (keeping the old
// artwork when the set's sheet cannot be loaded).
void reloadCardSetFaces();
// Chooses the back drawn on face-down cards and keeps the choice in the
// settings; an index outside the three backs means back 0.
void setCardBack(int index);

// 1000 gives the dice card; otherwise the first normal, then special, face
// with that id; nothing when there is none.
TCardDataPtr getCardDataById(int id);
// The first normal face of that suit whose rank name equals `name` ignoring case.
TCardDataPtr getCardDataByNameAndColour(const std::string& name, int kolor);
// The normal faces with ids below 100, in catalogue order.
std::vector<TCardDataPtr> listStandardCardDatas();
// A uniformly drawn standard face (nothing when there is none), and n such
// draws with repetition.
TCardDataPtr getRandomCardData();
std::vector<TCardDataPtr> getRandomCardDatas(int n);
// The first normal face with that rank order, or nothing.
TCardDataPtr getNormalCardDataBySeqN(int n);
// The back drawn on every face-down card now.
const ImagePtr& currentCardBack();
