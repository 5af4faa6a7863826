/*
 * Builds GUI buttons from property lists and runs them each frame. CreateFromList reads the keys,
 * maps TYP to a type code, and loads the font and the pictures that type needs. It then sets the
 * caption, which sizes the box through countDims. Each frame, updateMe sets the type's hover
 * targets or steps its animation, and updateScaleAndAlpha eases _buttonScale and _buttonAlpha
 * toward them. draw then picks how the type paints pictures, glow and caption, with animated
 * buttons changing frames on the game clock in milliseconds.
 */
#include "gui/Button.h"

#include <cmath>

#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Timing.h"
#include "gui/Gui.h"
#include "gui/GuiValues.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/TextCodec.h"

namespace {

struct TypeName {
  const char* name;
  int code;
};

// typeCode compares names after trimming and upper-casing. An unknown name gives -1, and
// CreateFromList then reports it and returns no button.
constexpr TypeName kTypes[] = {
    {"SIMPLE_BUTTON", TButton::kSimple},         {"ANIM_BUTTON", TButton::kAnim},
    {"BLEND_BUTTON", TButton::kBlend},           {"FSTEP_BUTTON", TButton::kFourStep},
    {"TEXT_BUTTON", TButton::kText},             {"TEXT_SPEC_BUTTON1", TButton::kTextWave},
    {"FSTEP_BLEND_BUTTON", TButton::kFourStepBlend}, {"TEXT_SPEC_BUTTON2", TButton::kSpec2},
    {"TEXT_SPEC_BUTTON3", TButton::kSpec3},      {"TEXT_SPEC_BUTTON4", TButton::kSpec4},
    {"TEXT_SPEC_BUTTON5", TButton::kSpec5},      {"TEXT_SPEC_BUTTON6", TButton::kSpec6},
    {"TEXT_SPEC_BUTTON7", TButton::kSpec7},
};

// Types drawn from their caption alone: no picture is loaded and countDims sizes them by the text.
bool captionOnly(int typ) { return typ == TButton::kText || typ == TButton::kTextWave || typ == TButton::kSpec6; }

bool withCaption(int typ) {
  return captionOnly(typ) || typ == TButton::kSpec2 || typ == TButton::kSpec3 || typ == TButton::kSpec4 ||
         typ == TButton::kSpec5 || typ == TButton::kSpec7;
}

// Truncates toward zero to put text on whole pixels: 12.7 gives 12 and -2.5 gives -2.
float whole(float v) { return static_cast<float>(static_cast<int>(v)); }

long long now() { return gameClock().millisecs(); }

}  // namespace

int TButton::typeCode(std::string_view name) {
  const std::string upper = upperAscii(trimBlanks(name));
  for (const TypeName& t : kTypes)
    if (upper == t.name) return t.code;
  return -1;
}

