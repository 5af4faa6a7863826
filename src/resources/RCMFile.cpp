#include "resources/RCMFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/Files.h"

namespace {

// Nesting deeper than this is not a data file of ours; refusing it keeps a
// hostile file from exhausting the stack.
constexpr int kMaxDepth = 200;

const std::string kNoValue;

long long leadingInteger(std::string_view text) {
  text = trimBlanks(text);
  bool negative = false;
  size_t i = 0;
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

std::string TRCMEntry::toTxt() const {
  std::string out = _id + " = ";
  for (size_t i = 0; i < _value.size(); ++i) {
    if (i) out += ", ";
    const std::string& v = _value[i];
    if (_type == kString) {
      out += "\"" + v + "\"";
    } else if (trimBlanks(v).empty()) {
      out += "0";
    } else {
      long long whole = leadingInteger(v);
      double full = parseDataNumber(v);
      // The stored text keeps the blank that followed "=" or ","; writing it
      // back untrimmed would add one more blank on every load and save.
      out += (static_cast<double>(whole) == full) ? std::to_string(whole) : std::string(trimBlanks(v));
    }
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
  std::string out;
  if (!_id.empty()) out += indent + _id + " {\n";
  if (_listaWpisow.empty()) out += "\n";
  for (const auto& e : _listaWpisow) out += indent + "\t" + e->toTxt() + "\n";
  for (const auto& g : _listaGrup) out += g->save(indent + "\t");
  if (!_id.empty()) out += indent + "}\n\n";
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
  logWarning("data", "Napotkano problem : " + text);
  return 0;
}

int TRCMFile::Load(const std::string& path) {
  _path = path;
  _realPath = files::absolutePath(path);
  _grupa = std::make_unique<TRCMGroup>();
  auto text = files::isFile(path) ? files::readText(path) : std::nullopt;
  if (!text) {
    errorMsg("Nie znaleziono pliku : " + path);
    return 0;
  }
  _txt = std::move(*text);
  if (_txt.empty()) return 0;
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
    errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(open) + " \"}\" - " + std::to_string(close));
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
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{') {
      // The sub-group reads the rest of the text but for its last character.
      std::string_view rest = text.substr(i + 1);
      if (!rest.empty()) rest.remove_suffix(1);
      if (depth >= kMaxDepth) return group;
      auto sub = readAll(rest, std::string(trimBlanks(N)), depth + 1);
      const int subEnd = sub->_pos;
      group->_listaGrup.push_back(std::move(sub));
      // A sub-group that never closed has used up the rest of the text (its
      // braces were inside quotes): reading it again would only repeat it.
      if (subEnd == 0) break;
      i += static_cast<size_t>(subEnd);  // the loop's ++i steps past the "}"
      N.clear();
    } else if (c == '}') {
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
      if (c == '=') E = true;
    }
  }
  return group;
}

std::unique_ptr<TRCMEntry> TRCMFile::readEntry(std::string_view line) const {
  auto entry = std::make_unique<TRCMEntry>();
  size_t eq = line.find('=');
  entry->_id = std::string(trimBlanks(line.substr(0, eq)));
  std::string_view valueText;
  if (eq != std::string_view::npos) {
    valueText = line.substr(eq + 1);
    size_t second = valueText.find('=');
    if (second != std::string_view::npos) valueText = valueText.substr(0, second);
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
      std::string clean;
      for (char c : trimBlanks(p))
        if (c != '"') clean += c;
      entry->_value.push_back(clean);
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

int TRCMFile::save(const std::string& path) const {
  std::string text;
  for (const auto& g : _grupa->_listaGrup) text += g->save("");
  if (!files::writeText(path, text)) {
    logWarning("data", "Cannot write " + path);
    return 0;
  }
  return 1;
}
