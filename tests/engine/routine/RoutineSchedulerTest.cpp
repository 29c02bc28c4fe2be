/*
 * Checks which routines a stop reaches, in what order they end, and that an id keeps meaning one
 * routine. The test component starts endless routines holding a guard that writes a tag to a
 * shared list when the routine's frame is destroyed, so the list records both who ended and the
 * order. The tests start routines, advance frames, stop them by id, by component or by object, and
 * then compare the list and the scheduler's own count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// Runs `fn` when the routine frame holding it is destroyed (the routine ended or was stopped).
struct OnEnd {
  std::function<void()> fn;
  ~OnEnd() {
    // An empty function is allowed and skipped, since calling one would throw.
    if (fn) fn();
  }
};

class Looper : public Component {
 public:
  // The tag and the callback are taken by value because the frame outlives the call; a reference
  // could dangle after the first suspension. The list is a pointer and must outlive the routine.
  Routine Loop(std::vector<std::string>* ended, std::string tag, std::function<void()> atEnd = {}) {
    OnEnd guard{[ended, tag, atEnd] {
      // The tag is recorded before the callback runs, so routines stopped by the callback come
      // later in the list.
      ended->push_back(tag);
      if (atEnd) atEnd();
    }};
    for (;;) co_await NextFrame();
  }
  Routine Once() { co_await NextFrame(); }
};

class Scheduler : public test::SceneFixture {
 protected:
  RoutineScheduler& routines() { return scene->routines(); }
  Looper* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Looper>(); }
  std::vector<std::string> ended;
};

// Two components on each of two objects, with their starts mixed: a1, b1, a2, b2.1, a3, b2.
// Stopping component a ends a1 and a3 and leaves a2, though it sits on the same object, so 6 - 2 =
// 4 remain. Stopping object A then ends a2. Deactivating B ends the routines of both its
// components in start order, not component by component.
TEST_F(Scheduler, StopsReachOnlyTheirOwnerOrObjectInStartOrder) {
  Looper* a = Make("A");
  Looper* a2 = a->gameObject()->AddComponent<Looper>();
  Looper* b = Make("B");
  Looper* b2 = b->gameObject()->AddComponent<Looper>();
  const Coroutine a1 = a->StartCoroutine(a->Loop(&ended, "a1"));
  b->StartCoroutine(b->Loop(&ended, "b1"));
  a2->StartCoroutine(a2->Loop(&ended, "a2"));
  b2->StartCoroutine(b2->Loop(&ended, "b2.1"));
  a->StartCoroutine(a->Loop(&ended, "a3"));
  b->StartCoroutine(b->Loop(&ended, "b2"));
  Frames(1);

  a->StopAllCoroutines();
  EXPECT_EQ(ended, (std::vector<std::string>{"a1", "a3"}));
  EXPECT_FALSE(routines().IsRunning(a1.id));
  EXPECT_EQ(routines().count(), 4u);

  ended.clear();
  routines().StopAllOf(a->gameObject());
  EXPECT_EQ(ended, (std::vector<std::string>{"a2"}));
  b->gameObject()->SetActive(false);  // deactivation stops the object's routines
  EXPECT_EQ(ended, (std::vector<std::string>{"a2", "b1", "b2.1", "b2"}));
  EXPECT_EQ(routines().count(), 0u);
}

// An id is a slot and a generation. When a slot is used again its generation differs, so the old
// id no longer matches and stopping by it must leave the new routine alone.
TEST_F(Scheduler, AnOldIdNeverReachesTheRoutineThatReusedItsEntry) {
  Looper* a = Make("A");
  const Coroutine first = a->StartCoroutine(a->Once());
  ASSERT_TRUE(first);
  Frames(2);  // ends, and its entry is recycled
  EXPECT_FALSE(routines().IsRunning(first.id));
  const Coroutine second = a->StartCoroutine(a->Loop(&ended, "second"));
  ASSERT_TRUE(second);
  EXPECT_NE(second.id, first.id);
  a->StopCoroutine(first);
  EXPECT_TRUE(routines().IsRunning(second.id));
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(routines().IsRunning(RoutineId{}));
  // The generation its slot takes next: not started yet.
  EXPECT_FALSE(routines().IsRunning(RoutineId{second.id.slot, second.id.generation + 1}));
  // No frame has passed since the start, yet the guard reports the end: StartCoroutine has already
  // run the body up to its first co_await.
  a->StopCoroutine(second);
  EXPECT_FALSE(routines().IsRunning(second.id));
  EXPECT_EQ(ended, std::vector<std::string>{"second"});
}

TEST_F(Scheduler, AnIdStaysValidThroughThousandsOfLaterStartsAndEnds) {
  Looper* a = Make("A");
  const Coroutine first = a->StartCoroutine(a->Loop(&ended, "first"));
  // Short routines a few at a time: the ids run on by thousands while few are alive at once.
  for (int frame = 0; frame < 600; ++frame) {
    // 600 frames with 10 starts each make 6000 short routines, while the first one stays alive
    // throughout.
    for (int k = 0; k < 10; ++k) a->StartCoroutine(a->Once());
    Frames(1);
  }
  const Coroutine last = a->StartCoroutine(a->Loop(&ended, "last"));
  EXPECT_TRUE(routines().IsRunning(first.id));
  EXPECT_TRUE(routines().IsRunning(last.id));
  a->StopCoroutine(first);
  EXPECT_EQ(ended, std::vector<std::string>{"first"});
  EXPECT_TRUE(routines().IsRunning(last.id));
  a->StopCoroutine(last);
  EXPECT_EQ(ended, (std::vector<std::string>{"first", "last"}));
}

TEST_F(Scheduler, ARoutineEndingMayStopTheOthersOfItsOwner) {
  Looper* a = Make("A");
  Coroutine second;
  // Captures `second` by reference, because it is assigned only on the next line; the callback
  // runs much later.
  a->StartCoroutine(a->Loop(&ended, "first", [&] { a->StopCoroutine(second); }));
  second = a->StartCoroutine(a->Loop(&ended, "second", [&] { a->StopAllCoroutines(); }));
  a->StartCoroutine(a->Loop(&ended, "third"));
  Frames(1);
  // Stops are nested here: the end of "first" stops "second", whose end calls StopAllCoroutines
  // while this call is still at work. Each routine must still end exactly once, and in start
  // order.
  a->StopAllCoroutines();
  EXPECT_EQ(ended, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(routines().count(), 0u);
}

// Many owners coming and going in a mixed order: each stop must find exactly its own routines
// however the owners' entries were placed and moved.
TEST_F(Scheduler, ManyOwnersStartAndStopIndependently) {
  std::vector<Looper*> owners;
  std::vector<Coroutine> ids;
  for (int i = 0; i < 300; ++i) {
    owners.push_back(Make("L" + std::to_string(i)));
    ids.push_back(owners.back()->StartCoroutine(owners.back()->Loop(&ended, std::to_string(i))));
  }
  Frames(1);
  for (int i = 0; i < 300; i += 3) owners[i]->StopAllCoroutines();
  // Counts down in sevens from 299, so some owners are hit twice: 12 is a multiple of 3 and 299 -
  // 12 = 287 is 41 * 7. Stopping an owner that has nothing left must do no harm to the others.
  for (int i = 299; i >= 0; i -= 7) owners[i]->gameObject()->SetActive(false);
  for (int i = 0; i < 300; ++i) {
    const bool stopped = i % 3 == 0 || (299 - i) % 7 == 0;
    EXPECT_EQ(routines().IsRunning(ids[i].id), !stopped) << i;
  }
  Frames(1);
  for (int i = 0; i < 300; i += 3) {  // a stopped owner can start again
    ids[i] = owners[i]->StartCoroutine(owners[i]->Loop(&ended, "again"));
    // Leaves out owners whose object was deactivated above; nothing is claimed about starting a
    // routine there.
    if ((299 - i) % 7 != 0) {
      EXPECT_TRUE(routines().IsRunning(ids[i].id)) << i;
    }
  }
}

}  // namespace
}  // namespace swarm
