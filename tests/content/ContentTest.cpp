// The shipped content, checked the way `quillmere --check-content` checks a
// game folder: every file the game reads parses cleanly, and everything they
// name exists with the size and frames its reader needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/CheckContent.h"
#include "platform/Files.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "support/TestSounds.h"

namespace {

// A file of the game with its first `from` replaced.
std::string gameFileWith(const std::string& path, const std::string& from, const std::string& to) {
  // The file is read from the game folder, not from the broken copy, so each edit starts from the
  // content as shipped and the result is written whole into the copy.
  std::string text = *files::readAll(std::string(QUILLMERE_GAME_DIR) + "/" + path);
  // Only the first occurrence is replaced, and the match is exact, whitespace included. `from`
  // must occur in the file: otherwise find returns npos and std::string::replace throws
  // std::out_of_range.
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The game's sound list with one piece of text replaced.
std::string soundListWith(const std::string& from, const std::string& to) {
  // The sound-list edits below match on text such as `url = "music/storm.ogg"\n\t\tloop = 1`, so
  // they depend on the tabs and line breaks of this file as shipped.
  return gameFileWith("data/globalSnd.dat", from, to);
}

// Joins every problem's description with a newline. The case table then needs only a substring of
// this text, and a failure can print all of it.
std::string describeAll(const std::vector<ContentProblem>& problems) {
  std::string text;
  for (const ContentProblem& p : problems) text += p.describe() + "\n";
  return text;
}

// The check of the untouched folder must report no problem. It must also log no warning or error
// on the way, since the game would write those while reading the same files.
TEST(Content, TheGameFolderHasNoProblem) {
  LogCapture log;
  const auto problems = checkContent(QUILLMERE_GAME_DIR);
  EXPECT_TRUE(problems.empty()) << describeAll(problems);
  // Only the warning text goes into the failure message; logged errors are counted but not
  // printed.
  EXPECT_EQ(log.count(LogLevel::kWarning) + log.count(LogLevel::kError), 0) << log.text(LogLevel::kWarning);
}

// What is broken is named with the file and key that asked for it.
TEST(Content, BrokenContentIsNamedWithWhatAskedForIt) {
  // Each case damages one thing, and `expected` is a substring of the description that must
  // appear. Most descriptions end with the reader in parentheses: a data file and key path such as
  // `background::backGFX`, or the part of the game that reads it.
  struct Case {
    const char* what;
    std::function<void(GameFolderCopy&)> breakIt;
    std::string expected;
  } cases[] = {
      {"a background picture", [](GameFolderCopy& g) { g.remove("gfx/backgrounds/background-7.jpg"); },
       "gfx/backgrounds/background-7.jpg: missing (data/backgrounds/background-7.dat background::backGFX)"},
      {"a card overlay cut into too few frames",
       [](GameFolderCopy& g) { g.write("gfx/cards/snow.png", *files::readAll(std::string(QUILLMERE_GAME_DIR) + "/gfx/point.png")); },
       "frames of 100x144, 9 are read (card catalogue snow)"},
      {"an unreadable picture", [](GameFolderCopy& g) { g.write("gfx/kursor.png", "not a picture"); },
       "gfx/kursor.png: cannot be read"},
      {"the face sheet of a card set", [](GameFolderCopy& g) { g.remove("gfx/cards/sets/sea.png"); },
       "gfx/cards/sets/sea.png: missing (data/cardSets.txt sets::set2::url)"},
      {"a text line", [](GameFolderCopy& g) { g.write("txt/en/popup.txt", "Yes\n"); },
       "txt/en/popup.txt: has 1 lines, line 3 is read (message pop-up texts)"},
      {"a broken data file", [](GameFolderCopy& g) { g.write("data/backgrounds/background-3.dat", "background {\n"); },
       "data/backgrounds/background-3.dat: its braces do not match"},
      {"a generated picture at another size",
       [](GameFolderCopy& g) { g.write("gfx/icon.png", *files::readAll(std::string(QUILLMERE_GAME_DIR) + "/gfx/point.png")); },
       "gfx/icon.png: 3x3, the manifest lists 64x64 (start-up window icon)"},
      {"a picture of a GUI document", [](GameFolderCopy& g) { g.remove("gfx/gui/popUp/scroll.png"); },
       "gfx/gui/popup/scroll.png: missing (message pop-up scroll)"},
      {"an award's badge", [](GameFolderCopy& g) { g.remove("gfx/gui/screen-awards/award-7.png"); },
       "gfx/gui/screen-awards/award-7.png: missing (data/awards.dat awards::aw7::picture)"},
      {"an award that names no badge", [](GameFolderCopy& g) {
         // Deleting the `picture` line of the second award leaves that award with no badge at all,
         // which is a separate problem from a badge file that is missing.
         g.write("data/awards.dat", gameFileWith("data/awards.dat", "picture = \"gfx/gui/screen-awards/award-2.png\"", ""));
       }, "data/awards.dat: names no badge picture (award list awards::aw2::picture)"},
      {"a sound effect", [](GameFolderCopy& g) { g.remove("sfx/bad.ogg"); },
       "sfx/bad.ogg: missing (data/globalSnd.dat snd10::url)"},
      {"a sound that does not decode", [](GameFolderCopy& g) { g.write("sfx/click.ogg", "OggS, and then nothing"); },
       "sfx/click.ogg: cannot be played: OGG file holds"},
      {"a track that clicks where it loops",
       [](GameFolderCopy& g) { g.write("music/storm.ogg", testsounds::wav(testsounds::sine(100.25 / 441))); },
       "music/storm.ogg: clicks where it loops"},
      {"a track that plays once", [](GameFolderCopy& g) {
         // The edit keeps the url and changes only the loop flag of the storm entry, so the track
         // is still listed but no longer loops.
         g.write("data/globalSnd.dat", soundListWith("url = \"music/storm.ogg\"\n\t\tloop = 1", "url = \"music/storm.ogg\"\n\t\tloop = 0"));
       }, "data/globalSnd.dat: track \"storm\" does not loop (sound manager music4::loop)"},
      {"an effect the game plays", [](GameFolderCopy& g) {
         // After renaming, no entry has the id `coin-1`. The check then reports the effect by the
         // id the game plays, not by a file.
         g.write("data/globalSnd.dat", soundListWith("id = \"coin-1\"", "id = \"coin-one\""));
       }, "data/globalSnd.dat: has no effect \"coin-1\" (sound manager effects played)"},
      {"a track the loading screen loads ahead", [](GameFolderCopy& g) {
         // With 6 tracks listed, track 7, which the loading screen loads ahead, falls outside the
         // list.
         g.write("data/globalSnd.dat", soundListWith("musics = 18", "musics = 6"));
       }, "data/globalSnd.dat: lists 6 tracks (loading music track 7)"},
      {"a stage on a map stop that does not exist", [](GameFolderCopy& g) {
         // This is the first `myPoint = 9` in the stage list; the expected text names stage31 as
         // its owner, and 12 names no map stop.
         g.write("data/stages.dat", gameFileWith("data/stages.dat", "myPoint = 9", "myPoint = 12"));
       }, "data/stages.dat: names map stop 12, which does not exist (level manager stages::stage31::myPoint)"},
      {"a level file of a stage", [](GameFolderCopy& g) { g.remove("data/levels/stage02-02.lvl"); },
       "data/levels/stage02-02.lvl: missing (data/stages.dat stages::stage2::levels::level2)"},
      {"a stage's name", [](GameFolderCopy& g) { g.write("txt/en/stagesNames.txt", "The Harbour Lessons\n"); },
       "txt/en/stagesNames.txt: has 1 lines, line 34 is read (data/stages.dat title)"},
      {"an unlock condition", [](GameFolderCopy& g) {
         // Stage numbers used by conditions go up to 33 here, so 34 names no stage. The error is
         // reported against stage1's unlock conditions.
         g.write("data/stages.dat", gameFileWith("data/stages.dat", "unlockedStage1 = 0", "unlockedStage1 = 34"));
       }, "a condition names stage 34, which does not exist (level manager stages::stage1::unlockConditions)"},
      {"a month of the calendar", [](GameFolderCopy& g) {
         g.write("txt/en/dates.txt", gameFileWith("txt/en/dates.txt", "March|March|", "March|"));
       }, "txt/en/dates.txt: line 3 does not name the month for 28 days (profile manager calendar dates)"},
      {"a map stop numbered unlike its group", [](GameFolderCopy& g) {
         // Only the first `id = 2` changes; the stop under group 2 then carries id 20 and no
         // longer matches its group number.
         g.write("data/mapStages.dat", gameFileWith("data/mapStages.dat", "id = 2", "id = 20"));
       }, "stop 2 has another id than its group number (map stages mapStages::stage2::id)"},
  };
  for (const Case& c : cases) {
    // A fresh copy per case keeps the damage from one case out of the next.
    GameFolderCopy game;
    c.breakIt(game);
    const std::string found = describeAll(checkContent(game.path()));
    // The case and the whole report are printed on failure, so the report can contain other
    // problems as long as the expected one is among them.
    EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
  }
}

TEST(Content, TheCommandLineCheckPrintsNothingAndExitsZeroOnASoundFolder) {
  // The game binary sits in the game folder, and the same folder is passed as the folder to check.
  const std::string command = std::string(QUILLMERE_GAME_DIR) + "/quillmere --check-content " + QUILLMERE_GAME_DIR;
  // gtest's capture redirects the process's standard output descriptor. The child started by
  // std::system inherits it, so anything the game prints is caught here.
  testing::internal::CaptureStdout();
  // std::system returns the shell's status; 0 means the command ran and the game exited with 0.
  const int status = std::system(command.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(status, 0);
}

}  // namespace
