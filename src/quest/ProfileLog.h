#pragma once
// One entry of the ship's log written for a player. The log's catalogue is
// kept by id until the ship's log screen resolves it.
#include <string>

class TProfileLog {
 public:
  int shipLog = 0;  // id of the log's catalogue entry
  std::string title;
  int day = 0;  // the calendar day it was written
};
