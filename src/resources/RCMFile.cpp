#include "resources/RCMFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace {

// Nesting deeper than this is not a data file of ours; refusing it keeps a
// hostile file from exhausting the stack.
constexpr int kMaxDepth = 200;

const std::string kNoValue;

long long leadingInteger(std::string_view text) {
  // Skips what atof skips, so that both read the number from the same place
  // (a control character in front of it leaves no number for either).
  size_t i = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (v > 100000000000000000LL) break;  // far beyond any value we store
    v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

}  // namespace

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = path.find("::", start);
    if (at == std::string::npos) {
      parts.push_back(path.substr(start));
      break;
    }
    parts.push_back(path.substr(start, at - start));
    start = at + 2;
  }
  return parts;
}

namespace {
locale_t cLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}
}  // namespace

std::string formatDataNumber(float value) {
  locale_t previous = uselocale(cLocale());
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
  uselocale(previous);
  return buffer;
}

double parseDataNumber(std::string_view text) {
  std::string copy(text);
  return strtod_l(copy.c_str(), nullptr, cLocale());
}

// ----------------------------------------------------------------------------

namespace {

// The characters written as "\xHH" inside quoted values and names (see the
// header); the backslash only where it would otherwise start one of the codes.
constexpr std::string_view kEscaped = "\"={}\n\r\\";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character that the code starting at `at` stands for, or 0 when no code
// starts there.
char escapeAt(std::string_view text, size_t at) {
  if (at + 4 > text.size() || text[at] != '\\' || text[at + 1] != 'x') return 0;
  const int high = hexDigit(text[at + 2]), low = hexDigit(text[at + 3]);
  if (high < 0 || low < 0) return 0;
  const char c = static_cast<char>(high * 16 + low);
  return kEscaped.find(c) != std::string_view::npos ? c : 0;
}

std::string escapeText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool special = c == '\\' ? escapeAt(text, i) != 0 : kEscaped.find(c) != std::string_view::npos;
    if (special) {
      out += "\\x";
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

std::string unescapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (const char c = escapeAt(text, i)) {
      out += c;
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The first `wanted` that stands outside double quotes.
size_t findUnquoted(std::string_view text, char wanted) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (text[i] == wanted && !quoted) return i;
  }
  return std::string_view::npos;
}

// How a numeric value is written: a whole number as that integer, any other as
// its stored text without the blanks around it.
std::string numberText(std::string_view stored) {
  if (trimBlanks(stored).empty()) return "0";
  const long long whole = leadingInteger(stored);
  if (static_cast<double>(whole) == parseDataNumber(stored)) return std::to_string(whole);
  // No number holds these characters, so what comes before the first of them
  // reads as the same number; written whole they would change what the
  // reader makes of the line.
  const size_t cut = stored.find_first_of("\"{}=,\n");
  return std::string(trimBlanks(stored.substr(0, cut)));
}

// The reader trims names, so a blank at either end would not come back; line
// feeds and carriage returns are escaped and do.
bool nameReadsBack(std::string_view name) {
  auto trimmedAway = [](char c) { return static_cast<unsigned char>(c) <= 32 && c != '\n' && c != '\r'; };
  return name.empty() || (!trimmedAway(name.front()) && !trimmedAway(name.back()));
}

// The first name below `group` that cannot be written, as a path.
std::string unwritableName(const TRCMGroup& group, const std::string& path) {
  for (const auto& e : group._listaWpisow)
    if (!nameReadsBack(e->_id)) return path + e->_id;
  for (const auto& g : group._listaGrup) {
    if (!nameReadsBack(g->_id)) return path + g->_id;
    std::string inner = unwritableName(*g, path + g->_id + "::");
    if (!inner.empty()) return inner;
  }
  return "";
}

}  // namespace

std::string TRCMEntry::toTxt() const {
  std::string out = escapeText(_id) + " = ";
  for (size_t i = 0; i < _value.size(); ++i) {
    if (i) out += ", ";
    // Numbers are written without the blank that followed "=" or "," in the
    // stored text; keeping it would add one more blank on every load and save.
    out += _type == kString ? "\"" + escapeText(_value[i]) + "\"" : numberText(_value[i]);
  }
  return out;
}

