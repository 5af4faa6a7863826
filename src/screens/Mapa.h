#pragma once
// The sea chart, the quest's hub. Each visit works out from the player's
// stage records which stages can be sailed, which stops have come out of the
// mist or been left behind, and plays the reveals of what is new. The player
// picks a stage marker (a stage sailed before asks first, a sealed special
// stage only tells why), or "play" sails to the first stage not yet passed;
// the voyage's days follow from the distance between the two markers. "log"
// opens the ship's log over the chart, "base" the base, "menu" the main menu.
#include <functional>
#include <string>
#include <vector>

#include "effects/StoryText.h"
#include "frame/Ekran.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "screens/Chmura2.h"
#include "screens/MapMarkers.h"

class ContentCheck;
class TMapStage;
class TProfile;
class TRoute;
class TShipLog;
class TStage;

class TMapa : public TEkran {
 public:
  static constexpr const char* kDocument = "gfx/gui/screen-map/map.gui";
  static constexpr const char* kTexts = "txt/#LANG#/mapa.txt";
  static constexpr const char* kChart = "gfx/gui/screen-map/mapa.jpg";
  static constexpr const char* kOverlay = "gfx/gui/screen-map/nakladka.png";
  static constexpr const char* kPanel = "gfx/gui/screen-map/podklad.png";
  static constexpr const char* kPolarInset = "gfx/gui/screen-map/mapka.png";
  static constexpr const char* kShip = "gfx/gui/screen-map/ship.png";
  static constexpr const char* kCloud = "gfx/gui/screen-map/cloud#.png";  // # is 0 to 2
  // The stop whose coming out of the mist brings the polar inset.
  static constexpr int kPolarStop = 6;
  static constexpr float kInsetX = 702, kInsetY = 16;

  TMapa() { id = "Sea Map"; }

  int setup() override;
  static void checkContent(ContentCheck& check);

  // Runs the chart until the player leaves: "MAIN-GAME" with the chosen
  // stage's first level built, "MAIN-MENU", or "" when a screen over the map
  // decided where to go.
  std::string mainloop();
  void prepare();
  int update() override;
  int draw() override;
  // A new voyage: no stop or stage revealed yet.
  void reset();

  TMapStage* getMapStageById(int id) const;
  // 1 when the id is -1 or names a stage on the chart this visit.
  int isStageUnlocked(int id) const;
  // Every special condition of the stage is passed.
  int specStageUnlocked(const TStage& stage) const;
  // The route from the ship's stop to the stage's stop, or none.
  const TRoute* getRouteByStage(const TStage& stage) const;
  // The voyage between two stages' markers in days: one day per 15 whole
  // pixels, a short hop of 3 to 6 days when that is none.
  int CountDays(int a, int b) const;

  // The map's actions.
  void goPlay();
  void goPlay1();
  void clickStage(TStage& stage);
  int getUnplayedStage() const;
  void goLog();
  void goLogBegin(TShipLog& log);
  void goBase();
  void goMenu();

  // Preparing a visit, in order.
  void _prepareSelf();
  void _prepareAvailableStages();
  void _prepareAllStages();
  void _prepareMapStages();
  void _prepareSave();

  std::vector<TMapStage*> showMapStages;
  std::vector<TStage*> availableStages, allStages;
  TStage* actStage = nullptr;
  TStage* overStage = nullptr;
  TStage* clickedStage = nullptr;
  float shipX = 0, shipY = 0, shipRot = 0, shipP = 0, dShipP = 1;
  std::string txtObjectives, txtAlreadyPlayed, txtStageNotUnlocked;
  std::vector<std::string> txtPanel;  // the panel's other lines of mapa.txt, from line 2
  // The questions and notices of the chart (the message pop-up; tests answer them).
  std::function<int(const std::string&, TEkran*)> askYesNo, showNotice;
  // Runs the base over the chart; the "base" button waits for it.
  std::function<void(TEkran&)> openBase;

  ImagePtr chart, overlay, panel, polarInset, ship;
  ImagePtr clouds[3];
  std::vector<TChmura2> chmury;
  TMapMarkers marks;
  ImageFontPtr panelFont, panelTitleFont;
  TStoryText overTitle;  // the hovered stage's name, written out on the panel

 private:
  TProfile* _player() const;
  void _control();
  void _updateShip();
  void _updateStages();
  void _drawChart();
  void _drawMarkers();
  void _drawShip();
  void _drawClouds();
  void _drawOver();
  void _drawRoute();
  void _drawPanel();
  std::string _panelLine(int line) const;
  int lastOverId_ = -1;
};

// The sea map of the run.
TMapa& mapa();
