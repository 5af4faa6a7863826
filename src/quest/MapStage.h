#pragma once
// One stop of the sea chart (an island): where it lies, when it shows, the
// routes leaving it and the stages it holds. The stops are read at start-up
// before the stages, because every stage names its stop; the chart screen
// draws and animates them.
#include <memory>
#include <string>
#include <vector>

#include "gui/Dim.h"

class TStage;

// One curved piece of a route: from pa to pb, bent toward m.
class TRouteLine {
 public:
  TDim pa, pb, m;
  float p = 0, x = 0, y = 0;  // drawing state
  int ending = 0;             // 1 on the route's last piece
};

// A route from one stop to another, in pieces.
class TRoute {
 public:
  std::vector<TRouteLine> lines;
  int toStage = 0;  // id of the stop the route leads to
};

class TMapStage {
 public:
  // Back to a stop never revealed: used when a new quest starts.
  void reset();

  std::vector<TRoute> routes;
  std::vector<TStage*> myStages;     // shown at this stop
  std::vector<TStage*> allMyStages;  // every stage belonging to it
  int id = 0;
  int condition = -1;   // the stage whose availability shows the stop (-1: always)
  int passedCond = -1;  // the stage whose availability marks it passed
  TDim dim;             // its point on the chart
  int state = 1;        // 1 while current, 0 once passed
  int alreadyUnlocked = 0;  // its reveal has been shown; kept in the profile
  int unlockMe = 0;         // the reveal is running
  int justPass = 0;         // the "passed" animation is running
  std::string title;
  float p = 0, dP = 0, passA = 0;
  int timex = 0;
  float katex = 0, od = 10, xx = 0, yy = 0;
};

using TMapStagePtr = std::shared_ptr<TMapStage>;
