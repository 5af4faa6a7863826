/*
 * Turns a GUI document into a list of widgets and drives them each frame. parse splits the text
 * into one token list per top-level declaration, and _readDeclaration sorts each list into key =
 * value properties (plus nested blocks for a BAR). dodajObiekt or dodajObiektZlozony then builds
 * the object and either lists it or hands it to a named window. update collects the names of the
 * items clicked and pointed at for clickedItem and overItem, draw paints the listed items in
 * order, and reportError reports each distinct text once until the next parse.
 */
#include "gui/Gui.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/Control.h"
#include "gui/GuiError.h"
#include "gui/GuiShared.h"
#include "gui/GuiSounds.h"
#include "gui/GuiValues.h"
#include "gui/Mouse.h"
#include "gui/RGMAnimation.h"
#include "gui/Suwak.h"
#include "gui/Text.h"
#include "gui/TextEntry.h"
#include "gui/TextList.h"
#include "gui/Theme.h"
#include "gui/Window.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "resources/ContentCheck.h"

namespace {

// Menus inside menus inside a bar go this deep at most; a deeper document is
// broken (and would otherwise exhaust the stack).
constexpr int kMaxNesting = 16;

std::string invalidEntry(const std::string& token) { return "Invalid entry: " + token; }

// Index of the "}" matching the "{" at `open`, or `end` when it has none.
size_t matchingBrace(const std::vector<std::string>& t, size_t open, size_t end) {
  // Example: for the tokens { a { b } } with open at the first brace, the level goes 1, 2, 1, 0,
  // and the last brace, index 5, is returned.
  int level = 0;
  for (size_t i = open; i < end; ++i) {
    if (t[i] == "{") ++level;
    else if (t[i] == "}" && --level == 0) return i;
  }
  return end;
}

// Returns the index just past the closing brace, so the caller resumes after the whole block.
size_t skipBlock(const std::vector<std::string>& t, size_t open, size_t end) {
  const size_t close = matchingBrace(t, open, end);
  return close < end ? close + 1 : end;
}

}  // namespace

TGui::TGui() = default;
TGui::~TGui() = default;

void TGui::clear() {
  // Old objects move to _retired instead of being destroyed here; the click and hover names are
  // dropped with them.
  for (auto& item : _listaObiektow) _retired.push_back(std::move(item));
  _listaObiektow.clear();
  _clicked.clear();
  _over.clear();
}

void TGui::setGuiAlpha(float a) {
  for (auto& item : _listaObiektow) {
    item->_alpha = a;
    item->_dAlpha = a;
  }
}

TGuiObject* TGui::getItem(std::string_view name) const {
  for (const auto& item : _listaObiektow)
    if (equalsIgnoreCase(item->_id, name)) return item.get();
  // Top-level names are searched first, in any letter case, so a listed item hides a window child
  // of the same name.
  for (const auto& item : _listaObiektow)
    if (auto* window = dynamic_cast<TWindow*>(item.get()))
      if (TGuiObject* child = window->getChild(name)) return child;
  return nullptr;
}

void TGui::addItem(std::unique_ptr<TGuiObject> item) {
  if (item) _listaObiektow.push_back(std::move(item));
}

int TGui::clickedItem(std::string_view name) {
  // An empty name never matches; each matching call plays the click sound.
  if (_clicked.empty() || !equalsIgnoreCase(_clicked, name)) return 0;
  guisound::click();
  return 1;
}

int TGui::overItem(std::string_view name) const { return !_over.empty() && equalsIgnoreCase(_over, name) ? 1 : 0; }

void TGui::update() {
  // Keeping the previous hover name lets the over sound play only when the pointer reaches a
  // different item, not on every frame.
  const std::string previousOver = _over;
  _clicked.clear();
  _over.clear();
  for (auto& item : _listaObiektow) {
    item->update(0, 0);
    // A selector reports the operation names it holds rather than its own name. Later items
    // overwrite earlier ones, so the last item reporting wins.
    if (auto* selector = dynamic_cast<TGuiSelector*>(item.get())) {
      if (!selector->_clickedOp.empty()) _clicked = selector->_clickedOp;
      if (!selector->_overOp.empty()) _over = selector->_overOp;
      if (!_clicked.empty()) selector->_clean();
    } else {
      if (item->_clicked) _clicked = item->_id;
      if (item->_over) _over = item->_id;
    }
  }
  // A designer's aid, on only with the debug marker file: Left Ctrl + L reads
  // the document again. (A player's stray Ctrl+L would undo what the screen
  // set up, such as the hidden "no" of a notice.)
  if (cheatsOn && input().keyDown(keys::kLeftControl) && input().keyHit(keys::letter('L')) > 0) reload();
  if (!_over.empty()) mouse().setCursor("over");
  if (!_over.empty() && _over != previousOver) guisound::over();
  if (!_clicked.empty()) guisound::click();
}

