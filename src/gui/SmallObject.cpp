/*
 * Debug listings and property lookup for the parsed declaration data; listings recurse into nested
 * blocks with two more spaces of indent per level.
 */
#include "gui/SmallObject.h"

#include "core/Strings.h"

std::string TSimpleEntry::wyprintuj() const { return _typ + " = \"" + _value + "\""; }

const TSimpleEntry* findEntry(const TSimpleEntries& entries, std::string_view name) {
  const TSimpleEntry* found = nullptr;
  // The loop keeps going after a match, so with entries "Size" and then "SIZE" the later one is
  // returned.
  for (const TSimpleEntry& e : entries)
    if (equalsIgnoreCase(e._typ, name)) found = &e;
  return found;
}

std::string TSmallObject::value(std::string_view name) const {
  const TSimpleEntry* e = findEntry(_tokeny, name);
  // An absent property and an empty value both come back as "".
  return e ? e->_value : std::string();
}

std::string TSmallObject::wyprintuj(const std::string& indent) const {
  std::string out = indent + _typ + " " + _name + "\n" + indent + "{\n";
  for (const TSimpleEntry& e : _tokeny) out += indent + "  " + e.wyprintuj() + "\n";
  for (const auto& o : _obiekty) out += o->wyprintuj(indent + "  ");
  out += indent + "}\n";
  return out;
}
