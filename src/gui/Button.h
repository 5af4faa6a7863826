#pragma once
// A button declared by a GUI document ("BUTTON"). Its "TYP" picks one of
// thirteen looks; each has its own hover behaviour:
//
//   SIMPLE_BUTTON       0  one picture, glows (additive copy) while pointed at
//   ANIM_BUTTON         1  a frame strip played by named state animations ("SCHEMAT")
//   BLEND_BUTTON        2  two frames (normal, lit); the lit one fades in while pointed at
//   FSTEP_BUTTON        3  four frames side by side: normal, over, pressed, inactive
//   TEXT_BUTTON         4  caption only; an additive copy glows while pointed at
//   TEXT_SPEC_BUTTON1   5  caption only; a wave of growing letters runs along it
//   FSTEP_BLEND_BUTTON  6  the four frames of FSTEP_BUTTON, cross-faded
//   TEXT_SPEC_BUTTON2   8  picture and caption, both grow to 1.1
//   TEXT_SPEC_BUTTON3   9  picture and caption, grow to 1.3 with a glow
//   TEXT_SPEC_BUTTON4  10  picture and caption, grow to 1.1
//   TEXT_SPEC_BUTTON5  11  picture and caption, grow to 1.3 and shift by "OVERAD"
//   TEXT_SPEC_BUTTON6  12  caption only, as TEXT_BUTTON
//   TEXT_SPEC_BUTTON7  13  two pictures ("GFX", "ADDGFX") and caption, grow to 1.1
//
// The position is the button's centre: pictures are mid-handled and captions
// are centred on it (shifted by "ADDDIM"). "RGB" colours the caption; buttons
// without a caption are tinted by it.
#include <memory>
#include <string>
#include <vector>

#include "gui/AnimData.h"
#include "gui/GuiObject.h"
#include "gui/SmallObject.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class TGui;

class TButton : public TGuiObject {
 public:
  enum Type {
    kSimple = 0,
    kAnim = 1,
    kBlend = 2,
    kFourStep = 3,
    kText = 4,
    kTextWave = 5,
    kFourStepBlend = 6,
    kSpec2 = 8,
    kSpec3 = 9,
    kSpec4 = 10,
    kSpec5 = 11,
    kSpec6 = 12,
    kSpec7 = 13,
  };

  TButton() { _class = kButton; }

  // The type code of a type name (any letter case), -1 for an unknown name.
  static int typeCode(std::string_view name);
  // Builds a button from its declaration; none (reported) for an unknown type.
  static std::unique_ptr<TButton> CreateFromList(const std::string& name, const TSimpleEntries& properties,
                                                 TGui* gui);

  void setDeltaTime(int ms, int anim);
  void interpretujSchemat(const std::string& scheme, int dir, TGui* gui = nullptr);
  void updateMe(float ox, float oy) override;
  // Moves the hover values toward their targets.
  void updateScaleAndAlpha();
  // Switches between the state animations of an animated button.
  void sprawdzAnimacje();
  // Advances the current animation on the clock.
  void animUpdate();
  void playAnim(std::string_view name);
  void _drawSpecButton_cannon(float ox, float oy);
  // Space between the letters of the letter-wave caption, so growing letters
  // have room.
  static constexpr float kWaveTracking = 3;

  // Draws `text` letter by letter from its left end x, centred on the line y,
  // each letter at its own scale.
  void drawMyTextSpec(const std::u32string& text, float x, float y);
  void draw(float ox, float oy) override;
  // Measures the caption again and sets the bounds around the position.
  void countDims() override;
  // Measures the caption again (the bounds stay).
  void countDims2() override;
  // The caption; measured again at once.
  void setText(const std::string& text);

  // The frame a four-state button shows now: 2 pressed, 1 over, 0 normal, 3 inactive.
  int fourStepFrame() const;
  bool hasCaption() const;
  // Width of the letter-wave caption with the room between its letters.
  float waveWidth() const;

  ImagePtr _image;
  ImagePtr _addImg;
  ImageFontPtr _font;
  int _typ = kSimple;
  int _dir = 0;
  int shadowed = 0;
  TRGB outLine;
  bool hasOutline = true;
  TAnimData _animData;
  int frames = 0;
  int aktAnim = -1;
  int aktFrame = 0;
  int _activeFlag = 0, _overFlag = 0, _unactiveFlag = 0;
  int _animNormal = -1, _animActive = -1, _animOver = -1, _animUnActive = -1;
  float _buttonAlpha = 1, _dButtonAlpha = 1;
  float _buttonScale = 1, _dButtonScale = 1;
  float _adOverX = 0, _adOverY = 0;
  std::string _txt;
  std::vector<float> _textScale;
  float _chrN = 0;
  std::vector<float> _dTextScale;
  int _wykonano = 0;
  float _textWidth = 0, _textHeight = 0;
  float _bigText = 2;
  float _old4StepB = 0, _new4StepB = 0;
  float _oldAlpha = 1, _newAlpha = 1;
  float dimAdX = 0, dimAdY = 0;
  float _pomRememberX = 0, _pomRememberY = 0;
  float _cannonButAlpha = 1, _dcannonButAlpha = 1;

 private:
  void _updateWave();
  void _updateCrossFade();
  // A caption centred on (cx, cy) at `scale`: shadow, outline, then the text.
  void _drawCaption(float cx, float cy, float scale, float alpha, bool shadow);
  void _drawPicture(const ImagePtr& image, float x, float y, int frame, float scale, float alpha, bool light);

  std::u32string _letters;
};
