// Reading GUI documents: the tokenizer, the declarations, the widgets they
// make, every message a broken document gets, and the language folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/GuiShared.h"
#include "gui/Text.h"
#include "gui/TextEntry.h"
#include "gui/Theme.h"
#include "gui/Window.h"
#include "platform/Input.h"
#include "support/GuiTest.h"
#include "support/LogCapture.h"

namespace {

using Tokens = std::vector<std::vector<std::string>>;

// Tests how GUI documents are read, from the tokenizer that splits text into one token list per
// declaration up to the widgets built from those lists. The GuiDocument fixture parses inline text
// or files and collects every reported error in errors. The tests check property parsing, nested
// bars and menus, the exact message for each kind of mistake and that reading carries on after
// one, language-folder path resolution, and reloading with Ctrl+L while debug cheats are on.
TEST(GuiTokenizer, SplitsDeclarationsAtTheirClosingBrace) {
  struct Case {
    const char* text;
    Tokens expected;
  } cases[] = {
      {"BUTTON play { TXT = \"Set sail\" }", {{"BUTTON", "play", "{", "TXT", "=", "Set sail", "}"}}},
      {"A a {\r\n\tX = 1\r\n}\r\nB b { }",
       {{"A", "a", "{", "X", "=", "1", "}"}, {"B", "b", "{", "}"}}},
      {"BAR b { M m { T = x } } TEXT t { }",
       {{"BAR", "b", "{", "M", "m", "{", "T", "=", "x", "}", "}"}, {"TEXT", "t", "{", "}"}}},
      {"T t { TXT = \"\" }", {{"T", "t", "{", "TXT", "=", "", "}"}}},
      {"} T t { X=1 }", {{"T", "t", "{", "X=1", "}"}}},
      {"T t { X = 1", {{"T", "t", "{", "X", "=", "1"}}},
      {"", {}},
  };
  // The cases show that CR, LF and tabs separate tokens, that nested braces stay in their outer
  // declaration, that a quoted "" becomes an empty token, that a stray leading brace is dropped,
  // that "X=1" with no spaces stays one token, that an unclosed declaration still yields its
  // tokens, and that empty text yields no lists.
  for (const Case& c : cases) EXPECT_EQ(TGui::stworzListyTokenow(c.text), c.expected) << c.text;
}

class GuiDocument : public GuiTest {};

TEST_F(GuiDocument, DeclarationsBecomeWidgetsInOrderWithTheirProperties) {
  auto gui = parse(R"(
FONT small { URL = "gfx/fonts/bookman.ttf" SIZE = 16 }
TEXT title { POSITION = "10 20" TXT = "[txt/#LANG#/popup.txt|3]" FONT = "small" ALIGN = "center" }
TEXT column { POSITION = "10 60 200" TXT = "two words" RGB = "-1 0 0" SHADOW = "1 2 3" }
TEXTENTRY name { POSITION = "5 6" FONT = "small" }
BUTTON go { TYP = "text_button" POSITION = "300 200" TXT = "Go" FONT = "SMALL" VISIBLE = "false" ACTIVE = "True" }
)");
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Four widgets, because the FONT declaration is stored in _fonts and not in the widget list.
  ASSERT_EQ(gui->_listaObiektow.size(), 4u);
  EXPECT_EQ(gui->_fonts.size(), 1u) << "fonts register apart from the widgets";
  // Looking up "TITLE" finds "title", and FONT = "SMALL" finds "small", so names are matched
  // without regard to case.
  auto* title = gui->getItemAs<TText>("TITLE");
  ASSERT_NE(title, nullptr);
  // The bracketed reference names a file under the language folder and a line number; the test
  // expects that line to read "OK".
  EXPECT_EQ(title->_txt, "OK") << "a text reference reads the language file's line";
  EXPECT_EQ(title->_align, 2);
  // With no width given the text gets a width of 10000000, which in effect never wraps.
  EXPECT_FLOAT_EQ(title->dim.w, 10000000) << "no width: no wrapping";
  EXPECT_NE(title->_font, nullptr);
  auto* column = gui->getItemAs<TText>("column");
  EXPECT_EQ(column->_txt, "two words");
  // The third number of a POSITION is read as the width.
  EXPECT_FLOAT_EQ(column->dim.w, 200);
  // A negative component leaves the text with no colour of its own.
  EXPECT_FALSE(column->hasRGB());
  EXPECT_EQ(column->_shadow, 1);
  // A SHADOW value turns the shadow on and sets its colour from the three numbers, so blue is 3.
  EXPECT_EQ(column->shRGB.b, 3);
  auto* name = gui->getItemAs<TTextEntry>("name");
  EXPECT_FLOAT_EQ(name->dim.w, 300);
  // A text entry declared with no width or limit gets a width of 300 and 25 characters.
  EXPECT_EQ(name->_maxZnakow, 25);
  auto* go = gui->getItemAs<TButton>("go");
  // The button type is matched regardless of case, and VISIBLE "false" and ACTIVE "True" become 0
  // and 1.
  EXPECT_EQ(go->_typ, TButton::kText);
  EXPECT_EQ(go->_v, 0);
  EXPECT_EQ(go->_a, 1);
  // Index 3 and not 4, because the font is not one of the widgets.
  EXPECT_EQ(gui->_listaObiektow[3].get(), go) << "declaration order";
}

TEST_F(GuiDocument, ABarReadsItsNestedMenusAndTheirEntries) {
  auto gui = parse(R"(
BAR top
{
  POSITION = "0 0"
  WIDTH = 800
  MENU game
  {
    TITLE = "Game"
    ITEM newGame { TITLE = "New voyage" COMMAND = "NEW-VOYAGE" }
    ITEM quit { TITLE = "Quit" }
  }
  MENU help { TITLE = "Help" COMMAND = "HELP" }
}
)");
  EXPECT_TRUE(errors.empty()) << errors.front();
  auto* bar = gui->getItemAs<TBelka>("top");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->dim.w, 800);
  ASSERT_EQ(bar->_titles.size(), 2u);
  const TMenu& game = bar->_titles[0]->_menu;
  ASSERT_EQ(game.entries.size(), 2u);
  EXPECT_EQ(game.entries[0].title, "New voyage");
  EXPECT_EQ(game.entries[0].command, "NEW-VOYAGE");
  // An ITEM with no COMMAND reports its own name, "quit", as its command.
  EXPECT_EQ(game.entries[1].command, "quit") << "an entry without a command reports its name";
  EXPECT_FALSE(bar->_titles[1]->hasMenu());
  // A MENU with no ITEMs has no drop-down and reports its COMMAND instead.
  EXPECT_EQ(bar->_titles[1]->reportName(), "HELP");
  EXPECT_EQ(bar->_theme, defaultTheme()) << "no theme named: the default theme";
}