std::unique_ptr<TButton> TButton::CreateFromList(const std::string& name, const TSimpleEntries& properties,
                                                 TGui* gui) {
  auto b = std::make_unique<TButton>();
  b->_id = name;
  std::string typeName = "SIMPLE_BUTTON", text, fontName, scheme, gfx, addGfx;
  int shadow = 0;
  for (const TSimpleEntry& e : properties) {
    const std::string key = upperAscii(e._typ);
    const std::string& v = e._value;
    if (key == "TYP") {
      typeName = v;
    } else if (key == "POSITION") {
      b->dim.x = static_cast<float>(guiNumber(v, 0));
      b->dim.y = static_cast<float>(guiNumber(v, 1));
    } else if (key == "ADDDIM") {
      b->dimAdX = static_cast<float>(guiNumber(v, 0));
      b->dimAdY = static_cast<float>(guiNumber(v, 1));
    } else if (key == "OVERAD") {
      b->_adOverX = static_cast<float>(guiNumber(v, 0));
      b->_adOverY = static_cast<float>(guiNumber(v, 1));
    } else if (key == "RGB") {
      b->rgb = guiColour(v);
    } else if (key == "OUTLINE") {
      const TRGB c = guiColour(v);
      // OUTLINE "NONE", or a colour whose red part is negative, leaves the button without an
      // outline.
      b->hasOutline = !equalsIgnoreCase(trimBlanks(v), "NONE") && c.r >= 0;
      if (b->hasOutline) b->outLine = c;
    } else if (key == "SHADOW") {
      shadow = guiNumber(v, 0);
    } else if (key == "TXT") {
      text = guiText(v);
    } else if (key == "FONT") {
      fontName = v;
    } else if (key == "SCHEMAT") {
      scheme = v;
    } else if (key == "GFX") {
      gfx = guiPath(v);
    } else if (key == "ADDGFX") {
      addGfx = guiPath(v);
    } else if (key == "DIR") {
      // Only "H" (any case) gives the horizontal direction 0; any other value gives 1.
      b->_dir = equalsIgnoreCase(trimBlanks(v), "H") ? 0 : 1;
    } else {
      b->readStateProperty(key, v);
    }
  }
  b->_typ = typeCode(typeName);
  if (b->_typ < 0) {
    reportGuiError(gui, "Unknown button type : '" + typeName + "' !");
    return nullptr;
  }
  // SHADOW has an effect only on TEXT_BUTTON and TEXT_SPEC_BUTTON6, the two types whose draw
  // passes shadowed on.
  if (b->_typ == kText || b->_typ == kSpec6) b->shadowed = shadow;
  b->_font = guiFont(fontName, gui);
  switch (b->_typ) {
    case kAnim:
      b->interpretujSchemat(scheme, b->_dir, gui);
      // The strip is asked for as many frames as the highest frame number the scheme uses; with no
      // frames, nothing is loaded.
      if (b->frames > 0) b->_image = guiStrip(gfx, b->frames, b->_dir == 0, gui);
      break;
    case kBlend: b->_image = guiStrip(gfx, 2, b->_dir == 0, gui); break;
    case kFourStep:
    // Four-step strips always have four frames and are read with the horizontal flag set, whatever
    // DIR says.
    case kFourStepBlend: b->_image = guiStrip(gfx, 4, true, gui); break;
    case kText:
    case kTextWave:
    case kSpec6: break;
    default:
      b->_image = guiPicture(gfx, gui);
      if (b->_typ == kSpec7) b->_addImg = guiPicture(addGfx, gui);
      break;
  }
  // The position read here is kept so the pop-up can move its "yes" button and later put it back.
  b->_pomRememberX = b->dim.x;
  b->_pomRememberY = b->dim.y;
  // Set last, so countDims sees the loaded font and picture.
  b->setText(text);
  return b;
}

void TButton::setDeltaTime(int ms, int anim) {
  // An index outside the animations is ignored; the time is at least 1 ms.
  if (anim >= 0 && anim < _animData.anims) _animData.frameDelta[static_cast<size_t>(anim)] = std::max(1, ms);
}

void TButton::interpretujSchemat(const std::string& scheme, int dir, TGui* gui) {
  _dir = dir;
  _animData.parse(scheme, gui);
  _animNormal = _animData.findAnim("NORMAL");
  _animOver = _animData.findAnim("OVER");
  _animActive = _animData.findAnim("ACTIVE");
  _animUnActive = _animData.findAnim("UNACTIVE");
  _overFlag = _animOver >= 0;
  _activeFlag = _animActive >= 0;
  _unactiveFlag = _animUnActive >= 0;
  // A missing NORMAL is reported, but the first animation then plays in its place. With no
  // animations at all, aktAnim stays -1 and nothing animates.
  if (_animNormal < 0)
    reportGuiError(gui, "The animation scheme names no NORMAL animation: " + scheme);
  frames = _animData.liczbaKlatek();
  aktAnim = -1;
  const int first = _animNormal >= 0 ? _animNormal : (_animData.anims > 0 ? 0 : -1);
  if (first >= 0) {
    aktAnim = first;
    aktFrame = 0;
    _wykonano = 0;
    _animData.animTime = now() + _animData.frameDelta[static_cast<size_t>(first)];
  }
}

void TButton::playAnim(std::string_view name) {
  // An unknown name is reported, without a GUI, and the current animation goes on.
  const int index = _animData.getAnimByName(name);
  if (index < 0) return;
  aktAnim = index;
  aktFrame = 0;
  _wykonano = 0;
  _animData.animTime = now() + _animData.frameDelta[static_cast<size_t>(index)];
}

