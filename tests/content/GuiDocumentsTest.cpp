// Every GUI document the game ships reads without a single complaint: its
// syntax, its fonts, its text references and every picture it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "gui/Gui.h"
#include "gui/GuiError.h"
#include "gui/GuiShared.h"
#include "gui/Theme.h"
#include "support/GameSession.h"

namespace {

namespace fs = std::filesystem;

class ShippedGuiDocuments : public GameSession {};

TEST_F(ShippedGuiDocuments, ReadWithoutErrorsAndDeclareWidgets) {
  ASSERT_TRUE(boot());
  std::vector<std::string> errors;
  setGuiErrorListener([&errors](const std::string& text) { errors.push_back(text); });
  int documents = 0;
  for (const auto& entry : fs::recursive_directory_iterator("gfx/gui")) {
    if (entry.path().extension() != ".gui" || entry.path().parent_path().filename() != language) continue;
    ++documents;
    errors.clear();
    TGui gui;
    ASSERT_EQ(gui.Load(entry.path().string()), 1) << entry.path();
    EXPECT_TRUE(errors.empty()) << entry.path() << ": " << errors.front();
    EXPECT_FALSE(gui._listaObiektow.empty()) << entry.path();
  }
  setGuiErrorListener(nullptr);
  EXPECT_GE(documents, 2) << "the pop-up's and the demo's at least";
  ASSERT_NE(defaultTheme(), nullptr) << "gfx/gui/window/temat1.txt";
}

}  // namespace