void TRCMEntry::setValue(const std::string& value, int index) {
  if (index < 0) return;
  if (_value.size() < static_cast<size_t>(index) + 1) _value.resize(static_cast<size_t>(index) + 1);
  _value[static_cast<size_t>(index)] = value;
}

// ----------------------------------------------------------------------------

std::string TRCMGroup::save(const std::string& indent) const {
  // A group without a name gets bare braces: without them its entries would
  // read back as its parent's.
  std::string out = indent + (_id.empty() ? "{\n" : escapeText(_id) + " {\n");
  if (_listaWpisow.empty()) out += "\n";
  for (const auto& e : _listaWpisow) out += indent + "\t" + e->toTxt() + "\n";
  for (const auto& g : _listaGrup) out += g->save(indent + "\t");
  out += indent + "}\n\n";
  return out;
}

void TRCMGroup::showGroup(const std::string& indent) const {
  logInfo("data", indent + "GROUP '" + _id + "'");
  for (const auto& e : _listaWpisow) logInfo("data", indent + "  " + e->toTxt());
  for (const auto& g : _listaGrup) g->showGroup(indent + "    ");
}

TRCMGroup* TRCMGroup::getGroup(std::string_view name) const {
  for (const auto& g : _listaGrup)
    if (equalsIgnoreCase(g->_id, name)) return g.get();
  return nullptr;
}

TRCMEntry* TRCMGroup::getEntry(std::string_view name) const {
  for (const auto& e : _listaWpisow)
    if (equalsIgnoreCase(e->_id, name)) return e.get();
  return nullptr;
}

TRCMEntry* TRCMGroup::_addEntry(const std::string& name, const std::string& value, int index) {
  auto entry = std::make_unique<TRCMEntry>();
  entry->_id = name;
  entry->_value = TRCMEntry::createArray(index + 1);
  entry->setValue(value, index);
  _listaWpisow.push_back(std::move(entry));
  return _listaWpisow.back().get();
}

void TRCMGroup::setStringEntry(const std::string& name, const std::string& value, int index) {
  if (TRCMEntry* e = getEntry(name)) {
    e->setValue(value, index);
  } else {
    _addEntry(name, value, index)->_type = TRCMEntry::kString;
  }
}

void TRCMGroup::setFloatEntry(const std::string& name, float value, int index) {
  if (TRCMEntry* e = getEntry(name)) {
    e->setValue(formatDataNumber(value), index);
  } else {
    _addEntry(name, formatDataNumber(value), index)->_type = TRCMEntry::kNumeric;
  }
}

// ----------------------------------------------------------------------------

TRCMFile::TRCMFile() : _grupa(std::make_unique<TRCMGroup>()) {}

std::unique_ptr<TRCMFile> newDataFile() { return std::make_unique<TRCMFile>(); }

std::unique_ptr<TRCMFile> loadDataFile(const std::string& path) {
  auto file = std::make_unique<TRCMFile>();
  file->Load(path);
  return file;
}

int TRCMFile::errorMsg(const std::string& text) const {
  logWarning("data", (_path.empty() ? std::string("A data file") : _path) + ": " + text);
  return 0;
}

int TRCMFile::Load(const std::string& path) {
  _path = path;
  _realPath = files::absolutePath(path);
  _grupa = std::make_unique<TRCMGroup>();
  auto text = files::isFile(path) ? files::readText(path) : std::nullopt;
  if (!text) {
    errorMsg("cannot be read (missing or not a file)");
    return 0;
  }
  _txt = std::move(*text);
  if (_txt.empty()) {
    errorMsg("is empty");
    return 0;
  }
  if (!checkTxt()) return 0;
  _grupa = readAll(_txt, "MAINGROUP");
  return 0;
}

int TRCMFile::checkTxt() {
  if (!_txt.empty() && _txt.back() == '}') _txt += '\n';
  return checkGroups();
}

