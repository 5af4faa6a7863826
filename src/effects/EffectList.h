#pragma once
// An ordered list of short-lived effects (particles, emitters, captions,
// coins): it keeps the order effects were added in, removes by identity, and
// may change while it is being walked.
//
// Effects end themselves in the middle of their own update (a particle past
// its life, an emitter past its end, a caption that has faded), and an update
// may add to the list it is walked from (a drive trail's last emitter starts
// the multiplier streams). So a walk visits what is added during it and skips
// what is removed during it, and an effect removed while the walk runs stays
// alive until the walk is over: the list holds its effects by shared pointer
// and keeps the ones removed during a walk until the walk ends. An effect
// that leaves a list forgets it (its `list` becomes null), so ending it twice
// does nothing the second time.
//
// T has a public field `TEffectList<Base>* list` naming the list that holds it.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TEffectList {
 public:
  using Ptr = std::shared_ptr<T>;

  TEffectList() = default;
  ~TEffectList() { clear(); }
  TEffectList(const TEffectList&) = delete;
  TEffectList& operator=(const TEffectList&) = delete;

  // Appends the effect and records this list in it; an effect of another
  // list leaves that one first, and one already here stays where it is.
  void add(Ptr item) {
    if (!item || item->list == this) return;
    if (item->list) item->list->remove(item.get());
    item->list = this;
    items_.push_back(std::move(item));
    ++live_;
  }

  // Takes the effect out of the list; nothing when the list does not hold it.
  void remove(const T* item) {
    if (!item) return;
    // An effect ending itself is the one the walk stands on: found at once.
    size_t at = walkAt_;
    if (at >= items_.size() || items_[at].get() != item) {
      at = 0;
      while (at < items_.size() && items_[at].get() != item) ++at;
      if (at == items_.size()) return;
    }
    release(at);
  }

  // Takes every effect out of the list.
  void clear() {
    for (Ptr& item : items_) {
      if (!item) continue;
      item->list = nullptr;
      if (walking_ > 0) retired_.push_back(std::move(item));
    }
    live_ = 0;
    if (walking_ == 0) items_.clear();
  }

  bool empty() const { return live_ == 0; }
  size_t size() const { return live_; }
  bool contains(const T* item) const {
    return std::any_of(items_.begin(), items_.end(), [item](const Ptr& p) { return p.get() == item; });
  }

  // Calls step(T&) on every effect in order, including effects added during
  // the walk; the step may add to and remove from this list.
  template <class Step>
  void forEach(Step&& step) {
    const size_t outerAt = walkAt_;
    ++walking_;
    for (size_t i = 0; i < items_.size(); ++i) {
      T* item = items_[i].get();
      if (!item) continue;
      walkAt_ = i;
      step(*item);
    }
    walkAt_ = outerAt;
    if (--walking_ == 0) compact();
  }

  // Calls look(const T&) on every effect in order; it must not change the list.
  template <class Look>
  void forEach(Look&& look) const {
    for (const Ptr& item : items_)
      if (item) look(*item);
  }

  // Whether any effect satisfies the test.
  template <class Test>
  bool any(Test&& test) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Ptr& p) { return p && test(*p); });
  }

 private:
  void release(size_t at) {
    Ptr item = std::move(items_[at]);
    item->list = nullptr;
    --live_;
    if (walking_ > 0) {
      // Kept alive (its update may still be running) until the walk ends.
      retired_.push_back(std::move(item));
    } else {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }

  void compact() {
    std::erase(items_, nullptr);
    retired_.clear();
  }

  std::vector<Ptr> items_;    // in order; empty slots left by removals during a walk
  std::vector<Ptr> retired_;  // removed during the walk in progress
  size_t live_ = 0;
  int walking_ = 0;
  size_t walkAt_ = static_cast<size_t>(-1);  // the slot the innermost walk stands on
};
