// Registration lists of weak handles, as the engine systems keep them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RefList.h"

namespace zk::test {
namespace {

TEST(RefList, AWalkByIndexSurvivesRemovalsAndCompactDropsRemovedAndDestroyedEntries) {
  Engine engine;
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  GameObject* c = engine.CreateObject("c");
  GameObject* d = engine.CreateObject("d");
  std::vector<Ref<GameObject>> list;
  for (GameObject* o : {a, b, c, a}) RefList::Add(list, *o);
  ASSERT_EQ(list.size(), 3u) << "a is listed once";

  // A system's pass in which the first entry's work takes itself and the next one out.
  std::vector<std::string> visited;
  for (size_t i = 0; i < list.size(); ++i)
    if (GameObject* o = list[i].Get()) {
      visited.push_back(o->name);
      if (o == a) {
        RefList::Remove(list, *a);
        RefList::Remove(list, *b);
      }
    }
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "c"})) << "c is still reached, b no longer";

  engine.Destroy(c);
  engine.Step(0.01f);
  RefList::Add(list, *d);
  RefList::Compact(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Get(), d);
}

}  // namespace
}  // namespace zk::test
