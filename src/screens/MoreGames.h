#pragma once
// The game's features, one picture at a time with its name and a few words,
// turned with "PREV" and "NEXT" (or the arrow keys) and left with "EXIT" (or
// Escape). The pictures and their texts are listed in "data/MORE_GAMES.dat":
// "games::i" entries "games::game" + k (k from 1) with "gfx" (the picture),
// "id" (the line of the entry's name in the screen's text file; its words
// are the line after) and "url" (kept, never opened: the screen shows only
// what ships with the game).
#include <string>
#include <vector>

#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class ContentCheck;

struct TMoreGame {
  ImagePtr gfx;
  int id = 0;
  std::string url;
  std::string title, text;
};

class TMoreGames : public TEkran {
 public:
  static constexpr const char* kData = "data/MORE_GAMES.dat";
  static constexpr const char* kBack = "gfx/gui/more/back.jpg";
  static constexpr const char* kDocument = "gfx/gui/more/more.gui";
  static constexpr const char* kTexts = "txt/#LANG#/moreGames.txt";

  TMoreGames() { id = "More Games"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  void prepare();
  // Shows the features until the player leaves; always "MAIN-MENU".
  std::string mainLoop();
  int update() override;
  int draw() override;

  // Turns to the next (+1) or previous (-1) entry, round and round.
  void turn(int step);
  // The entry in front (or arriving there).
  int current() const;

  ImagePtr back;
  std::vector<TMoreGame> games;
  float pos = 0, dPos = 0;  // the carousel's place and where it is going
  ImageFontPtr titleFont, textFont;

 private:
  void _control();
  void _drawGames();
  void _drawCaption();
};

// The features screen of the run.
TMoreGames& moreGames();