TEST_F(GuiDocument, EveryMistakeIsReportedWithItsMessageAndLoadingGoesOn) {
  struct Case {
    const char* document;
    const char* message;
  } cases[] = {
      {"BUTTON a { POSITION = \"1 2\" TXT }", "Invalid entry: TXT"},
      {"BUTTON a extra { }", "Invalid entry: extra"},
      {"THEME t { }", "No path for theme file!"},
      {"THEME t { URL = \"gfx/nowhere.txt\" }", "Can't find Theme file : 'gfx/nowhere.txt'!"},
      {"FONT f { SIZE = 12 }", "The font names no file (URL)."},
      {"TEXT t { FONT = \"nope\" }", "Font not found: nope"},
      {"BUTTON b { TYP = \"ROUND_BUTTON\" }", "Unknown button type : 'ROUND_BUTTON' !"},
      {"BUTTON b { TYP = \"ANIM_BUTTON\" SCHEMAT = \"OVER 1 2\" }",
       "The animation scheme names no NORMAL animation: OVER 1 2"},
      {"BUTTON b { TYP = \"ANIM_BUTTON\" SCHEMAT = \"NORMAL 1 A 1 B 1 C 1 D 1 E 1 F 1 G 1 H 1 I 1 J 1\" }",
       "An object holds at most 10 animations"},
      {"ANIM a { SCHEMAT = \"NORMAL 1 2\" }", "Invalid animation scheme: NORMAL 1 2"},
      {"ANIM a { SCHEMAT = \"[ WAVE 100 ] 1 2\" }", "The animation scheme '[ WAVE 100 ] 1 2' has no NORMAL animation"},
      {"BUTTON a { GFX = \"gfx/none.png\" }", "Can't find picture file : 'gfx/none.png'!"},
      {"SHIP s { }", "Unknown object kind : 'SHIP' !"},
      {"TEXT t { WINDOW = \"w\" }", "No window 'w' for object 't'!"},
  };
  // A TEXT named "after" is appended to each broken document; exactly one message and the presence
  // of "after" show that one mistake neither repeats nor stops the rest of the document. The
  // eleven-name scheme exceeds the limit of ten animations.
  for (const Case& c : cases) {
    errors.clear();
    auto gui = parse(std::string(c.document) + "\nTEXT after { TXT = \"still read\" }");
    ASSERT_EQ(errors.size(), 1u) << c.document;
    EXPECT_EQ(errors[0], c.message);
    EXPECT_NE(gui->getItem("after"), nullptr) << c.document << ": the document goes on";
  }
  // A declaration the file ends inside is read as far as it goes.
  errors.clear();
  // A file that ends inside a declaration reports the missing brace with the widget's name, yet
  // the widget is built from the properties read so far.
  auto cut = parse("TEXT t { TXT = \"x\"");
  EXPECT_EQ(errors, std::vector<std::string>{"Missing '}' at the end of 't'!"});
  ASSERT_NE(cut->getItemAs<TText>("t"), nullptr);
  EXPECT_EQ(cut->getItemAs<TText>("t")->_txt, "x");
}

