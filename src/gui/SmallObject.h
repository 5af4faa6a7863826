#pragma once
// The plain data a GUI document is read into before any widget is built: one
// property of a declaration (TSimpleEntry) and a declaration nested inside a
// "BAR" block (TSmallObject, the way menus are declared inside a bar).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TSimpleEntry {
  std::string _typ;    // property name as written
  std::string _value;  // the value token

  // "NAME = value", for debugging.
  std::string wyprintuj() const;
};

using TSimpleEntries = std::vector<TSimpleEntry>;

// The value of the last property called `name` (any letter case), or nothing.
const TSimpleEntry* findEntry(const TSimpleEntries& entries, std::string_view name);

class TSmallObject {
 public:
  // Properties in declaration order.
  TSimpleEntries _tokeny;
  // Declarations nested inside this one, in order.
  std::vector<std::unique_ptr<TSmallObject>> _obiekty;
  std::string _typ;    // kind of the nested block, as written
  std::string _name;   // its name
  std::string _tytul;  // a title; the loader leaves it empty

  // The value of a property (last one wins), "" when absent.
  std::string value(std::string_view name) const;
  // An indented listing of the block and everything inside it, for debugging.
  std::string wyprintuj(const std::string& indent = "") const;
};