int TRCMFile::checkGroups() const {
  int open = 0, close = 0, depth = 0, deepest = 0;
  bool quoted = false;
  for (char c : _txt) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '{') {
      ++open;
      deepest = std::max(deepest, ++depth);
    } else if (!quoted && c == '}') {
      ++close;
      --depth;
    }
  }
  if (open != close) {
    errorMsg("its braces do not match: " + std::to_string(open) + " \"{\" against " + std::to_string(close) + " \"}\"");
    return 0;
  }
  if (deepest > kMaxDepth) {
    errorMsg("groups nested " + std::to_string(deepest) + " deep");
    return 0;
  }
  return 1;
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(std::string_view text, const std::string& name, int depth) const {
  auto group = std::make_unique<TRCMGroup>();
  group->_id = name;
  std::string N, L;
  bool E = false;
  // Braces and "=" inside quotes are text, as in the brace count of
  // checkGroups; the two must agree or a quoted brace would end a group early.
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' && !quoted) {
      // The sub-group reads the rest of the text but for its last character.
      std::string_view rest = text.substr(i + 1);
      if (!rest.empty()) rest.remove_suffix(1);
      if (depth >= kMaxDepth) return group;
      auto sub = readAll(rest, unescapeText(trimBlanks(N)), depth + 1);
      const int subEnd = sub->_pos;
      group->_listaGrup.push_back(std::move(sub));
      // A sub-group that never closed has used up the rest of the text:
      // reading it again would only repeat it.
      if (subEnd == 0) break;
      i += static_cast<size_t>(subEnd);  // the loop's ++i steps past the "}"
      N.clear();
    } else if (c == '}' && !quoted) {
      group->_pos = static_cast<int>(i) + 1;
      return group;
    } else if (c == '\n') {
      if (E) {
        group->_listaWpisow.push_back(readEntry(trimBlanks(L)));
        L.clear();
        N.clear();
        E = false;
      }
    } else {
      N += c;
      L += c;
      if (c == '"') quoted = !quoted;
      if (c == '=' && !quoted) E = true;
    }
  }
  return group;
}

std::unique_ptr<TRCMEntry> TRCMFile::readEntry(std::string_view line) const {
  auto entry = std::make_unique<TRCMEntry>();
  // Only an "=" outside quotes separates; the value ends at a second one.
  const size_t eq = findUnquoted(line, '=');
  entry->_id = unescapeText(trimBlanks(line.substr(0, eq)));
  std::string_view valueText;
  if (eq != std::string_view::npos) {
    valueText = line.substr(eq + 1);
    valueText = valueText.substr(0, findUnquoted(valueText, '='));
  }
  std::string_view trimmed = trimBlanks(valueText);
  entry->_type = (!trimmed.empty() && ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-'))
                     ? TRCMEntry::kNumeric
                     : TRCMEntry::kString;

  std::vector<std::string> pieces;
  std::string piece;
  bool quoted = false;
  for (char c : valueText) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);

  for (std::string& p : pieces) {
    if (entry->_type == TRCMEntry::kString) {
      std::string unquoted;
      for (char c : trimBlanks(p))
        if (c != '"') unquoted += c;
      entry->_value.push_back(unescapeText(unquoted));
    } else {
      entry->_value.push_back(p);
    }
  }
  return entry;
}

TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& names) {
  TRCMGroup* group = _grupa.get();
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    TRCMGroup* next = group->getGroup(names[i]);
    if (!next) {
      auto created = std::make_unique<TRCMGroup>();
      created->_id = names[i];
      next = created.get();
      group->_listaGrup.push_back(std::move(created));
    }
    group = next;
  }
  return group;
}

TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& names) const {
  TRCMGroup* group = _grupa.get();
  for (size_t i = 0; group && i + 1 < names.size(); ++i) group = group->getGroup(names[i]);
  return group;
}

void TRCMFile::setString(const std::string& path, const std::string& value, int index) {
  auto names = splitPath(path);
  getGroupSet(names)->setStringEntry(names.back(), value, index);
}

void TRCMFile::setFloat(const std::string& path, float value, int index) {
  auto names = splitPath(path);
  getGroupSet(names)->setFloatEntry(names.back(), value, index);
}

