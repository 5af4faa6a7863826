#pragma once
// The application controller: runs one screen after another, each screen's
// result naming the next. Some ids are quest steps that change the current
// player's profile and then name a screen. "END" leaves the loop.
#include <functional>
#include <string>

class Control {
 public:
  static int start();
  // Runs screens until one answers "END".
  static int mainLoop();
  // Runs the screen or step `id` names (any letter case) and returns its result.
  static std::string runScreen(const std::string& id);

  // Says that the screen `id` is not built yet and goes back to the main menu.
  static std::string notBuiltYet(const std::string& id);

  static std::string QUEST_Back_to_Map();
  static std::string STAGE_LOST();
  static std::string RESTART_Level();
  static std::string RESUME_Quest();
  static std::string NEW_Quest();
  static std::string QUEST_getNextLevel();

  // Run after every screen: saves the player profiles.
  static void setAfterScreenHook(std::function<void()> hook);
};
