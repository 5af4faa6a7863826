/*
 * Builds an animated widget from document properties: a scheme of bracketed animations with their
 * frame numbers, and a horizontal picture strip. createFromList reads the properties,
 * interpretujSchemat parses the scheme and starts NORMAL, and loadGFX then cuts the strip into as
 * many frames as the highest frame number. The scheme must therefore be read before the picture.
 * Each update moves at most one frame once the interval has passed.
 */
#include "gui/RGMAnimation.h"

#include <algorithm>

#include "core/Strings.h"
#include "gui/Gui.h"
#include "gui/GuiError.h"
#include "gui/GuiValues.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "resources/RCMFile.h"

namespace {

std::vector<std::string> schemeTokens(const std::string& scheme) {
  std::string spaced;
  for (char c : scheme) {
    if (c == '[' || c == ']') {
      // Brackets are padded with blanks, so "[NORMAL 100]1 2" splits into "[", "NORMAL", "100",
      // "]", "1", "2", the same as a spaced scheme.
      spaced += ' ';
      spaced += c;
      spaced += ' ';
    } else {
      spaced += c;
    }
  }
  std::vector<std::string> tokens;
  std::string token;
  for (char c : spaced) {
    if (static_cast<unsigned char>(c) <= 32) {
      if (!token.empty()) tokens.push_back(std::move(token));
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(std::move(token));
  return tokens;
}

int boundedNumber(const std::string& token, int lo, int hi) {
  // The number is clamped to +-1e9 before the int cast, then to the caller's range.
  return std::clamp(static_cast<int>(std::clamp(parseDataNumber(token), -1e9, 1e9)), lo, hi);
}

}  // namespace

std::unique_ptr<TRGMAnimation> TRGMAnimation::createFromList(const std::string& name,
                                                             const TSimpleEntries& properties, TGui* gui) {
  auto a = std::make_unique<TRGMAnimation>();
  a->_id = name;
  std::string scheme, path;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    if (key == "POSITION") {
      a->dim.x = static_cast<float>(guiNumber(e._value, 0));
      a->dim.y = static_cast<float>(guiNumber(e._value, 1));
    } else if (key == "SCHEMAT") {
      scheme = e._value;
    } else if (key == "GFX") {
      path = guiPath(e._value);
    } else if (key == "VISIBLE") {
      a->_v = guiTrue(e._value) ? 1 : 0;
    } else if (key == "ACTIVE") {
      a->_a = guiTrue(e._value) ? 1 : 0;
    }
  }
  // The order matters: loadGFX sizes the strip by allFrames, which only the scheme sets.
  a->interpretujSchemat(scheme, gui);
  a->loadGFX(path, gui);
  return a;
}

bool TRGMAnimation::_pobierzDeklaracje(const std::string& scheme, TGui* gui) {
  animsList.clear();
  aktAnim = nullptr;
  const std::vector<std::string> tokens = schemeTokens(scheme);
  if (tokens.empty() || tokens[0] != "[") {
    reportGuiError(gui, "Invalid animation scheme: " + scheme);
    return false;
  }
  TRGMAnim* current = nullptr;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i] == "[") {
      auto anim = std::make_unique<TRGMAnim>();
      size_t j = i + 1;
      // The first token in a group is the name. The next one, unless it is LOOP, is the interval
      // in milliseconds. After that, any LOOP turns looping on and other tokens are skipped, so
      // "[WALK 50 LOOP]" is WALK, moving every 50 ms, looped.
      if (j < tokens.size() && tokens[j] != "]") anim->id = tokens[j++];
      if (j < tokens.size() && tokens[j] != "]" && !equalsIgnoreCase(tokens[j], "LOOP"))
        anim->interwal = boundedNumber(tokens[j++], 1, 3600000);
      for (; j < tokens.size() && tokens[j] != "]"; ++j)
        if (equalsIgnoreCase(tokens[j], "LOOP")) anim->loop = 1;
      i = j;  // on the "]"
      current = anim.get();
      animsList.push_back(std::move(anim));
    } else if (current) {
      current->frame.push_back(boundedNumber(tokens[i], 0, 100000));
      current->maxFrames = static_cast<int>(current->frame.size());
    }
  }
  return true;
}

void TRGMAnimation::interpretujSchemat(const std::string& scheme, TGui* gui) {
  if (!_pobierzDeklaracje(scheme, gui)) return;
  // The strip holds every frame number the scheme shows.
  allFrames = 0;
  for (const auto& anim : animsList)
    for (int f : anim->frame) allFrames = std::max(allFrames, f);
  TRGMAnim* normal = nullptr;
  for (const auto& anim : animsList)
    if (!normal && equalsIgnoreCase(anim->id, "NORMAL")) normal = anim.get();
  if (!normal) {
    // With no NORMAL animation nothing plays, but allFrames is already set, so the strip still
    // loads.
    reportGuiError(gui, "The animation scheme '" + scheme + "' has no NORMAL animation");
    return;
  }
  playAnim(normal);
}

void TRGMAnimation::loadGFX(const std::string& path, TGui* gui) {
  gfx = allFrames > 0 ? guiStrip(path, allFrames, true, gui) : nullptr;
  if (gfx) {
    gfx->setHandle(0, 0);
    dim.w = static_cast<float>(gfx->width());
    dim.h = static_cast<float>(gfx->height());
  }
  dim.update();
}

void TRGMAnimation::playAnim(const std::string& name) {
  for (const auto& anim : animsList)
    if (equalsIgnoreCase(anim->id, name)) {
      playAnim(anim.get());
      return;
    }
  guiError("There is no animation named '" + name + "' to play");
}

void TRGMAnimation::playAnim(TRGMAnim* anim) {
  if (!anim) {
    guiError("There is no animation to play");
    return;
  }
  aktAnim = anim;
  _frame = 0;
  _maxFrames = anim->maxFrames;
  _wykonano = 0;
  // The first frame change comes one interval after the start.
  _animTime = gameClock().millisecs() + anim->interwal;
}

void TRGMAnimation::updateMe(float ox, float oy) {
  if (!aktAnim || _maxFrames == 0) return;
  const long long now = gameClock().millisecs();
  if (now < _animTime) return;
  _animTime = now + aktAnim->interwal;
  // With 3 frames the index goes 0, 1, 2 and then hits 3. A looped animation wraps to 0 and sets
  // _wykonano on each wrap; a non-looped one stays on index 2.
  if (++_frame >= _maxFrames) {
    _wykonano = 1;
    _frame = aktAnim->loop ? 0 : _maxFrames - 1;
  }
}

int TRGMAnimation::currentFrame() const {
  if (!aktAnim || _frame < 0 || _frame >= static_cast<int>(aktAnim->frame.size())) return 0;
  return aktAnim->frame[static_cast<size_t>(_frame)];
}

void TRGMAnimation::draw(float ox, float oy) {
  const int frame = currentFrame();
  // Scheme frame numbers count from 1, so frame 0 draws nothing and frame n draws strip image n-1.
  if (!gfx || frame < 1 || frame > gfx->frames()) return;
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(_alpha);
  g.setScale(_scale, _scale);
  g.drawImage(*gfx, dim.x + ox, dim.y + oy, frame - 1);
  g.setScale(1, 1);
  g.setAlpha(1);
}
