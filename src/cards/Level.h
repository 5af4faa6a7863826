#pragma once
// One solitaire layout with its deck, its pile (the spot), its columns and
// resources, and the running figures of a game in progress.
//
// One file format serves as a level definition (written by the editor and
// listed by the stages) and as a snapshot of a level being played. Loading a
// definition deals a fresh game: faces are shuffled over the table, swords,
// magic cards and dice cards are placed and the player's shop items take
// effect. Loading a snapshot (shuffle flag 0) restores it as it was. All
// chance comes from the game's one generator, so a seed replays a deal.
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/Resource.h"
#include "gui/Dim.h"

class ContentCheck;
class TBackground;
class TRCMFile;
class TLevel;
using TLevelPtr = std::shared_ptr<TLevel>;

class TLevel {
 public:
  // More table cards than could ever be laid out on the screen; a file that
  // holds more keeps the first ones.
  static constexpr int kMaxTableCards = 1000;

  TLevel() = default;
  TLevel(const TLevel&) = delete;
  TLevel& operator=(const TLevel&) = delete;

  // Reads the level file, deals it as the flags ask (init), then finds the
  // columns and gives them their resources. A file that cannot be read gives
  // an empty level.
  void _load(const std::string& path, int shuffle, int magic, int swords);
  // Writes the level (atomically): the layout keys, specs, deck, cards and
  // pile; `editor` 1 writes only the layout keys among the standard ones.
  // 1 on success, 0 when the file could not be written.
  int _save(const std::string& path, int editor) const;
  // The data file _save writes.
  std::unique_ptr<TRCMFile> _toDataFile(int editor) const;
  // Deals the level; see the class comment. With no profile selected it
  // deals as in free play, with no swords, magic cards or shop items.
  void init(int shuffle, int magic, int swords);
  void init_COLUMNS();
  void init_RESOURCES();
  // Whether no earlier card lies within reach of this one and overlaps it.
  bool CHECK_card_column(const TCard& card) const;

  // --- dealing -----------------------------------------------------------------
  void SHUFFLE_DICE_CARDS();
  void SHUFFLE_CARDS();
  void SHUFFLE_SWORDS();
  void SHUFFLE_DECK(int shuffle);
  // Marks the first n unmarked cards without obstacles, from the top of the
  // table down, to fly off at the start.
  void removeFrontCards(int n);
  // Turns that fraction of the table (truncated) face up from the start.
  void forceSide(double fraction);
  // Makes the first deck card fit a card that is free at the start; does
  // nothing with an empty deck or when no card is free.
  void setFirstCardAsEasy();
  void CHECK_magicCards();
  void CHECK_found_magicCards();
  // Gives the magic face to a uniformly chosen candidate card; false when no
  // card can take it.
  bool addMagicCard(const TCardDataPtr& magic);
  void addListToDeck(const std::vector<TCardDataPtr>& faces);

  // --- queries -------------------------------------------------------------------
  TCardPtr getCardByIndex(int i) const;
  // The first normal face with that rank order, or nothing.
  TCardDataPtr getCardDataBySeqN(int n) const;
  std::vector<TCardPtr> getAllAvailableForSwordsCardsList() const;
  std::vector<TCardPtr> getAllAvailableForMagicCardsList() const;
  std::vector<TCardPtr> getAvailableForFORCECards() const;
  std::vector<TCardPtr> getAllAvailableToForceCards() const;
  std::vector<TCardPtr> getAllCardsList() const;
  std::vector<TCardPtr> getRandomCards(int n) const;
  static std::vector<TCardPtr> getRandomCardsFromList(int n, const std::vector<TCardPtr>& list);
  // Whether the list holds a card of the same rank.
  static bool listHaveThatCard(const std::vector<TCardPtr>& list, const TCard& card);
  int COUNT_magicCards() const;
  int COUNT_level_value() const { return allColumns * 10 + allCardsCount * 3; }
  // Recomputes waterPom and decides, card by card, which are free and face up.
  void CHECK_Cover(int initial);
  // Recomputes waterPom: whether any table card carries water.
  int CHECK_WaterExist();
  // Draws the level's background, loading its picture on first use.
  void drawBackGround();

