/*
 * Turns a plain-text score into a Score of timed notes on channels. Parser::run reads line by
 * line. Outside a section each line is a statement: title, tempo, meter, unit, key, room, an
 * instrument, a named pattern or drum bar, or the form. Between "section NAME" and "end", lines
 * give chord bars and per-voice music. No notes exist until finish, which walks the form's
 * sections end to end and expands each voice into score_.notes. The last tempo, meter, unit and
 * key in the text therefore apply throughout, but an instrument must be declared before a section
 * line names it.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

namespace {

// Splits on any run of whitespace; a blank line yields an empty list.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Default stream formatting, so 8 prints "8" and 0.5 prints "0.5"; used only in error messages.
std::string units(double n) {
  std::ostringstream out;
  out << n;
  return out.str();
}

// A "#" at the start or after a blank starts a comment; in "F#" it is a sharp.
std::string withoutComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

std::string trim(const std::string& s) {
  // Strips spaces, tabs and carriage returns from both ends; an all-blank string becomes empty.
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// "3/8", "2", "/2", "3/2", "" (1): a fraction.
double fraction(const std::string& text, double empty = 1) {
  if (text.empty()) return empty;
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return std::stod(text);
  const double top = slash == 0 ? 1 : std::stod(text.substr(0, slash));
  const std::string under = text.substr(slash + 1);
  const double bottom = under.empty() ? 2 : std::stod(under);
  if (bottom == 0) throw std::invalid_argument("a fraction over 0");
  return top / bottom;
}

// `letter` must already be 'A'..'G'; every caller checks that first. C maps to 0 and A to 9.
int pitchClass(char letter) {
  static const int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  return kClasses[letter - 'A'];
}

// The sharps (positive) or flats (negative) of each letter under a key.
std::map<char, int> keySignature(const std::string& key) {
  static const std::map<std::string, int> kKeys = {
      {"C", 0}, {"G", 1}, {"D", 2}, {"A", 3}, {"E", 4}, {"B", 5}, {"F#", 6}, {"F", -1}, {"Bb", -2}, {"Eb", -3},
      {"Ab", -4}, {"Db", -5}, {"Am", 0}, {"Em", 1}, {"Bm", 2}, {"F#m", 3}, {"C#m", 4}, {"Dm", -1}, {"Gm", -2},
      {"Cm", -3}, {"Fm", -4}, {"Bbm", -5}};
  const auto found = kKeys.find(key);
  if (found == kKeys.end()) throw std::invalid_argument("an unknown key " + key);
  std::map<char, int> shift;
  const int n = found->second;
  for (int i = 0; i < std::abs(n); ++i) shift[(n > 0 ? "FCGDAEB" : "BEADGCF")[i]] = n > 0 ? 1 : -1;
  return shift;
}

// Intervals are semitones above the root. bass equals root unless the symbol has a slash.
struct Chord {
  int root = 0;  // pitch class
  std::vector<int> intervals;
  int bass = 0;  // pitch class
};

// "F#m7/C#" gives root 5 + 1 = 6, then quality "m7/C#" splits into bass C# (1) and quality "m7".
// The part after the slash is parsed as a whole chord symbol, so it must itself be valid. Flats
// wrap through the + 12: "Cb" is -1, which becomes 11.
Chord parseChord(const std::string& symbol) {
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') throw std::invalid_argument("a chord " + symbol);
  Chord c;
  size_t at = 1;
  c.root = pitchClass(symbol[0]);
  if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) c.root += symbol[at++] == '#' ? 1 : -1;
  c.root = (c.root + 12) % 12;
  std::string quality = symbol.substr(at);
  c.bass = c.root;
  if (const size_t slash = quality.find('/'); slash != std::string::npos) {
    const Chord bass = parseChord(quality.substr(slash + 1));
    c.bass = bass.root;
    quality = quality.substr(0, slash);
  }
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},   {"aug", {0, 4, 8}},   {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},   {"5", {0, 7}},          {"6", {0, 4, 7, 9}},  {"m6", {0, 3, 7, 9}},
      {"add9", {0, 4, 7, 14}}};
  const auto found = kQualities.find(quality);
  if (found == kQualities.end()) throw std::invalid_argument("an unknown chord " + symbol);
  c.intervals = found->second;
  return c;
}

// The key of a pitch class nearest to `center`.
int nearest(int pitch, int center) {
  int key = center - ((center - pitch) % 12 + 12) % 12;  // at or below the center
  return center - key > 6 ? key + 12 : key;
}

// line is the "section" statement's line, used for error messages while finish expands the
// section.
struct Section {
  std::vector<std::vector<std::string>> bars;  // the chord symbols of each bar
  std::vector<std::pair<std::string, std::string>> voices;  // in order, lines of one voice joined
  int line = 0;
};

// Holds every setting and the growing Score for one parse. Score::parse makes a fresh Parser per
// call, since nothing here is reset.
class Parser {
 public:
  Parser(const std::string& name) : name_(name) {}

  // Blank and comment-only lines are skipped before w[0] is read, so w always has at least one
  // word.
  Score run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    Section* section = nullptr;
    std::string sectionName;
    while (std::getline(in, raw)) {
      ++line_;
      const std::string line = trim(withoutComment(raw));
      if (line.empty()) continue;
      try {
        if (section) {
          if (line == "end") section = nullptr;
          else sectionLine(*section, line);
          continue;
        }
        const std::vector<std::string> w = words(line);
        const std::string& what = w[0];
        // Section names must be new. The pointer into sections_ stays valid as later sections are
        // inserted, because std::map nodes do not move.
        if (what == "section") {
          if (w.size() != 2 || sections_.count(w[1])) throw std::invalid_argument("a section needs a new name");
          section = &sections_[w[1]];
          section->line = line_;
        } else {
          statement(w, line);
        }
      } catch (const ScoreError&) {
        throw;
      } catch (const std::exception& e) {
        fail(std::string("cannot read ") + e.what());
      }
    }
    // The text ended while still inside a section.
    if (section) fail("a section has no end");
    return finish();
  }

 private:
  // Every error message has the form "name:line: why".
  [[noreturn]] void fail(const std::string& why) const {
    throw ScoreError(name_ + ":" + std::to_string(line_) + ": " + why);
  }

  void statement(const std::vector<std::string>& w, const std::string& line) {
    const std::string& what = w[0];
    // A missing argument fails with a message instead of indexing past w.
    auto arg = [&](size_t i) -> const std::string& {
      if (i >= w.size()) fail(what + " needs more");
      return w[i];
    };
    // The title is everything after the word "title", trimmed, so it may contain spaces.
    if (what == "title") score_.title = trim(line.substr(5));
    else if (what == "tempo") tempo_ = {std::stod(arg(1)), w.size() > 2 ? fraction(w[2]) : 0.25};
    else if (what == "meter") meter_ = fraction(arg(1));
    else if (what == "unit") unit_ = fraction(arg(1));
    else if (what == "key") key_ = keySignature(arg(1));
    else if (what == "room") score_.room = std::stof(arg(1));
    else if (what == "instrument") instrument(w);
    else if (what == "pattern" || what == "drums") {
      // Written as "pattern NAME: body" or "drums NAME: body". The body is kept as text with its
      // line. A second definition under the same name replaces the first.
      const size_t colon = line.find(':');
      if (colon == std::string::npos) fail(what + " needs a colon after its name");
      const std::vector<std::string> head = words(line.substr(0, colon));
      if (head.size() != 2) fail(what + " needs one name");
      (what == "pattern" ? patterns_ : drums_)[head[1]] = {trim(line.substr(colon + 1)), line_};
    } else if (what == "form") form_.assign(w.begin() + 1, w.end());
    else fail("an unknown statement " + what);
  }

  // Forms: "instrument NAME drums" or "instrument NAME program N", each followed by setting/value
  // pairs.
  void instrument(const std::vector<std::string>& w) {
    if (w.size() < 3) fail("an instrument needs a name and a programme");
    ScoreInstrument in;
    in.name = w[1];
    size_t i = 2;
    if (w[i] == "drums") {
      in.drums = true;
      in.channel = 9;
      ++i;
    } else if (w[i] == "program" && i + 1 < w.size()) {
      in.program = std::stoi(w[i + 1]);
      int used = 0;
      for (const ScoreInstrument& other : score_.instruments)
        if (!other.drums) ++used;
      // Melodic instruments take channels in declaration order and skip 9: the first nine get 0–8,
      // the tenth gets 10. A sixteenth melodic instrument would need 16 and fails. Drum
      // instruments do not count.
      in.channel = used < 9 ? used : used + 1;  // channel 10 (9 from 0) is percussion
      if (in.channel > 15) fail("too many instruments");
      i += 2;
    } else {
      fail("an instrument is a programme or the drums");
    }
    // Settings come in pairs. std::stoi throws on a non-number, and run reports that.
    for (; i + 1 < w.size(); i += 2) {
      const int v = std::stoi(w[i + 1]);
      if (w[i] == "volume") in.volume = v;
      else if (w[i] == "pan") in.pan = v;
      else if (w[i] == "reverb") in.reverb = v;
      else if (w[i] == "center") in.center = v;
      else if (w[i] == "velocity") in.velocity = v;
      else if (w[i] == "transpose") in.transpose = v;
      else fail("an instrument has no " + w[i]);
    }
    // A setting name was left without its value.
    if (i != w.size()) fail("an instrument setting needs a value");
    // Rejects a repeated name and a second drum instrument.
    for (const ScoreInstrument& other : score_.instruments)
      if (other.name == in.name || (in.drums && other.drums)) fail("a second instrument " + in.name);
    score_.instruments.push_back(in);
  }

  // The "chords" prefix is matched at position 0. "|" separates bars, and empty bars such as "| |"
  // are dropped. Each symbol is parsed now only to validate it, so a bad chord is reported at this
  // line.
  void sectionLine(Section& s, const std::string& line) {
    if (line.rfind("chords", 0) == 0) {
      std::vector<std::string> bar;
      for (const std::string& w : words(line.substr(6))) {
        if (w == "|") {
          if (!bar.empty()) s.bars.push_back(bar);
          bar.clear();
        } else {
          parseChord(w);
          bar.push_back(w);
        }
      }
      if (!bar.empty()) s.bars.push_back(bar);
      return;
    }
    // Any other section line is "VOICE: music". findInstrument fails unless that instrument was
    // declared on an earlier line.
    const size_t colon = line.find(':');
    if (colon == std::string::npos) fail("a section line is chords or VOICE: music");
    const std::string voice = trim(line.substr(0, colon)), music = trim(line.substr(colon + 1));
    findInstrument(voice);
    // Further lines for the same voice are appended with a space, so one voice's music may span
    // several lines.
    for (auto& [name, text] : s.voices)
      if (name == voice) {
        text += " " + music;
        return;
      }
    s.voices.push_back({voice, music});
  }

  // fail never returns, so the end needs no return statement.
  const ScoreInstrument& findInstrument(const std::string& name) const {
    for (const ScoreInstrument& in : score_.instruments)
      if (in.name == name) return in;
    fail("no instrument " + name);
  }

  // Marks appear in melodies between '!', e.g. "!mf!" gives 82.
  int dynamic(const std::string& mark) const {
    static const std::map<std::string, int> kLevels = {{"pp", 40}, {"p", 55}, {"mp", 68},
                                                       {"mf", 82}, {"f", 96}, {"ff", 110}};
    const auto found = kLevels.find(mark);
    if (found == kLevels.end()) fail("an unknown loudness !" + mark + "!");
    return found->second;
  }

  // Louder on the first beat of a bar, a little on the others.
  int accent(double atUnits, double barStart) const {
    const double inBar = atUnits - barStart;
    if (std::fabs(inBar) < 1e-6) return 10;
    const double beat = beatUnits();
    const double r = std::fmod(inBar, beat);
    return (r < 1e-6 || beat - r < 1e-6) ? 4 : 0;
  }
  // 6/8, 9/8 and 12/8 count dotted quarters (0.375 of a whole note); every other meter counts
  // quarters. Both are divided into units: 6/8 with unit 1/8 gives 3 units a beat.
  double beatUnits() const { return (meter_ == 6.0 / 8 || meter_ == 9.0 / 8 || meter_ == 12.0 / 8 ? 0.375 : 0.25) / unit_; }

  // A key outside 0..127 fails, while a velocity outside 1..127 is clamped.
  void add(const ScoreInstrument& in, double start, double length, int key, int velocity) {
    if (key < 0 || key > 127) fail("a note beyond the keyboard");
    score_.notes.push_back({start, length, in.channel, key, std::clamp(velocity, 1, 127)});
  }

  // A melody line from `start`; the units it takes.
  double melody(const ScoreInstrument& in, const std::string& text, double start, int line) {
    double at = start, barStart = start;
    int velocity = in.velocity;
    int tieFrom = -1;  // a note waiting to be continued
    size_t i = 0;
    auto lengthAt = [&]() {
      const size_t from = i;
      while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '/')) ++i;
      return fraction(text.substr(from, i - from));
    };
    auto keyAt = [&]() {
      int accidental = 0;
      bool explicitAccidental = false;
      while (i < text.size() && (text[i] == '^' || text[i] == '_' || text[i] == '=')) {
        accidental += text[i] == '^' ? 1 : text[i] == '_' ? -1 : 0;
        explicitAccidental = true;
        ++i;
      }
      if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) fail("a note letter is missing");
      const char letter = text[i++];
      const char upper = static_cast<char>(std::toupper(letter));
      if (upper < 'A' || upper > 'G') fail(std::string("no note ") + letter);
      int key = 60 + pitchClass(upper) + (letter != upper ? 12 : 0);
      // key_ holds the last key statement in the whole text, because melodies are expanded only in
      // finish.
      if (!explicitAccidental && key_.count(upper)) accidental = key_.at(upper);
      while (i < text.size() && (text[i] == '\'' || text[i] == ',')) key += text[i++] == '\'' ? 12 : -12;
      return key + accidental + in.transpose;
    };
    while (i < text.size()) {
      const char c = text[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (c == '|') {
        ++i;
        // Each '|' must close exactly barUnits since the previous one or the start. Bars with no
        // closing '|' are checked only by finish's total for the section.
        if (std::fabs(at - barStart - score_.barUnits) > 1e-6)
          fail("a bar of " + in.name + " (section line " + std::to_string(line) + ") lasts " + units(at - barStart) +
               " units, not " + units(score_.barUnits));
        barStart = at;
      } else if (c == '!') {
        const size_t end = text.find('!', i + 1);
        if (end == std::string::npos) fail("a loudness mark has no end");
        // The new loudness lasts to the end of this call. Each section starts again from the
        // instrument's velocity.
        velocity = dynamic(text.substr(i + 1, end - i - 1));
        i = end + 1;
      } else if (c == 'z') {
        ++i;
        at += lengthAt();
        tieFrom = -1;
      } else if (c == '[') {
        ++i;
        std::vector<int> keys;
        while (i < text.size() && text[i] != ']') keys.push_back(keyAt());
        if (i >= text.size()) fail("notes together need a ]");
        ++i;
        const double length = lengthAt();
        for (int key : keys) add(in, at, length, key, velocity + accent(at, barStart));
        at += length;
        tieFrom = -1;
      } else {
        const int key = keyAt();
        const double length = lengthAt();
        const bool ties = i < text.size() && text[i] == '-';
        if (ties) ++i;
        // tieFrom indexes the note that add just appended. A tied note of the same key extends it,
        // so "C2-C2" becomes one note of 4 units. A different key starts a new note instead. Rests
        // and [..] groups cancel a pending tie.
        if (tieFrom >= 0 && score_.notes[static_cast<size_t>(tieFrom)].key == key) {
          score_.notes[static_cast<size_t>(tieFrom)].length += length;
        } else {
          add(in, at, length, key, velocity + accent(at, barStart));
          tieFrom = static_cast<int>(score_.notes.size()) - 1;
        }
        if (!ties) tieFrom = -1;
        at += length;
      }
    }
    return at - start;
  }

  // A list of names with repeats ("a*3 b") for the bars of a section.
  std::vector<std::string> barList(const std::vector<std::string>& items, size_t bars) {
    std::vector<std::string> names;
    for (const std::string& item : items) {
      const size_t star = item.find('*');
      const int times = star == std::string::npos ? 1 : std::stoi(item.substr(star + 1));
      for (int t = 0; t < times; ++t) names.push_back(item.substr(0, star));
    }
    if (names.empty() || names.size() > bars) fail("a voice plays more bars than its section has");
    std::vector<std::string> out;
    for (size_t b = 0; b < bars; ++b) out.push_back(names[b % names.size()]);
    return out;
  }

  // One bar of a pattern over the chords of that bar.
  void patternBar(const ScoreInstrument& in, const std::string& name, const std::vector<std::string>& chords,
                  double barStart) {
    const auto found = patterns_.find(name);
    if (found == patterns_.end()) fail("no pattern " + name);
    double at = 0;
    for (const std::string& token : words(found->second.first)) {
      std::string t = token;
      int velocity = in.velocity;
      if (!t.empty() && t[0] == '>') {
        velocity += 16;
        t = t.substr(1);
      }
      const size_t colon = t.find(':');
      const double length = colon == std::string::npos ? 1 : fraction(t.substr(colon + 1));
      const std::string tones = t.substr(0, colon);
      // The bar's chords split it evenly by time. With barUnits 8 and two chords, a token at 4
      // uses chord 4 / 8 * 2 = 1, the second. The 1e-9 keeps a boundary value from rounding down
      // to the earlier chord.
      const size_t index = std::min(chords.size() - 1, static_cast<size_t>(at / score_.barUnits * chords.size() + 1e-9));
      const Chord chord = parseChord(chords[index]);
      if (tones != "z") {
        for (size_t k = 0; k < tones.size();) {
          const char tone = tones[k++];
          const std::vector<int>& iv = chord.intervals;
          int key;
          switch (tone) {
            // Tones are counted from the root placed near in.center: 3 is the second interval, 5
            // the third, or the last interval for a two-note chord like "5". 7 is the fourth
            // interval or else the octave, 8 is the octave, and b is the bass note placed near
            // center on its own.
            case '1': key = nearest(chord.root, in.center); break;
            case '3': key = nearest(chord.root, in.center) + iv[1]; break;
            case '5': key = nearest(chord.root, in.center) + (iv.size() > 2 ? iv[2] : iv.back()); break;
            case '7': key = nearest(chord.root, in.center) + (iv.size() > 3 ? iv[3] : 12); break;
            case '8': key = nearest(chord.root, in.center) + 12; break;
            case 'b': key = nearest(chord.bass, in.center); break;
            default: fail("pattern " + name + " has a tone " + std::string(1, tone));
          }
          while (k < tones.size() && (tones[k] == '\'' || tones[k] == ',')) key += tones[k++] == '\'' ? 12 : -12;
          // Transpose is added after the octave is chosen, so the pattern keeps its shape around
          // center and then shifts.
          add(in, barStart + at, length, key + in.transpose, velocity + accent(barStart + at, barStart));
        }
      }
      at += length;
    }
    // The token lengths must add up to exactly one bar.
    if (std::fabs(at - score_.barUnits) > 1e-6) fail("pattern " + name + " is not one bar long");
  }

  // The body alternates a drum name with a step string holding one character per unit. '.' is
  // silent, o/x/X give 50/80/110 and a digit d gives 10 + 12d. Note numbers follow the General
  // MIDI percussion map. Velocity is scaled by in.velocity / 82 in integer arithmetic: x at 96
  // gives 80 * 96 / 82 = 93. Each hit lasts 1 unit, and the section's chords are ignored.
  void drumBar(const ScoreInstrument& in, const std::string& name, double barStart) {
    static const std::map<std::string, int> kDrums = {
        {"kick", 36},  {"kick2", 35}, {"snare", 38}, {"rim", 37},      {"clap", 39},    {"hat", 42},
        {"pedal", 44}, {"ohat", 46},  {"tom1", 50},  {"tom2", 47},     {"tom3", 45},    {"tom4", 41},
        {"crash", 49}, {"ride", 51},  {"bell", 53},  {"tamb", 54},     {"splash", 55},  {"cowbell", 56},
        {"bongo1", 60}, {"bongo2", 61}, {"conga1", 62}, {"conga2", 64}, {"timbale", 65}, {"cabasa", 69},
        {"shaker", 70}, {"claves", 75}, {"block1", 76}, {"block2", 77}, {"triangle", 81}, {"chimes", 84},
        {"china", 52}};
    const auto found = drums_.find(name);
    if (found == drums_.end()) fail("no drums " + name);
    const std::vector<std::string> w = words(found->second.first);
    if (w.size() % 2) fail("drums " + name + " need a step list after each drum");
    for (size_t d = 0; d < w.size(); d += 2) {
      const auto drum = kDrums.find(w[d]);
      if (drum == kDrums.end()) fail("no drum " + w[d]);
      const std::string& steps = w[d + 1];
      if (static_cast<int>(steps.size()) != score_.barUnits) fail("drums " + name + " " + w[d] + " is not one bar long");
      for (size_t s = 0; s < steps.size(); ++s) {
        const char c = steps[s];
        if (c == '.') continue;
        const int velocity = c == 'o' ? 50 : c == 'x' ? 80 : c == 'X' ? 110
                             : (c >= '1' && c <= '9') ? 10 + 12 * (c - '0') : -1;
        if (velocity < 0) fail("drums " + name + " have a step " + std::string(1, c));
        add(in, barStart + static_cast<double>(s), 1, drum->second, velocity * in.velocity / 82);
      }
    }
  }

  // A bar must be a whole number of units: meter 3/4 with unit 1/8 gives 6. With tempo 120 on a
  // quarter and unit 1/8, unitSeconds is 60 / 120 * 0.125 / 0.25 = 0.25 s.
  Score finish() {
    if (tempo_.first <= 0 || meter_ <= 0 || unit_ <= 0) fail("tempo, meter and unit are needed");
    const double bar = meter_ / unit_;
    if (std::fabs(bar - std::round(bar)) > 1e-9) fail("a bar is not a whole number of units");
    score_.barUnits = static_cast<int>(std::round(bar));
    score_.unitSeconds = 60.0 / tempo_.first * unit_ / tempo_.second;
    if (form_.empty()) fail("a score needs a form");
    double at = 0;
    for (const std::string& name : form_) {
      const auto found = sections_.find(name);
      if (found == sections_.end()) fail("the form names no section " + name);
      const Section& s = found->second;
      // Errors while expanding point at the section's own "section" line.
      line_ = s.line;
      if (s.bars.empty()) fail("section " + name + " has no chords");
      const double length = static_cast<double>(s.bars.size()) * score_.barUnits;
      for (const auto& [voice, text] : s.voices) {
        const ScoreInstrument& in = findInstrument(voice);
        const std::vector<std::string> w = words(text);
        // "play" expands patterns over each bar's chords and "beat" expands drum bars. Any other
        // text is melody.
        if (!w.empty() && (w[0] == "play" || w[0] == "beat")) {
          const std::vector<std::string> bars = barList({w.begin() + 1, w.end()}, s.bars.size());
          for (size_t b = 0; b < bars.size(); ++b) {
            const double barStart = at + static_cast<double>(b) * score_.barUnits;
            if (w[0] == "play") patternBar(in, bars[b], s.bars[b], barStart);
            else drumBar(in, bars[b], barStart);
          }
        } else {
          const double took = melody(in, text, at, s.line);
          // A melody must fill its section exactly: the number of bars times barUnits.
          if (std::fabs(took - length) > 1e-6)
            fail("in section " + name + " " + voice + " lasts " + units(took) + " units, the section " + units(length));
        }
      }
      // Sections are laid end to end. A section named twice in the form is expanded again at its
      // new start.
      at += length;
    }
    score_.lengthUnits = at;
    return score_;
  }

  std::string name_;
  int line_ = 0;
  Score score_;
  // Beats per minute and the note value of one beat.
  std::pair<double, double> tempo_{0, 0.25};
  double meter_ = 0, unit_ = 0;
  // Sharps (+1) or flats (-1) per note letter, from the last key statement.
  std::map<char, int> key_;
  // Name to (body text, defining line).
  std::map<std::string, std::pair<std::string, int>> patterns_, drums_;
  std::map<std::string, Section> sections_;
  std::vector<std::string> form_;
};

}  // namespace

// `name` prefixes every error message. A new Parser each call keeps parses independent.
Score Score::parse(const std::string& text, const std::string& name) { return Parser(name).run(text); }
