#pragma once
// The game's single view of the mouse, polled once a frame: position in
// logical coordinates, clicks and holds, and the game's own pointer.
#include <memory>
#include <string>
#include <vector>

#include "gui/Cursor.h"

struct TDim;

class TMouse {
 public:
  TMouse() = default;
  virtual ~TMouse() = default;

  virtual void update();
  virtual void draw();
  virtual int inRect(int rx, int ry, int rw, int rh) const;
  virtual int inDim(const TDim& d) const;
  // Loads a shape from a picture path (an animation strip when frames > 1),
  // appends it and makes it current. A missing picture adds nothing.
  virtual void loadCursor(const std::string& id, const std::string& path, int hx, int hy, int frames = 1,
                          int timeDelta = 0);
  // The same with a picture already loaded (a single frame).
  virtual void loadCursor(const std::string& id, const ImagePtr& image, int hx, int hy);
  virtual void setCursor(const std::string& id);
  // Forgets pending presses, so no later test in this frame sees a click.
  virtual void clear();

  std::vector<std::unique_ptr<TCursor>> listaKursorow;
  int x = 0, y = 0;
  int px = 0, py = 0;
  int vx = 0, vy = 0;
  int leftPressed = 0;
  int rightPressed = 0;
  int leftHolded = 0;
  int rightHolded = 0;
  int middleHit = 0;
  int middleHold = 0;
  int _v = 1;
  TCursor* cur = nullptr;
  int _leftHolded = 0;
  long long _leftHoldedTime = 0;

 private:
  void addCursor(std::unique_ptr<TCursor> cursor);
};

// The one mouse of the run.
TMouse& mouse();