void TGui::draw() {
  Graphics& g = graphics();
  for (auto& item : _listaObiektow) {
    // The cannon draws itself while hidden too, so that it can fade out.
    if (!item->_v && item->_id != "cannon") continue;
    item->draw(0, 0);
    // The colour is reset to white after each item, so one item's tint never carries into the
    // next.
    g.setColor(255, 255, 255);
  }
}

void TGui::reload() {
  if (!_myPath.empty()) Load(_myPath);
}

int TGui::Load(const std::string& path) {
  auto text = files::readText(path);
  // An unreadable file returns 0 and leaves the current objects and path as they were.
  if (!text) return 0;
  remPath = files::workingFolder();
  _myPath = files::absolutePath(path);
  parse(*text);
  return 1;
}

void TGui::parse(std::string_view text) {
  // Emptying the reported set lets a message shown in an earlier pass appear again.
  _reported.clear();
  clear();
  for (const auto& tokens : stworzListyTokenow(text)) _readDeclaration(tokens);
}

void TGui::reportError(const std::string& text) {
  // The listener hears the text alone; the message names the document too.
  if (_reported.insert(text).second) guiError(_myPath.empty() ? text : _myPath + ": " + text);
}

// Splits on spaces, tabs and newlines outside double quotes. Quote marks are dropped and only
// toggle quoting, so a"b c"d is one token, ab cd. Braces count only as whole tokens, and a list
// closes when its braces balance: BUTTON ok { X = "1 2" } gives BUTTON, ok, {, X, =, 1 2, }.
std::vector<std::vector<std::string>> TGui::stworzListyTokenow(std::string_view text) {
  std::vector<std::vector<std::string>> lists;
  std::vector<std::string> current;
  std::string token;
  bool inToken = false, hadQuote = false, quoted = false;
  int level = 0;
  auto finish = [&] {
    if (!inToken) return;
    while (!token.empty() && token.back() == '\r') token.pop_back();
    // An empty token survives only when it came from quotes, so "" gives an empty value.
    const bool keep = !token.empty() || hadQuote;
    bool ends = false;
    if (keep && token == "{") {
      ++level;
    } else if (keep && token == "}") {
      if (level == 0) {
        token.clear();  // a stray closing brace belongs to nothing
        inToken = hadQuote = false;
        return;
      }
      ends = --level == 0;
    }
    if (keep) current.push_back(std::move(token));
    if (ends) {
      lists.push_back(std::move(current));
      current.clear();
    }
    token.clear();
    inToken = hadQuote = false;
  };
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inToken = hadQuote = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
      finish();
    } else {
      token += c;
      inToken = true;
    }
  }
  finish();
  // Tokens after the last balanced brace still form a final list, which _readDeclaration then
  // judges.
  if (!current.empty()) lists.push_back(std::move(current));
  return lists;
}

void TGui::_readDeclaration(const std::vector<std::string>& t) {
  // A declaration needs a kind, a name and an opening brace, as in BUTTON ok {; otherwise only an
  // error is reported.
  if (t.size() < 3 || t[2] != "{") {
    reportError(invalidEntry(t.size() >= 3 ? t[2] : t.back()));
    return;
  }
  const std::string kind = upperAscii(t[0]);
  const size_t end = matchingBrace(t, 2, t.size());
  // A missing closing brace is reported, but the entries up to the end of the list are still read.
  if (end == t.size()) reportError("Missing '}' at the end of '" + t[1] + "'!");
  TSimpleEntries properties;
  std::vector<std::unique_ptr<TSmallObject>> nested;
  size_t i = 3;
  while (i < end) {
    if (i + 1 < end && t[i + 1] == "=") {
      if (i + 2 >= end) {
        reportError(invalidEntry(t[i]));
        break;
      }
      properties.push_back(_createSimpleEntry(t[i], t[i + 2]));
      i += 3;
    } else if (kind == "BAR" && i + 1 < end) {
      size_t at = i + 2;
      if (auto block = _odbierzDeklaracje(t[i], t[i + 1], t, at, end)) nested.push_back(std::move(block));
      i = at;
    } else {
      reportError(invalidEntry(t[i]));
      ++i;
    }
  }
  if (kind == "BAR") dodajObiektZlozony(t[0], t[1], properties, nested);
  else dodajObiekt(t[0], t[1], properties);
}

