#pragma once
// A loaded GUI document: the widgets a screen declares in a ".gui" file, in
// declaration order. The screen updates and draws it every frame and asks it
// by widget name what was clicked (clickedItem) or pointed at (overItem).
//
// Document syntax: declarations of the form
//     KIND name { PROPERTY = value ... }
// with tokens separated by blanks; a value with spaces is written in double
// quotes. Inside a "BAR" a property name not followed by "=" opens a nested
// declaration (the bar's menus). Mistakes are reported with guiError (each
// distinct message once per load) and loading goes on.
//
// Widgets are owned by the document. A pointer obtained from getItem stays
// valid for the document's whole life, also across reload(): replaced widgets
// are kept (detached) until the document goes.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/RGMFont.h"
#include "gui/SmallObject.h"
#include "platform/Image.h"

class TTheme;

class ContentCheck;

class TGui {
 public:
  TGui();
  ~TGui();
  TGui(const TGui&) = delete;
  TGui& operator=(const TGui&) = delete;

  // An empty widget list; nothing clicked or pointed at.
  void clear();
  // Every widget's `_alpha` and `_dAlpha`.
  void setGuiAlpha(float a);
  // The first widget of that name (any letter case), widgets inside windows
  // included; none when absent.
  TGuiObject* getItem(std::string_view name) const;
  template <class T>
  T* getItemAs(std::string_view name) const {
    return dynamic_cast<T*>(getItem(name));
  }
  void addItem(std::unique_ptr<TGuiObject> item);
  // 1 when the widget (or choice) of that name was clicked in this frame, and
  // then the click sound plays; 0 otherwise.
  int clickedItem(std::string_view name);
  int overItem(std::string_view name) const;
  void update();
  void draw();
  void reload();
  // Reads a document file; 0 when the file cannot be read (nothing changes then).
  int Load(const std::string& path);
  // Replaces the widgets with those the document text declares.
  void parse(std::string_view text);

  // Reads the nested declaration whose "{" stands at tokens[at], up to its
  // "}" (or `end`); `at` is left after it. None when no "{" stands there.
  std::unique_ptr<TSmallObject> _odbierzDeklaracje(const std::string& kind, const std::string& name,
                                                    const std::vector<std::string>& tokens, size_t& at, size_t end,
                                                    int depth = 1);
  static TSimpleEntry _createSimpleEntry(const std::string& name, const std::string& value) {
    return TSimpleEntry{name, value};
  }
  void dodajObiektZlozony(const std::string& kind, const std::string& name, const TSimpleEntries& properties,
                          const std::vector<std::unique_ptr<TSmallObject>>& nested);
  void dodajObiekt(const std::string& kind, const std::string& name, const TSimpleEntries& properties);
  // The tokenizer: one token list per declaration, in order.
  static std::vector<std::vector<std::string>> stworzListyTokenow(std::string_view text);

  // guiError, each distinct message once per load of the document.
  void reportError(const std::string& text);
  // The theme of that name declared by the document, else the run's default
  // theme; none when neither exists.
  std::shared_ptr<TTheme> findTheme(std::string_view name) const;

  std::vector<std::unique_ptr<TRGMFont>> _fonts;
  std::vector<std::shared_ptr<TTheme>> _themes;
  std::vector<std::unique_ptr<TGuiObject>> _listaObiektow;
  std::string _clicked;
  std::string _over;
  std::shared_ptr<TTheme> _theme;
  std::string _url;
  std::string _myPath;
  std::string remPath;

 private:
  void _readDeclaration(const std::vector<std::string>& tokens);
  void _attachToWindow(std::unique_ptr<TGuiObject> item, const std::string& window);

  std::vector<std::unique_ptr<TGuiObject>> _retired;
  std::set<std::string> _reported;
};

// Loads the language's copy of a document: "gfx/gui/options/options.gui" is
// read from "gfx/gui/options/<language>/options.gui". A missing file gives an
// empty document (and a "REAL PATH: " line on the standard output).
std::unique_ptr<TGui> loadGui(const std::string& path);
// Reads the document loadGui reads for `path`, as the game reads it: a
// missing document and every complaint about it are problems of its file.
void checkGuiDocument(ContentCheck& check, const std::string& path, const std::string& from,
                      const std::string& key);
// The path loadGui reads for `path`.
std::string guiLanguagePath(const std::string& path);

// Reports through the document when there is one, else straight to guiError.
void reportGuiError(TGui* gui, const std::string& text);
// The font a widget names, or none (reported as "Font not found: ").
ImageFontPtr guiFont(std::string_view name, TGui* gui);
// A picture a document names, mid-handled; none when missing (reported once).
ImagePtr guiPicture(const std::string& path, TGui* gui);
// A strip of `frames` equal frames side by side (horizontal) or one above the
// other, mid-handled; none when missing (reported once).
ImagePtr guiStrip(const std::string& path, int frames, bool horizontal, TGui* gui);