std::string TRCMFile::getString(const std::string& path, int index) const {
  auto names = splitPath(path);
  TRCMGroup* group = getGroup(names);
  TRCMEntry* entry = group ? group->getEntry(names.back()) : nullptr;
  if (!entry || index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return kNoValue;
  return entry->_value[static_cast<size_t>(index)];
}

float TRCMFile::getFloat(const std::string& path, int index, int flag) const {
  auto names = splitPath(path);
  TRCMGroup* group = getGroup(names);
  if (flag && group) group->showGroup("");
  TRCMEntry* entry = group ? group->getEntry(names.back()) : nullptr;
  if (!entry || index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return 0;
  return static_cast<float>(parseDataNumber(entry->_value[static_cast<size_t>(index)]));
}

std::optional<double> TRCMFile::storedNumber(const std::string& path, int index) const {
  auto names = splitPath(path);
  TRCMGroup* group = getGroup(names);
  TRCMEntry* entry = group ? group->getEntry(names.back()) : nullptr;
  if (!entry || index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return std::nullopt;
  const std::string text(trimBlanks(entry->_value[static_cast<size_t>(index)]));
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, cLocale());
  if (text.empty() || end != text.c_str() + text.size()) return std::nan("");
  return value;
}

int TRCMFile::valueCount(const std::string& path) const {
  auto names = splitPath(path);
  TRCMGroup* group = getGroup(names);
  TRCMEntry* entry = group ? group->getEntry(names.back()) : nullptr;
  return entry ? static_cast<int>(entry->_value.size()) : 0;
}

int TRCMFile::printAll() const {
  _grupa->showGroup("");
  return 0;
}

std::optional<std::string> TRCMFile::bytes(const std::string& path) const {
  const std::string badName = unwritableName(*_grupa, "");
  if (!badName.empty()) {
    logError("data", "Cannot write " + path + ": the name \"" + badName +
                         "\" begins or ends with a blank, which reading drops");
    return std::nullopt;
  }
  std::string text;
  for (const auto& e : _grupa->_listaWpisow) text += e->toTxt() + "\n";
  for (const auto& g : _grupa->_listaGrup) text += g->save("");
  std::string encoded = textcodec::encode(text);
  if (textcodec::decode(encoded) != text) {
    logError("data", "Cannot write " + path + ": it holds text that is not valid UTF-8");
    return std::nullopt;
  }
  return encoded;
}

int TRCMFile::save(const std::string& path) const {
  const auto encoded = bytes(path);
  if (!encoded) return 0;
  if (!files::writeAtomic(path, *encoded)) {
    logWarning("data", "Cannot write " + path);
    return 0;
  }
  return 1;
}

std::string firstDifference(const TRCMGroup& a, const TRCMGroup& b) {
  // A nameless group or entry is named by its place, so a difference never
  // reads as the empty "same".
  auto label = [](const std::string& id, size_t index) {
    return id.empty() ? "(nameless " + std::to_string(index + 1) + ")" : id;
  };
  const size_t entries = std::max(a._listaWpisow.size(), b._listaWpisow.size());
  for (size_t i = 0; i < entries; ++i) {
    const TRCMEntry* x = i < a._listaWpisow.size() ? a._listaWpisow[i].get() : nullptr;
    const TRCMEntry* y = i < b._listaWpisow.size() ? b._listaWpisow[i].get() : nullptr;
    // The written line tells the values apart: strings are quoted, numbers
    // are compared as the writer writes them.
    if (!x || !y || x->_type != y->_type || x->toTxt() != y->toTxt()) return label((x ? x : y)->_id, i);
  }
  const size_t groups = std::max(a._listaGrup.size(), b._listaGrup.size());
  for (size_t i = 0; i < groups; ++i) {
    const TRCMGroup* x = i < a._listaGrup.size() ? a._listaGrup[i].get() : nullptr;
    const TRCMGroup* y = i < b._listaGrup.size() ? b._listaGrup[i].get() : nullptr;
    const std::string name = label((x ? x : y)->_id, i) + "::";
    if (!x || !y || x->_id != y->_id) return name;
    const std::string inner = firstDifference(*x, *y);
    if (!inner.empty()) return name + inner;
  }
  return "";
}
