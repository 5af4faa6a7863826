#include "resources/Settings.h"

#include <cmath>
#include <optional>

#include "core/Log.h"
#include "core/RunSlot.h"
#include "core/Strings.h"
#include "platform/Files.h"
#include "resources/RCMFile.h"

namespace {

// One stored value: its key, the field it fills (a whole number, truncated,
// or a real one), its bounds and what a damaged file falls back to.
struct SettingKey {
  const char* key;
  int TSettings::*whole;
  float TSettings::*real;
  double lowest, highest, fallback;
};

// In the order they are written. The back number is bounded by the card
// catalogue, which knows how many backs there are.
const SettingKey kKeys[] = {
    {"fullScreen", &TSettings::fullScreen, nullptr, 0, 1, 1},
    {"wideScreen", &TSettings::wideScreen, nullptr, 0, 1, 0},
    {"customCursor", &TSettings::customCursor, nullptr, 0, 1, 0},
    {"musicVolume", nullptr, &TSettings::musicVol, 0, 1, 0.5},
    {"soundVolume", nullptr, &TSettings::soundVol, 0, 1, 0.5},
    {"cardSet", &TSettings::cardSetId, nullptr, 1, 1e9, 1},
    {"numerRewersu", &TSettings::numerRewersu, nullptr, -1e9, 1e9, 0},
};

// The number an entry holds, or nothing when it is missing or not a number.
std::optional<double> storedNumber(const TRCMFile& file, const std::string& key) {
  const std::string text(trimBlanks(file.getString(key)));
  if (text.empty()) return std::nullopt;
  const char first = text[0];
  if (!((first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.')) return std::nullopt;
  const double value = parseDataNumber(text);
  if (std::isnan(value)) return std::nullopt;
  return value;
}

std::string shown(const SettingKey& k, double value) {
  return k.whole ? std::to_string(static_cast<long long>(value)) : formatDataNumber(static_cast<float>(value));
}

}  // namespace

TSettings& settings() { return runObject<TSettings>("settings"); }

void TSettings::load(const std::string& path) {
  auto file = files::readAll(path) ? loadDataFile(path) : nullptr;
  std::string repaired;
  for (const SettingKey& k : kKeys) {
    const std::optional<double> stored = file ? storedNumber(*file, "settings::" + std::string(k.key)) : std::nullopt;
    double value = stored.value_or(k.fallback);
    if (k.whole) value = std::trunc(value);
    // Quiet volumes are silence, as the sliders treat them.
    if (k.real && value < 0.05) value = 0;
    const double bounded = std::fmin(std::fmax(value, k.lowest), k.highest);
    if (file && (!stored || bounded != value))
      repaired += (repaired.empty() ? "" : ", ") + std::string(k.key) + " = " + shown(k, bounded);
    if (k.whole) this->*k.whole = static_cast<int>(bounded);
    else this->*k.real = static_cast<float>(bounded);
  }
  if (!file) logWarning("settings", "The settings file '" + path + "' cannot be read; the default settings are used.");
  else if (!repaired.empty()) logWarning("settings", "The settings file '" + path + "' is damaged; used " + repaired + ".");
}

bool TSettings::save(const std::string& path) const {
  auto file = newDataFile();
  for (const SettingKey& k : kKeys)
    file->setFloat("settings::" + std::string(k.key), k.whole ? static_cast<float>(this->*k.whole) : this->*k.real);
  return file->save(path) == 1;
}