void TButton::animUpdate() {
  if (aktAnim < 0 || _animData.frames[static_cast<size_t>(aktAnim)] == 0) return;
  const long long t = now();
  // The next change is timed from now, not from when it was due. A late frame therefore advances
  // one position and never catches up: with 3 positions at 120 ms, a pass takes at least 360 ms.
  if (t < _animData.animTime) return;
  _animData.animTime = t + _animData.frameDelta[static_cast<size_t>(aktAnim)];
  // Past the last position the animation starts over, and _wykonano marks one full pass.
  if (++aktFrame >= _animData.frames[static_cast<size_t>(aktAnim)]) {
    aktFrame = 0;
    _wykonano = 1;
  }
}

// Chooses the next animation from the current one and the button's state. Animations that play
// once wait for _wykonano before handing back.
void TButton::sprawdzAnimacje() {
  if (aktAnim < 0) return;
  auto play = [&](int anim) {
    if (anim < 0) return;
    aktAnim = anim;
    aktFrame = 0;
    _wykonano = 0;
    _animData.animTime = now() + _animData.frameDelta[static_cast<size_t>(anim)];
  };
  const bool inactive = !_a;
  // UNACTIVE replays while the button stays inactive, and gives way to NORMAL after the pass in
  // which the button becomes active again.
  if (aktAnim == _animUnActive) {
    if (_wykonano) play(inactive ? _animUnActive : _animNormal);
  } else if (inactive && _unactiveFlag && (aktAnim == _animNormal || aktAnim == _animOver)) {
    play(_animUnActive);
  } else if (aktAnim == _animNormal) {
    if (_clicked && _activeFlag) play(_animActive);
    else if (_over && _overFlag) play(_animOver);
  } else if (aktAnim == _animOver) {
    if (!_over) play(_animNormal);
    else if (_clicked && _activeFlag) play(_animActive);
  } else if (aktAnim == _animActive) {
    if (_wykonano) play(_over && _overFlag ? _animOver : _animNormal);
  } else if (_wykonano) {
    play(_animNormal);
  }
}

int TButton::fourStepFrame() const {
  // Frames of the four-step strip: 0 rest, 1 pointed at, 2 pressed or held while pointed at, 3
  // inactive. Pointing is tested first, so it decides the frame whatever _a is.
  if (_over && (_clicked || _holded)) return 2;
  if (_over) return 1;
  return _a ? 0 : 3;
}

void TButton::_updateCrossFade() {
  const float frame = static_cast<float>(fourStepFrame());
  // On a change of frame, the previous frame becomes the old one and the new one fades in from
  // alpha 0.
  if (frame != _new4StepB) {
    _old4StepB = _new4StepB;
    _new4StepB = frame;
    _newAlpha = 0;
  }
  approach(_newAlpha, 1, 0.05f);
}

void TButton::_updateWave() {
  const size_t n = _letters.size();
  // Every letter is put back to full size each frame; at most one letter is enlarged below.
  _textScale.assign(n, 1);
  _dTextScale.assign(n, 1);
  if (!_over || n == 0) {
    _chrN = 0;
    return;
  }
  // The wave moves 0.08 letters per unit of delta and starts over at the first letter once it
  // passes the end.
  _chrN += 0.08f * delta;
  if (_chrN >= static_cast<float>(n) || _chrN < 0) _chrN = 0;
  // Spaces are stepped over; after a whole round of them there is no letter to lift.
  for (size_t steps = 0; _letters[static_cast<size_t>(_chrN)] == U' '; ++steps) {
    if (steps == n) return;
    _chrN += 1;
    if (_chrN >= static_cast<float>(n)) _chrN = 0;
  }
  // The fractional part d sets the size: with _bigText 1, d 0.25 gives 1.25 and d 0.75 gives 1.25
  // too.
  const size_t i = static_cast<size_t>(_chrN);
  const float d = _chrN - static_cast<float>(i);
  float s;
  if (d < 0.5f) s = 1 + d * _bigText;
  else if (d == 0.5f) s = 1.5f + 0.5f * _bigText;
  else s = 1.5f - (d - 0.5f) * _bigText;
  _textScale[i] = _dTextScale[i] = s;
}