TEST_F(GuiDocument, AWindowWithoutAnyThemeIsReported) {
  // With the shared default theme gone, a window finds no theme; it is still created, and only the
  // one message is reported.
  guiShared()->defaultTheme.reset();
  auto gui = parse("WINDOW w { POSITION = \"0 0 100 100\" }");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "No theme for window object!");
  EXPECT_NE(gui->getItem("w"), nullptr);
}

TEST_F(GuiDocument, AMissingPictureIsReportedOnceAndItsButtonsStillWork) {
  auto gui = parse(R"(
BUTTON a { GFX = "gfx/none.png" POSITION = "10 10" }
BUTTON b { TYP = "FSTEP_BUTTON" GFX = "gfx/none.png" POSITION = "50 50" }
TEXT t { FONT = "missing" }
TEXT u { FONT = "missing" }
)");
  // Two buttons name the same missing picture and two texts the same missing font, yet each is
  // reported once.
  EXPECT_EQ(errors, (std::vector<std::string>{"Can't find picture file : 'gfx/none.png'!",
                                              "Font not found: missing"}));
  ASSERT_NE(gui->getItemAs<TButton>("b"), nullptr);
  EXPECT_EQ(gui->getItemAs<TButton>("b")->_image, nullptr);
  // Three frames of updates and a draw must get through widgets that have no picture or no font.
  frame(*gui, 3);
  gui->draw();  // draws nothing for them, and does not fail
}

TEST_F(GuiDocument, DocumentsAreReadFromTheLanguageFolder) {
  // The language folder "en" goes just before the file name; a bare file name simply gets it as a
  // prefix.
  EXPECT_EQ(guiLanguagePath("gfx/gui/options/options.gui"), "gfx/gui/options/en/options.gui");
  EXPECT_EQ(guiLanguagePath("top.gui"), "en/top.gui");
  // The pop-up's folder is spelled "popUp"; any spelling finds it.
  auto popUp = loadGui("gfx/gui/POPUP/popUp.gui");
  EXPECT_NE(popUp->getItem("yes"), nullptr);
  LogCapture log;
  // A document that cannot be found gives an empty GUI and logs the path that was actually tried,
  // with the language folder in it.
  auto missing = loadGui("gfx/gui/nowhere/nothing.gui");
  const std::string printed = log.text();
  EXPECT_TRUE(missing->_listaObiektow.empty());
  EXPECT_NE(printed.find("REAL PATH: "), std::string::npos);
  EXPECT_NE(printed.find("gfx/gui/nowhere/en/nothing.gui"), std::string::npos);
}

TEST_F(GuiDocument, LeftCtrlAndLReadTheFileAgainWithTheDebugMarkerAndOldWidgetsStayValid) {
  // A writable copy of the game folder, so the test can rewrite a document between loads.
  GameFolderCopy folder;
  folder.write("gfx/gui/test/en/test.gui", "TEXT a { TXT = \"first\" }");
  auto gui = loadGui("gfx/gui/test/test.gui");
  TText* before = gui->getItemAs<TText>("a");
  ASSERT_NE(before, nullptr);
  folder.write("gfx/gui/test/en/test.gui", "TEXT a { TXT = \"second\" } TEXT b { }");
  // Holds left Control, presses L, runs a frame, then releases Control and runs another frame, as
  // a player would.
  auto ctrlL = [&] {
    Input::injectKey(keys::kLeftControl, true);
    press(keys::letter('L'));
    frame(*gui);
    Input::injectKey(keys::kLeftControl, false);
    frame(*gui);
  };
  frame(*gui);
  EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "first") << "L alone does nothing";
  // The reload only takes effect while cheatsOn is set; it is switched off again so later tests
  // start without it.
  cheatsOn = 0;
  ctrlL();
  EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "first") << "a player's Ctrl+L changes nothing";
  cheatsOn = 1;
  ctrlL();
  cheatsOn = 0;
  EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "second");
  EXPECT_NE(gui->getItem("b"), nullptr);
  // A pointer to a widget taken before the reload must still be readable afterwards, so the old
  // widgets are kept alive.
  EXPECT_EQ(before->_txt, "first") << "a widget a screen kept is still there to read";
}

}  // namespace
