#pragma once
// Grouped data files: a plain-text tree of named groups in braces holding
// "key = value, value, ..." entries. Nearly every data file of the game and
// every file it writes (settings, profiles, levels) has this form.
//
// Values are addressed by paths of names joined with "::", matched without
// regard to letter case; a missing group, entry or value reads as "" or 0.
// The reader keeps the quirks the shipped files and stored profiles rely on
// (see readAll and readEntry).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TRCMEntry {
 public:
  enum Type { kString = 0, kNumeric = 1 };

  std::string toTxt() const;
  void setValue(const std::string& value, int index);
  static std::vector<std::string> createArray(int size) { return std::vector<std::string>(size > 0 ? size : 0); }

  std::string _id;
  std::vector<std::string> _value;
  int _type = kString;
};

class TRCMGroup {
 public:
  std::string save(const std::string& indent) const;
  void showGroup(const std::string& indent) const;
  TRCMGroup* getGroup(std::string_view name) const;
  TRCMEntry* getEntry(std::string_view name) const;
  void setStringEntry(const std::string& name, const std::string& value, int index);
  void setFloatEntry(const std::string& name, float value, int index);
  TRCMEntry* _addEntry(const std::string& name, const std::string& value, int index);

  std::string _id;
  int _pos = 0;
  std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
  std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;
};

class TRCMFile {
 public:
  TRCMFile();

  // Writes the tree to `path`, replacing the file atomically: 1 on success, 0
  // when it could not be written (the old file is then left as it was).
  int save(const std::string& path) const;
  int Load(const std::string& path);
  int checkGroups() const;
  int checkTxt();
  std::unique_ptr<TRCMGroup> readAll(std::string_view text, const std::string& name, int depth = 0) const;
  std::unique_ptr<TRCMEntry> readEntry(std::string_view line) const;
  TRCMGroup* getGroupSet(const std::vector<std::string>& names);
  void setString(const std::string& path, const std::string& value, int index = 0);
  void setFloat(const std::string& path, float value, int index = 0);
  std::string getString(const std::string& path, int index = 0) const;
  float getFloat(const std::string& path, int index = 0, int flag = 0) const;
  // Walks all names but the last; nothing when a group is missing.
  TRCMGroup* getGroup(const std::vector<std::string>& names) const;
  int printAll() const;
  int errorMsg(const std::string& text) const;

  // Convenience for readers: the integer part of a value (0 when missing).
  int getInt(const std::string& path, int index = 0) const { return static_cast<int>(getFloat(path, index)); }
  // Number of values of an entry (0 when missing).
  int valueCount(const std::string& path) const;

  std::unique_ptr<TRCMGroup> _grupa;
  std::string _path;
  std::string _realPath;
  std::string _txt;
};

std::unique_ptr<TRCMFile> newDataFile();
std::unique_ptr<TRCMFile> loadDataFile(const std::string& path);

// Number formatting and parsing shared by the data files, independent of the
// user's locale: "%#.9g" of a float, and the C library's atof rules.
std::string formatDataNumber(float value);
double parseDataNumber(std::string_view text);
// The names of a data path: "a::b::c" gives a, b and c.
std::vector<std::string> splitPath(const std::string& path);