void TButton::updateMe(float ox, float oy) {
  const bool pressed = _clicked != 0, pressedOrHeld = _clicked || _holded;
  bool snap = false;
  // Picture and caption types scale toward target while pointed at and back to 1 otherwise. press
  // says whether this frame's click or hold resets the scale.
  auto hover = [&](float target, bool press) {
    _dButtonScale = _over ? target : 1;
    snap = press;
  };
  switch (_typ) {
    case kSimple: hover(2, pressed); break;
    case kSpec2: hover(1.1f, pressed); break;
    case kSpec3: hover(1.3f, pressed); break;
    case kText:
    case kSpec6: hover(2, pressedOrHeld); break;
    case kSpec4:
    case kSpec7: hover(1.1f, pressedOrHeld); break;
    case kSpec5: hover(1.3f, pressedOrHeld); break;
    case kBlend:
      _dButtonAlpha = _over ? 1 : 0;
      approach(_buttonAlpha, _dButtonAlpha, wzr);
      break;
    case kAnim:
      sprawdzAnimacje();
      animUpdate();
      break;
    case kFourStep:
      // Only the button with id "cannon" fades with its visibility; draw gives it its own path.
      if (_id == "cannon") {
        _dcannonButAlpha = _v ? 1.0f : 0.0f;
        approach(_cannonButAlpha, _dcannonButAlpha, 0.05f);
      }
      break;
    case kFourStepBlend: _updateCrossFade(); break;
    case kTextWave: _updateWave(); break;
    default: break;
  }
  updateScaleAndAlpha();
  // A press puts the hover back to rest at once (the glow is gone in the
  // frame of the click) and it grows again from there.
  if (snap) _buttonScale = 1;
}

void TButton::updateScaleAndAlpha() {
  // Scale eases at rate 0.1 and alpha at rate 0.05, toward the targets updateMe set.
  approach(_buttonScale, _dButtonScale, 0.1f);
  approach(_buttonAlpha, _dButtonAlpha, 0.05f);
}

bool TButton::hasCaption() const { return withCaption(_typ) && _font && !_txt.empty(); }

// Changing the caption resizes the box, so text buttons stay centred on their position.
void TButton::setText(const std::string& text) {
  _txt = text;
  countDims();
}

void TButton::countDims2() {
  _letters = textcodec::toUtf32(_txt);
  _textWidth = _font ? static_cast<float>(_font->textWidth(_txt)) : 0;
  _textHeight = _font ? static_cast<float>(_font->height()) : 0;
  _textScale.assign(_letters.size(), 1);
  _dTextScale.assign(_letters.size(), 1);
}

// The box is centred on dim.x, dim.y: a 100 by 40 picture at 200, 300 spans 150..250 by 280..320.
// Types sized by their caption move the centre by ADDDIM; types sized by a picture do not.
void TButton::countDims() {
  countDims2();
  float cx = dim.x, cy = dim.y, w = 0, h = 0;
  if (!captionOnly(_typ) && _image) {
    w = static_cast<float>(_image->width());
    h = static_cast<float>(_image->height());
    // SPEC7 takes the larger of its two pictures in each direction.
    if (_addImg) {
      w = std::max(w, static_cast<float>(_addImg->width()));
      h = std::max(h, static_cast<float>(_addImg->height()));
    }
  } else if (withCaption(_typ)) {
    w = _typ == kTextWave ? waveWidth() : _textWidth;
    h = _textHeight;
    cx += dimAdX;
    cy += dimAdY;
  }
  dim.w = w;
  dim.h = h;
  dim.x1 = cx - w / 2;
  dim.y1 = cy - h / 2;
  dim.x2 = dim.x1 + w;
  dim.y2 = dim.y1 + h;
}