std::unique_ptr<TSmallObject> TGui::_odbierzDeklaracje(const std::string& kind, const std::string& name,
                                                        const std::vector<std::string>& t, size_t& at, size_t end,
                                                        int depth) {
  if (at >= end || t[at] != "{") {
    reportError(invalidEntry(kind));
    return nullptr;
  }
  // Past kMaxNesting, the whole block is skipped with skipBlock, so reading resumes after it
  // instead of recursing further.
  if (depth > kMaxNesting) {
    reportError(invalidEntry(kind));
    at = skipBlock(t, at, end);
    return nullptr;
  }
  auto block = std::make_unique<TSmallObject>();
  block->_typ = kind;
  block->_name = name;
  ++at;
  while (at < end) {
    if (t[at] == "}") {
      ++at;
      return block;
    }
    if (at + 1 < end && t[at + 1] == "=") {
      if (at + 2 >= end) {
        reportError(invalidEntry(t[at]));
        at = end;
        break;
      }
      block->_tokeny.push_back(_createSimpleEntry(t[at], t[at + 2]));
      at += 3;
    } else if (at + 1 < end) {
      size_t inner = at + 2;
      if (auto child = _odbierzDeklaracje(t[at], t[at + 1], t, inner, end, depth + 1))
        block->_obiekty.push_back(std::move(child));
      at = inner;
    } else {
      reportError(invalidEntry(t[at]));
      ++at;
    }
  }
  // The list ended before a closing brace: the block is returned with what was read, and at equals
  // end.
  return block;
}

void TGui::dodajObiektZlozony(const std::string& kind, const std::string& name, const TSimpleEntries& properties,
                              const std::vector<std::unique_ptr<TSmallObject>>& nested) {
  if (upperAscii(kind) != "BAR") return;
  auto bar = TBelka::createFromList(name, properties, nested, this);
  if (!bar) return;
  // A WINDOW property hands the bar to that window instead of the top-level list.
  if (const TSimpleEntry* window = findEntry(properties, "WINDOW")) _attachToWindow(std::move(bar), window->_value);
  else addItem(std::move(bar));
}

void TGui::dodajObiekt(const std::string& kind, const std::string& name, const TSimpleEntries& properties) {
  const std::string k = upperAscii(kind);
  std::unique_ptr<TGuiObject> item;
  if (k == "BUTTON") {
    item = TButton::CreateFromList(name, properties, this);
  } else if (k == "ANIM") {
    item = TRGMAnimation::createFromList(name, properties, this);
  } else if (k == "TEXT") {
    item = TText::createFromList(name, properties, this);
  } else if (k == "TEXTENTRY") {
    item = TTextEntry::createFromList(name, properties, this);
  } else if (k == "WINDOW") {
    item = TWindow::createFromList(name, properties, this);
  } else if (k == "TEXTLIST") {
    item = TTextList::createFromList(name, properties, this);
  } else if (k == "CONTROL") {
    item = TControl::createFromList(name, properties, this);
  } else if (k == "SLIDER") {
    item = TSuwak::createFromList(name, properties, this);
  } else if (k == "BAR") {
    dodajObiektZlozony(kind, name, properties, {});
    return;
  } else if (k == "FONT") {
    // A font only registers itself by name; nothing is added to the list.
    TRGMFont::createFromList(name, properties, this);
    return;
  } else if (k == "THEME") {
    const TSimpleEntry* url = findEntry(properties, "URL");
    const std::string path = url ? guiPath(url->_value) : std::string();
    if (path.empty()) {
      reportError("No path for theme file!");
      return;
    }
    auto theme = TTheme::load(path, name, this);
    if (!theme) {
      reportError("Can't find Theme file : '" + path + "'!");
      return;
    }
    _themes.push_back(theme);
    _theme = theme;
    return;
  } else {
    reportError("Unknown object kind : '" + kind + "' !");
    return;
  }
  if (!item) return;
  if (const TSimpleEntry* window = findEntry(properties, "WINDOW")) _attachToWindow(std::move(item), window->_value);
  else addItem(std::move(item));
}

