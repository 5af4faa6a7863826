// Effect lists change while they are walked: effects end themselves in their
// own update and start others. No effect may be skipped, none may be used
// after it was freed (the sanitizer build runs these), and the order holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/EffectList.h"

namespace {

struct Item {
  explicit Item(int id) : id(id) {}
  int id;
  TEffectList<Item>* list = nullptr;
};

using List = TEffectList<Item>;

std::shared_ptr<Item> add(List& list, int id) {
  auto item = std::make_shared<Item>(id);
  list.add(item);
  return item;
}

std::string ids(const List& list) {
  std::string text;
  list.forEach([&text](const Item& item) { text += std::to_string(item.id) + " "; });
  return text;
}

TEST(EffectList, AnEffectEndingItselfInItsStepNeitherSkipsTheNextNorDiesBeforeItsStepEnds) {
  List list;
  for (int id = 1; id <= 5; ++id) add(list, id);
  std::string visited;
  list.forEach([&](Item& item) {
    if (item.id % 2 == 1) list.remove(&item);
    // Still alive and readable after leaving the list.
    visited += std::to_string(item.id) + " ";
    EXPECT_EQ(item.list, item.id % 2 == 1 ? nullptr : &list);
  });
  EXPECT_EQ(visited, "1 2 3 4 5 ");
  EXPECT_EQ(ids(list), "2 4 ");
  EXPECT_EQ(list.size(), 2u);
}

TEST(EffectList, RemovingOthersAndClearingDuringAWalkSkipsWhatLeft) {
  List list;
  auto first = add(list, 1);
  auto second = add(list, 2);
  auto third = add(list, 3);
  std::string visited;
  list.forEach([&](Item& item) {
    visited += std::to_string(item.id) + " ";
    if (item.id == 1) list.remove(third.get());
  });
  EXPECT_EQ(visited, "1 2 ");
  visited.clear();
  list.forEach([&](Item& item) {
    visited += std::to_string(item.id) + " ";
    list.clear();
  });
  EXPECT_EQ(visited, "1 ");
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(first->list, nullptr);
  EXPECT_EQ(second->list, nullptr);
}

TEST(EffectList, WhatIsAddedDuringAWalkIsVisitedInOrder) {
  List list;
  add(list, 1);
  add(list, 2);
  std::string visited;
  list.forEach([&](Item& item) {
    visited += std::to_string(item.id) + " ";
    if (item.id == 1) add(list, 3);
    // A nested walk of the same list leaves the outer one where it was.
    if (item.id == 2) ids(list);
  });
  EXPECT_EQ(visited, "1 2 3 ");
  EXPECT_EQ(ids(list), "1 2 3 ");
}

TEST(EffectList, RemovingTwiceOrWhatIsNotHeldChangesNothing) {
  List list, other;
  auto item = add(list, 1);
  add(list, 2);
  auto stranger = add(other, 9);
  list.remove(item.get());
  list.remove(item.get());
  list.remove(stranger.get());
  list.remove(nullptr);
  EXPECT_EQ(ids(list), "2 ");
  EXPECT_EQ(stranger->list, &other);
}

TEST(EffectList, AnEffectLivesInOneListAtATime) {
  List list, other;
  auto item = add(list, 1);
  list.add(item);
  EXPECT_EQ(list.size(), 1u);
  other.add(item);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(ids(other), "1 ");
  EXPECT_EQ(item->list, &other);
}

TEST(EffectList, AnEffectHeldElsewhereOutlivesItsListAndForgetsIt) {
  std::shared_ptr<Item> kept;
  {
    List list;
    kept = add(list, 1);
  }
  EXPECT_EQ(kept->list, nullptr);
}

}  // namespace