void TButton::_drawPicture(const ImagePtr& image, float x, float y, int frame, float scale, float alpha, bool light) {
  // Nothing is drawn without a picture, or with alpha 0 or below. The blend goes back to alpha
  // blending after each picture.
  if (!image || alpha <= 0) return;
  Graphics& g = graphics();
  g.setBlend(light ? BlendMode::Light : BlendMode::Alpha);
  g.setAlpha(alpha);
  g.setScale(scale, scale);
  g.drawImage(*image, x, y, frame);
  g.setBlend(BlendMode::Alpha);
}

void TButton::_drawCaption(float cx, float cy, float scale, float alpha, bool shadow) {
  if (!hasCaption() || alpha <= 0) return;
  Graphics& g = graphics();
  g.setBlend(BlendMode::Alpha);
  g.setScale(scale, scale);
  const float x = whole(cx - _textWidth * scale / 2), y = whole(cy - _textHeight * scale / 2);
  // Drawn in order: a shadow one pixel down-right at half alpha, the outline as four diagonal
  // copies, then the face in RGB.
  if (shadow) {
    g.setColor(0, 0, 0);
    g.setAlpha(alpha * 0.5f);
    g.drawText(*_font, _txt, x + 1, y + 1);
  }
  g.setAlpha(alpha);
  if (hasOutline) {
    g.setColor(outLine.r, outLine.g, outLine.b);
    for (int dx : {-1, 1})
      for (int dy : {-1, 1}) g.drawText(*_font, _txt, x + dx, y + dy);
  }
  if (hasRGB()) {
    g.setColor(rgb.r, rgb.g, rgb.b);
    g.drawText(*_font, _txt, x, y);
  }
}

void TButton::drawMyTextSpec(const std::u32string& text, float x, float y) {
  if (!_font) return;
  Graphics& g = graphics();
  for (size_t i = 0; i < text.size(); ++i) {
    std::string letter;
    textcodec::appendUtf8(letter, text[i]);
    const float s = i < _textScale.size() ? _textScale[i] : 1;
    const float w = static_cast<float>(_font->textWidth(letter));
    // Each letter grows about the middle of its own place in the line.
    g.setScale(s, s);
    // y is the line's middle: each letter's top is lifted by half its scaled height.
    g.drawText(*_font, letter, x + w / 2 - w * s / 2, y - _textHeight * s / 2);
    // The advance uses the unscaled width plus kWaveTracking, so an enlarged letter overlaps its
    // neighbours rather than pushing them along.
    x += w + kWaveTracking;
  }
}

float TButton::waveWidth() const {
  // n letters add n - 1 gaps of kWaveTracking to the font's width of the text.
  return _letters.empty() ? 0 : _textWidth + kWaveTracking * static_cast<float>(_letters.size() - 1);
}

void TButton::_drawSpecButton_cannon(float ox, float oy) {
  Graphics& g = graphics();
  g.setRotation(0);
  if (hasRGB()) g.setColor(rgb.r, rgb.g, rgb.b);
  // The cannon button's frame follows fourStepFrame, and its alpha also carries _cannonButAlpha,
  // which updateMe fades with visibility.
  _drawPicture(_image, dim.x + ox, dim.y + oy, fourStepFrame(), _scale * _buttonScale,
               _alpha * _buttonAlpha * _cannonButAlpha, false);
}