  // --- deck geometry ---------------------------------------------------------------
  void COUNT_deckHolder();
  TDim COUNT_spotDim();
  // Where the next deck card is drawn, and where it is after i more cards.
  TDim COUNT_firstDeckCardDim() const;
  TDim COUNT_FirstDeckCardDim_ByInd(int i) const;

  // The hammer card has become free: the rocks unlock and it leaves the
  // table; in play (`initial` 0) the table sends it flying.
  void _hammerFreed(TCard* card, int initial);
  // A sword card has become free in play: the table picks it up.
  void _swordFreed(TCard* card);
  // Every free sword card of the table is picked up, then the cover check runs.
  void CHECK_front_Swords();
  // The file this level was read from.
  const std::string& sourcePath() const { return source_; }
  // Cards of the file (table, deck, spot) that named no face of the card
  // catalogue and were left out: a saved table is then not whole.
  int facesLeftOut() const { return facesLeftOut_; }
  // Whether the card lies on the table.
  bool holdsCard(const TCard& card) const;
  // Takes the card off the table; nothing when it was not there.
  TCardPtr removeCard(const TCard& card);

  int id = 0;
  TBackground* background = nullptr;  // from the background catalogue, by backGroundId
  int backGroundId = 0;
  int diceCards = 0;
  float deckX = 512, deckY = 700;
  int locked = 0;
  int numerRewersu = 0;
  float score = 0;
  int allCardsCount = 0;
  int allColumns = 0;
  int undos = 0;
  int utrudnienie1Odblokowane = 0;  // rocks unlocked (the hammer was freed)
  int utrudnienie2Odblokowane = 0;  // water cleared (the last water card was played)
  int jestRocks = 0;
  int jestIce = 0;
  int jestWildCards = 0;
  int jestMagic = 0;
  int longestDrive = 0;
  std::vector<TCardPtr> cards;       // drawing order: later cards lie above
  std::vector<TCardDataPtr> deck;    // the first entry is turned next
  std::vector<TCardDataPtr> spot;    // the pile; the last entry is its top
  std::vector<TCardPtr> columns;     // cards with no earlier card beneath them
  std::vector<TResourcePtr> resources;
  std::vector<TResourcePtr> waitingRes;
  int soundID = 0;
  float deckHolderX = 0, deckHolderY = 0;
  float deckSpotX = 0, deckSpotY = 0;
  int driveN = 0;
  float driveMN = 1;
  int swordsN = 0;
  int newRecord = 0;
  int waterPom = 0;
  int dealtFresh = 0;  // 1 when init dealt it from a definition (shuffle flag set)

 private:
  void _loadStandards(const class TRCMFile& file);
  void _loadDeck(const TRCMFile& file);
  void _loadCards(const TRCMFile& file);
  void _loadSpecs(const TRCMFile& file);
  void _loadResources(const TRCMFile& file);
  void _loadSpot(const TRCMFile& file);
  // The catalogue faces of a numbered list of ids; ids that name no face are
  // left out and reported.
  std::vector<TCardDataPtr> _loadFaceList(const TRCMFile& file, const std::string& countKey,
                                          const std::string& entryKey);
  void _applyShopItems();
  void _markLastWithObstacle(int obstacle, int n);
  void _dropFacelessCards();

  std::string source_;  // the file loaded, for messages
  int facesLeftOut_ = 0;
};

// A new level read from the file and dealt as the flags ask.
TLevelPtr loadLevelFile(const std::string& path, int shuffle, int magic, int swords);
// Reads a level file as the game deals it, laid out as it stands: every
// complaint, and a background number the catalogue does not know, are
// problems of the file.
void checkLevelFile(ContentCheck& check, const std::string& path, const std::string& from, const std::string& key);
// The editor's blank level: background 1, every standard face in the deck in
// catalogue order, no table cards.
TLevelPtr createEmptyLevel();
