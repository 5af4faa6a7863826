// The ship's log without a display: its catalogue, the entries written into
// a player's log with the calendar they move, and the book's page layout.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "quest/QuestFixture.h"
#include "screens/LogLayout.h"
#include "screens/LogScreen.h"

namespace {

class ShipLogTest : public QuestFixture {
 protected:
  void SetUp() override {
    QuestFixture::SetUp();
    book_->loadCatalogue();
  }
  // The shipped entry written at that stage's beginning (0) or end (1).
  TShipLog& entryOf(int stage, int atEnd) {
    for (const TShipLogPtr& log : book_->shipLogs)
      if (log->stageId == stage && log->atBeginOrEnd == atEnd) return *log;
    ADD_FAILURE() << "no entry for stage " << stage;
    return *book_->shipLogs.front();
  }
  ScopedRunObject<TLogScreen, TShipLogBook> book_;
};

TEST_F(ShipLogTest, EveryStageHasABeginningAndAnEndEntryWithText) {
  std::set<int> ids;
  for (const TShipLogPtr& log : book_->shipLogs) {
    EXPECT_TRUE(ids.insert(log->id).second) << "id " << log->id << " twice";
    ASSERT_FALSE(log->words.empty()) << log->id;
    EXPECT_TRUE(log->words.back().empty()) << "a paragraph ends every entry";
    for (const std::string& paragraph : log->teksty) EXPECT_GT(paragraph.size(), 40u) << log->id;
  }
  for (const TStagePtr& stage : levels_->stages) {
    EXPECT_EQ(entryOf(stage->id, 0).atBeginOrEnd, 0);
    EXPECT_EQ(entryOf(stage->id, 1).atBeginOrEnd, 1);
  }
  ASSERT_NE(book_->getShipLogById(TLogScreen::kFirstEntry), nullptr);
}

TEST_F(ShipLogTest, WordsAndLetterCountOfAnEntry) {
  TShipLog log;
  log.setTexts({"Fair  wind", "Ahoy"});
  EXPECT_EQ(log.words, (std::vector<std::string>{"Fair", "wind", "", "Ahoy", ""}));
  // Each word its letters + 1, each paragraph 1 more.
  EXPECT_EQ(log.maxI, 5 + 5 + 1 + 5 + 1);
}

TEST_F(ShipLogTest, WritingAnEntryMovesTheCalendarOnce) {
  TProfile& p = select(3, 1);
  p.aktDay = 10;
  p.addDays = 6;
  // An end entry books the voyage's waiting days exactly, and clears them.
  ASSERT_TRUE(book_->checkNewLog(p, entryOf(3, 1)));
  EXPECT_EQ(p.aktDay, 16);
  EXPECT_EQ(p.addDays, 0);
  ASSERT_EQ(p.profileLogs.size(), 1u);
  EXPECT_EQ(p.profileLogs[0].day, 16);
  EXPECT_EQ(p.profileLogs[0].title, TProfile::CountDateString(16));

  // Written again (a stage sailed a second time): nothing more is booked.
  p.addDays = 6;
  EXPECT_FALSE(book_->checkNewLog(p, entryOf(3, 1)));
  EXPECT_TRUE(book_->writeEndOfStageEntry(p)) << "the stage has its end entry, so no other days are added";
  EXPECT_EQ(p.aktDay, 16);
  EXPECT_EQ(p.profileLogs.size(), 1u);

  // A beginning entry sails 1 to 4 days; an end entry with nothing waiting 3 to 8.
  ASSERT_TRUE(book_->checkNewLog(p, entryOf(4, 0)));
  EXPECT_GE(p.aktDay, 17);
  EXPECT_LE(p.aktDay, 20);
  const int before = p.aktDay;
  p.addDays = 0;
  ASSERT_TRUE(book_->checkNewLog(p, entryOf(4, 1)));
  EXPECT_GE(p.aktDay - before, 3);
  EXPECT_LE(p.aktDay - before, 8);
}

TEST_F(ShipLogTest, BeginningEntriesAreOfferedOnceForTheStageArrivedAt) {
  TProfile& p = select(0, 1);
  p.QUEST_startNew();
  ASSERT_TRUE(p.haveLog(TLogScreen::kFirstEntry)) << "a new voyage opens its log";
  TShipLog* harbour = book_->checkPlayerStory_BEGIN(p);
  ASSERT_NE(harbour, nullptr);
  EXPECT_EQ(harbour->stageId, 0);
  book_->checkNewLog(p, *harbour);
  EXPECT_EQ(book_->checkPlayerStory_BEGIN(p), nullptr) << "arriving again writes nothing";
  const int day = p.aktDay;
  EXPECT_FALSE(book_->checkNewLog(p, *harbour));
  EXPECT_EQ(p.aktDay, day);
}

// --- the page layout ------------------------------------------------------------------------

// Letters 10 pixels wide, lines 20 high: a page holds 33 letters a line.
TLogMetrics fixedMetrics() {
  TLogMetrics m;
  m.titleWidth = [](std::string_view t) { return static_cast<int>(t.size()) * 12; };
  m.textWidth = [](std::string_view t) { return static_cast<int>(t.size()) * 10; };
  m.titleHeight = 24;
  m.lineHeight = 20;
  return m;
}

TLogEntryText entry(const std::string& title, int words, const std::string& word = "sail") {
  TLogEntryText e{title, {}};
  for (int k = 0; k < words; ++k) e.words.push_back(word);
  e.words.emplace_back();
  return e;
}

void expectOnItsPage(const std::vector<TLogSite>& sites) {
  for (const TLogSite& site : sites)
    for (const TLogWord& w : site.words) {
      if (w.title) continue;
      const int left = w.siteSide == 0 ? TLogLayout::kLeftX : TLogLayout::kRightX;
      EXPECT_GE(w.x, left) << w.st;
      EXPECT_LE(w.y, TLogLayout::kBottom + 20) << w.st;
    }
}

TEST(LogLayoutTest, SmallEntriesShareAPageAndALongOneRunsOnToTheNextPagesAndSpread) {
  const TLogMetrics m = fixedMetrics();
  int newSite = -1;
  // Two short entries fit on the left page.
  auto sites = TLogLayout::build({entry("Day one", 3), entry("Day two", 4)}, 1, m, newSite);
  ASSERT_EQ(sites.size(), 1u);
  EXPECT_EQ(newSite, 0);
  for (const TLogWord& w : sites[0].words) EXPECT_EQ(w.siteSide, 0) << w.st;
  EXPECT_EQ(sites[0].startI, sites[0].words[4].startI) << "the new entry starts at its title";
  EXPECT_EQ(sites[0].maxI, sites[0].words.back().startI + 5);

  // Six words a line, about twenty lines a page: 400 words fill the left page, the right page and go on to a second spread.
  sites = TLogLayout::build({entry("Day one", 3), entry("Day two", 400)}, 1, m, newSite);
  ASSERT_EQ(sites.size(), 2u);
  EXPECT_EQ(newSite, 0);
  bool right = false;
  for (const TLogWord& w : sites[0].words) right = right || w.siteSide == 1;
  EXPECT_TRUE(right);
  // Both spreads write their share of the new entry, one after the other.
  EXPECT_EQ(sites[1].startI, sites[0].maxI);
  EXPECT_GT(sites[1].maxI, sites[1].startI);
  expectOnItsPage(sites);

  // No new entry: every spread shows everything at once.
  sites = TLogLayout::build({entry("Day one", 3), entry("Day two", 400)}, -1, m, newSite);
  for (const TLogSite& site : sites) EXPECT_FALSE(site.writing());
}

TEST(LogLayoutTest, AWordWiderThanAPageStandsAloneOnItsLine) {
  const TLogMetrics m = fixedMetrics();
  const std::string huge(60, 'w');  // 600 pixels on a 330-pixel page
  TLogEntryText e{"Day", {"short", huge, "after", ""}};
  int newSite = 0;
  const auto sites = TLogLayout::build({e}, 0, m, newSite);
  ASSERT_EQ(sites.size(), 1u);
  const auto& w = sites[0].words;
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[2].x, TLogLayout::kLeftX);
  EXPECT_GT(w[2].y, w[1].y);
  EXPECT_EQ(w[3].x, TLogLayout::kLeftX) << "the next word starts a new line";
  EXPECT_GT(w[3].y, w[2].y);
}

TEST(LogLayoutTest, AnEntryEndingLowOnAPageStartsTheNextOnTheFollowingPage) {
  const TLogMetrics m = fixedMetrics();
  int newSite = 0;
  // Six words a line ("sail" and a space are 50 pixels of 330); 18 lines end
  // the first entry near the page's foot.
  const auto sites = TLogLayout::build({entry("One", 6 * 18), entry("Two", 1)}, 1, m, newSite);
  const TLogWord& title = sites[0].words[static_cast<size_t>(1 + 6 * 18)];
  ASSERT_TRUE(title.title);
  EXPECT_EQ(title.siteSide, 1);
  EXPECT_EQ(title.y, TLogLayout::kTop);
}

TEST(LogSiteTest, TheQuillWritesALetterEveryFiveMillisecondsAndAClickFinishes) {
  TLogSite site;
  site.startI = 100;
  site.maxI = 160;
  site.reset(1000);
  site.update(1000, false);
  EXPECT_EQ(site.written(), 101);
  site.update(1024, false);
  EXPECT_EQ(site.written(), 105);
  EXPECT_TRUE(site.writing());
  site.update(1025, true);
  EXPECT_EQ(site.written(), 160);
  EXPECT_FALSE(site.writing());
}

}  // namespace