void TGui::_attachToWindow(std::unique_ptr<TGuiObject> item, const std::string& window) {
  TWindow* target = nullptr;
  for (const auto& candidate : _listaObiektow)
    if (auto* w = dynamic_cast<TWindow*>(candidate.get()); w && equalsIgnoreCase(w->_id, window)) target = w;
  // A missing window, or an item naming itself, is reported, and the item is listed at top level
  // so it still shows.
  if (!target || item.get() == target) {
    reportError("No window '" + window + "' for object '" + item->_id + "'!");
    addItem(std::move(item));
    return;
  }
  target->addChild(std::move(item));
}

std::shared_ptr<TTheme> TGui::findTheme(std::string_view name) const {
  for (const auto& theme : _themes)
    if (equalsIgnoreCase(theme->_name, name)) return theme;
  // An unknown theme name falls back to defaultTheme rather than null.
  return defaultTheme();
}

// Puts the language folder in front of the file name: with language en, gui/menu.txt becomes
// gui/en/menu.txt and menu.txt becomes en/menu.txt.
std::string guiLanguagePath(const std::string& path) {
  const std::string p = files::normalise(path);
  const size_t slash = p.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash);
  const std::string file = slash == std::string::npos ? p : p.substr(slash + 1);
  return (folder.empty() ? std::string() : folder + "/") + language + "/" + file;
}

std::unique_ptr<TGui> loadGui(const std::string& path) {
  auto gui = std::make_unique<TGui>();
  const std::string real = guiLanguagePath(path);
  if (files::isFile(real)) gui->Load(real);
  else logWarning("gui", "REAL PATH: " + files::absolutePath(real));
  return gui;
}

void checkGuiDocument(ContentCheck& check, const std::string& path, const std::string& from,
                      const std::string& key) {
  const std::string real = guiLanguagePath(path);
  if (!files::isFile(real)) {
    check.problem(real, "missing", from, key);
    return;
  }
  // The document is loaded into a throwaway TGui inside check.reading, which is given the file,
  // from and key.
  check.reading(real, from, key, [&] {
    TGui gui;
    gui.Load(real);
  });
}

void reportGuiError(TGui* gui, const std::string& text) {
  // Without a GUI, the message goes straight to guiError, with no document name and no
  // deduplication.
  if (gui) gui->reportError(text);
  else guiError(text);
}

ImageFontPtr guiFont(std::string_view name, TGui* gui) {
  // An empty name gives no font without any report; an unknown name is reported.
  if (name.empty()) return nullptr;
  if (TRGMFont* font = TRGMFont::getByID(name, gui)) return font->_font;
  reportGuiError(gui, "Font not found: " + std::string(name));
  return nullptr;
}

namespace {
ImagePtr loadSheet(const std::string& path, int flags, TGui* gui) {
  // An empty path gives no picture without an error; a missing file and an unreadable one get
  // different messages.
  if (path.empty()) return nullptr;
  if (!files::isFile(path)) {
    reportGuiError(gui, "Can't find picture file : '" + path + "'!");
    return nullptr;
  }
  ImagePtr image = Image::load(path, flags);
  if (!image) reportGuiError(gui, "Can't read picture file : '" + path + "'!");
  return image;
}
}  // namespace

ImagePtr guiPicture(const std::string& path, TGui* gui) {
  ImagePtr image = loadSheet(path, Image::kFiltered, gui);
  if (image) image->midHandle();
  return image;
}

ImagePtr guiStrip(const std::string& path, int frames, bool horizontal, TGui* gui) {
  ImagePtr sheet = loadSheet(path, Image::kNoPadding, gui);
  if (!sheet) return nullptr;
  // Example: a 256 by 64 sheet split into 4 frames gives 64 by 64 cells across, or 256 by 16 down;
  // asking for 300 frames across gives a cell width of 0 and an error.
  frames = std::clamp(frames, 1, 1000);
  const int cellW = horizontal ? sheet->width() / frames : sheet->width();
  const int cellH = horizontal ? sheet->height() : sheet->height() / frames;
  if (cellW < 1 || cellH < 1) {
    reportGuiError(gui, "Picture '" + path + "' is too small for " + std::to_string(frames) + " frames!");
    return nullptr;
  }
  // Read from the file itself, the strip can let its pixels go once drawn.
  ImagePtr strip = Image::loadStrip(path, cellW, cellH, 0, frames);
  if (!strip) return nullptr;
  strip->midHandle();
  return strip;
}