void TButton::draw(float ox, float oy) {
  if (_typ == kFourStep && _id == "cannon") {
    _drawSpecButton_cannon(ox, oy);
    return;
  }
  Graphics& g = graphics();
  const float x = dim.x + ox, y = dim.y + oy;
  const float cx = x + dimAdX, cy = y + dimAdY;
  const float alpha = _alpha * _buttonAlpha, scale = _scale * _buttonScale;
  g.setRotation(0);
  g.setBlend(BlendMode::Alpha);
  // Pictures of captioned buttons keep their own colours; "RGB" is the caption's.
  if (withCaption(_typ) || !hasRGB()) g.setColor(255, 255, 255);
  else g.setColor(rgb.r, rgb.g, rgb.b);
  switch (_typ) {
    case kSimple:
      _drawPicture(_image, x, y, 0, _scale, _alpha, false);
      // SIMPLE keeps its size: the hover scale only feeds a light-blended glow copy, whose alpha
      // is 0.3 of _alpha when _buttonScale is 2.
      _drawPicture(_image, x, y, 0, _scale, _alpha * (_buttonScale - 1) * 0.3f, true);
      break;
    case kAnim:
      if (aktAnim >= 0) {
        const auto& positions = _animData.frameN[static_cast<size_t>(aktAnim)];
        // Scheme frame numbers count from 1; a number outside the strip draws nothing that frame.
        if (aktFrame >= 0 && static_cast<size_t>(aktFrame) < positions.size() && _image &&
            positions[static_cast<size_t>(aktFrame)] >= 1 && positions[static_cast<size_t>(aktFrame)] <= _image->frames())
          _drawPicture(_image, x, y, positions[static_cast<size_t>(aktFrame)] - 1, scale, alpha, false);
      }
      break;
    case kBlend:
      _drawPicture(_image, x, y, 0, scale, _alpha, false);
      // Frame 0 always shows; frame 1 fades in over it as _buttonAlpha rises on hover.
      _drawPicture(_image, x, y, 1, scale, _alpha * _buttonAlpha, false);
      break;
    case kFourStep: _drawPicture(_image, x, y, fourStepFrame(), scale, alpha, false); break;
    case kFourStepBlend:
      _drawPicture(_image, x, y, static_cast<int>(_old4StepB), scale, _alpha * _oldAlpha, false);
      _drawPicture(_image, x, y, static_cast<int>(_new4StepB), scale, _alpha * _newAlpha, false);
      break;
    case kText:
    case kSpec6:
      _drawCaption(cx, cy, 1, alpha, shadowed != 0);
      // Text buttons keep the caption at scale 1 and show hover as a light-blended copy, whose
      // alpha grows with _buttonScale - 1.
      if (hasCaption() && hasRGB() && _buttonScale > 1) {
        g.setBlend(BlendMode::Light);
        g.setScale(1, 1);
        g.setAlpha(_alpha * (_buttonScale - 1));
        g.setColor(rgb.r, rgb.g, rgb.b);
        g.drawText(*_font, _txt, whole(cx - _textWidth / 2), whole(cy - _textHeight / 2));
        g.setBlend(BlendMode::Alpha);
      }
      break;
    case kTextWave:
      if (hasCaption()) {
        // The wave line is centred on its tracked width, and top is the line's middle, as
        // drawMyTextSpec expects.
        const float left = whole(cx - waveWidth() * _buttonScale * _scale / 2), top = whole(cy);
        g.setAlpha(alpha);
        if (hasOutline) {
          g.setColor(outLine.r, outLine.g, outLine.b);
          for (int dx : {-1, 1})
            for (int dy : {-1, 1}) drawMyTextSpec(_letters, left + dx, top + dy);
        }
        if (hasRGB()) {
          g.setColor(rgb.r, rgb.g, rgb.b);
          drawMyTextSpec(_letters, left, top);
        }
      }
      break;
    case kSpec2:
      _drawPicture(_image, x, y, 0, scale, alpha, false);
      _drawCaption(cx, cy, scale, alpha, false);
      break;
    case kSpec3:
      _drawPicture(_image, x, y, 0, scale, alpha, false);
      _drawPicture(_image, x, y, 0, scale, _alpha * (_buttonScale - 1), true);
      _drawCaption(cx, cy, scale, alpha, false);
      break;
    case kSpec4:
    case kSpec5:
    case kSpec7: {
      // SPEC5 moves picture and caption by OVERAD while pointed at.
      const float sx = _typ == kSpec5 && _over ? _adOverX : 0, sy = _typ == kSpec5 && _over ? _adOverY : 0;
      _drawPicture(_image, x + sx, y + sy, 0, scale, alpha, false);
      if (_typ == kSpec7) _drawPicture(_addImg, x + sx, y + sy, 0, scale, alpha, false);
      _drawCaption(cx + sx, cy + sy, scale, alpha, false);
      break;
    }
    default: break;
  }
  // Scale, blend and alpha are put back for whatever draws next.
  g.setScale(1, 1);
  g.setBlend(BlendMode::Alpha);
  g.setAlpha(1);
}
