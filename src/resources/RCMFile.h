#pragma once
// Grouped data files: a plain-text tree of named groups in braces holding
// "key = value, value, ..." entries. Nearly every data file of the game and
// every file it writes (settings, profiles, levels) has this form.
//
// Values are addressed by paths of names joined with "::", matched without
// regard to letter case; a missing group, entry or value reads as "" or 0.
// The reader keeps the quirks the shipped files and stored profiles rely on
// (see readAll and readEntry).
//
// Quotes. A double quote opens a stretch that the next one closes; inside it
// "{", "}", "=" and "," are plain text. A line feed still ends an entry line
// but not the stretch, as the brace count of checkGroups has always had it.
//
// Escapes. The writer puts string values inside quotes and writes each
// character the reader gives a meaning to as "\x" and two upper-case hex digits:
//   \x22 for ", \x3D for =, \x7B for {, \x7D for }, \x0A for a line feed,
//   \x0D for a carriage return, and \x5C for a backslash that stands before
//   one of these seven codes.
// Any other backslash is written as it is, so paths keep their old form. The
// reader turns exactly these seven codes back into their characters, in string
// values, keys and group names; anything else after a backslash is plain text.
// So every string a player can type, blanks at its ends included, comes back
// byte for byte, and a file holding none of these characters is written
// exactly as it always was.
//
// An older reader, which knows no escapes, shows the codes in the value
// ("Jo\x7Dhn" for "Jo}hn") but reads the rest of the file as it should: an
// escaped value holds no brace, quote, "=" or line feed. What it writes back
// keeps the codes, and this reader restores the string from them.
//
// The writer never writes what it cannot read back. A numeric value whose text
// holds a quote, brace, "=", "," or line feed is written as the number it
// reads as; a group without a name is written with bare braces, and the root's
// own entries ahead of its groups; a name with a blank at either end (the
// reader trims names) or text that is not valid UTF-8 makes save refuse the file.
#include <memory>
#include <optional>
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
  // when it could not be written or was refused (see above; the old file is
  // then left as it was and the reason logged).
  int save(const std::string& path) const;
  // The bytes save() would write, or nothing when it would refuse the tree
  // (said in the log, naming `path`).
  std::optional<std::string> bytes(const std::string& path) const;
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
  // The number stored at `path`: nothing when the entry (or that value) is
  // missing; not-a-number when it holds anything but a number (text, "nan").
  std::optional<double> storedNumber(const std::string& path, int index = 0) const;
  // Number of values of an entry (0 when missing).
  int valueCount(const std::string& path) const;

  std::unique_ptr<TRCMGroup> _grupa;
  std::string _path;
  std::string _realPath;
  std::string _txt;
};

std::unique_ptr<TRCMFile> newDataFile();
std::unique_ptr<TRCMFile> loadDataFile(const std::string& path);

// Where two trees differ: the "::" path of the first group or entry whose
// name, kind or values differ (numbers compared as the writer writes them),
// or "" when they hold the same. The names of the two roots are not compared.
std::string firstDifference(const TRCMGroup& a, const TRCMGroup& b);

// Number formatting and parsing shared by the data files, independent of the
// user's locale: "%#.9g" of a float, and the C library's atof rules.
std::string formatDataNumber(float value);
double parseDataNumber(std::string_view text);
// The names of a data path: "a::b::c" gives a, b and c.
std::vector<std::string> splitPath(const std::string& path);
