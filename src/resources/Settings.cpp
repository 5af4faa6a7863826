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

std::string shown(const SettingKey& k, double value) {
  return k.whole ? std::to_string(static_cast<long long>(value)) : formatDataNumber(static_cast<float>(value));
}

}  // namespace

TSettings& settings() { return runObject<TSettings>("settings"); }

void TSettings::load(const std::string& path) {
  const bool exists = files::readAll(path).has_value();
  auto file = exists ? loadDataFile(path) : nullptr;
  // A file without its group (empty, cut short, not a settings file) gives
  // the defaults, as a missing one does.
  if (file && !file->_grupa->getGroup("settings")) file = nullptr;
  std::string repaired;
  for (const SettingKey& k : kKeys) {
    // A readable file that lacks a key reads it as 0; a value that is no
    // number takes the default.
    const std::optional<double> stored = file ? file->storedNumber("settings::" + std::string(k.key)) : std::nullopt;
    const bool damaged = stored && !std::isfinite(*stored);
    double value = !file ? k.fallback : !stored ? 0 : damaged ? k.fallback : *stored;
    if (k.whole) value = std::trunc(value);
    // Quiet volumes are silence, as the sliders treat them.
    if (k.real && value < 0.05) value = 0;
    const double bounded = std::fmin(std::fmax(value, k.lowest), k.highest);
    if (file && (damaged || bounded != value))
      repaired += (repaired.empty() ? "" : ", ") + std::string(k.key) + " = " + shown(k, bounded);
    if (k.whole) this->*k.whole = static_cast<int>(bounded);
    else this->*k.real = static_cast<float>(bounded);
  }
  if (!exists) logWarning("settings", "The settings file '" + path + "' cannot be read; the default settings are used.");
  else if (!file) logWarning("settings", "The settings file '" + path + "' is damaged; the default settings are used.");
  else if (!repaired.empty()) logWarning("settings", "The settings file '" + path + "' is damaged; used " + repaired + ".");
}

bool TSettings::save(const std::string& path) const {
  auto file = newDataFile();
  for (const SettingKey& k : kKeys)
    file->setFloat("settings::" + std::string(k.key), k.whole ? static_cast<float>(this->*k.whole) : this->*k.real);
  return file->save(path) == 1;
}
