#pragma once
// The run: every object that lives for the whole run is made here, in the
// order start-up needs them, put in the slot its accessor reads (see
// core/RunSlot.h), and destroyed in the reverse order at the end of the run.
//
// Beside them stand the one table of the controller's routes (which id runs
// which screen or quest step) and the list of the game's screens. Adding a
// screen is one line in createRunObjects.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/RunSlot.h"
#include "frame/Ekran.h"

// A screen of the game and how to show it on its own, with sample content
// (the test that draws every screen, screenshots).
struct ScreenEntry {
  TEkran* screen = nullptr;
  std::function<void()> preview;
};

// An id the controller knows: what running it does, returning the next id.
// A route with nothing to run names a screen the game does not have yet.
struct Route {
  std::string id;
  std::function<std::string()> run;
};

class RunObjects {
 public:
  RunObjects() = default;
  ~RunObjects();
  RunObjects(const RunObjects&) = delete;
  RunObjects& operator=(const RunObjects&) = delete;

  // Makes a T, puts it in T's slot and in the slot of each of the interfaces
  // it serves, and keeps it until the run ends.
  template <class T, class... Serves>
  T& make() {
    auto owned = std::make_unique<Owned<T, Serves...>>();
    T& object = *owned->object;
    owned_.push_back(std::move(owned));
    if constexpr (std::is_base_of_v<TEkran, T>) made_.push_back(&object);
    return object;
  }
  // Destroys every object, the last made first.
  void destroyAll();

  // A screen of the game, shown on its own by `preview`.
  void addScreen(TEkran& screen, std::function<void()> preview);
  // An object built on the screen base that is never shown (the sound
  // manager uses the base for its set-up and its frame update only).
  void addUnshown(TEkran& screen);
  // An id of the controller; nothing to run: a screen not built yet.
  void addRoute(std::string id, std::function<std::string()> run);
  // The route of an id, in any letter case; nothing when the id is unknown.
  const Route* findRoute(std::string_view id) const;

  const std::vector<ScreenEntry>& screens() const { return screens_; }
  // Every object made that is a screen, listed or not.
  const std::vector<TEkran*>& madeScreens() const { return made_; }
  const std::vector<TEkran*>& unshownScreens() const { return unshown_; }
  const std::vector<Route>& routes() const { return routes_; }

  // Run after every screen the controller runs (saving the profiles).
  std::function<void()> afterScreen;

 private:
  struct OwnedBase {
    virtual ~OwnedBase() = default;
  };
  template <class T, class... Serves>
  struct Owned : OwnedBase {
    std::unique_ptr<T> object = std::make_unique<T>();
    Owned() {
      RunSlot<T>::set(object.get());
      (RunSlot<Serves>::set(object.get()), ...);
    }
    ~Owned() override {
      (RunSlot<Serves>::set(nullptr), ...);
      RunSlot<T>::set(nullptr);
    }
  };

  std::vector<std::unique_ptr<OwnedBase>> owned_;  // in the order made
  std::vector<ScreenEntry> screens_;
  std::vector<TEkran*> made_;
  std::vector<TEkran*> unshown_;
  std::vector<Route> routes_;
};

// The run, or nothing outside one.
RunObjects* runObjects();
// Makes every run object, the screens and the routes; then the loading order.
void createRunObjects();
// Destroys them all, the last made first, and puts the globals back.
void destroyRunObjects();
