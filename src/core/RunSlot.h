#pragma once
// How code reaches the objects that live for a whole run (screens, managers,
// catalogues, caches, the shared state of a subsystem).
//
// The app's RunObjects owns every one of them: it makes them at start-up,
// puts each in the slot of its type, and at the end of the run empties the
// slots and destroys the objects in the reverse order of their making. Code
// in any folder reaches an object through the accessor declared beside its
// class (`mouse()`, `fontCache()`, `cardCatalogue()`, ...), which reads the
// slot; so a lower folder never needs to know the app, and a second run in the
// same process starts from nothing.
#include <string_view>
#include <tuple>
#include <utility>

template <class T>
class RunSlot {
 public:
  // The object of the current run, or nothing outside a run.
  static T* get() { return object_; }
  static void set(T* object) { object_ = object; }

 private:
  static inline T* object_ = nullptr;
};

// Ends the program with a message naming the run object that was asked for
// while no run holds one: a programming error, never a player's.
[[noreturn]] void missingRunObject(std::string_view name);

// The object in T's slot; `name` says which one is missing when there is none.
template <class T>
T& runObject(std::string_view name) {
  if (T* object = RunSlot<T>::get()) return *object;
  missingRunObject(name);
}

// Owns a T and holds T's slot (and the slots of the interfaces it serves)
// while it lives: for tools, fuzz targets and tests that use a few run
// objects without booting a run. The slots' previous holders come back after.
template <class T, class... Serves>
class ScopedRunObject {
 public:
  ScopedRunObject() : previous_(RunSlot<T>::get()), previousServed_(RunSlot<Serves>::get()...) {
    RunSlot<T>::set(&object_);
    (RunSlot<Serves>::set(&object_), ...);
  }
  ~ScopedRunObject() {
    restore(std::index_sequence_for<Serves...>{});
    RunSlot<T>::set(previous_);
  }
  ScopedRunObject(const ScopedRunObject&) = delete;
  ScopedRunObject& operator=(const ScopedRunObject&) = delete;
  T& operator*() { return object_; }
  T* operator->() { return &object_; }

 private:
  template <size_t... I>
  void restore(std::index_sequence<I...>) {
    (RunSlot<Serves>::set(std::get<I>(previousServed_)), ...);
  }

  T object_;
  T* previous_;
  std::tuple<Serves*...> previousServed_;
};
