/*
 * Runs random additions, finishes and deletions through ObjectGroups and through a plain vector,
 * then compares the two for each live head and id. Objects pass through the same stages in both:
 * filed, finished but still listed, and dropped.
 */
#include "fight/object_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Thing : sMicroTask_Base {
  int update(int) override { return 0; }
  void draw(SDL_Surface*, int) override {}
};

struct Filed {
  Thing* head;
  int id;
  std::unique_ptr<Thing> object;
};

// Groups come and go by the hundred, as in a swarm of helpers, and each answer must match a plain
// search through everything that was filed.
TEST(ObjectGroups, AnswersLikeASearchThroughEverythingFiled) {
  // The fixed seed repeats the same sequence in each run, so a failing frame and id can be reached
  // again.
  std::mt19937 random(11);
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution(0, 99)(random) < percent;
  };
  std::vector<std::unique_ptr<Thing>> heads;
  for (int count = 0; count < 40; ++count) heads.push_back(std::make_unique<Thing>());
  std::vector<Filed> filed;
  ObjectGroups<Thing> groups;

  const auto expectedMembers = [&](const Thing* head, int id) {
    std::vector<Thing*> members;
    for (const Filed& entry : filed) {
      if (entry.head == head && (id == kAnyId || entry.id == id))
        members.push_back(entry.object.get());
    }
    return members;
  };

  for (int frame = 0; frame < 300; ++frame) {
    for (int step = 0; step < 20; ++step) {
      Thing* head = heads[std::uniform_int_distribution<size_t>(0, heads.size() - 1)(random)].get();
      if (head->isFinished()) continue;
      const int id = std::uniform_int_distribution(-1, 30)(random);
      if (chance(60)) {
        // The objects are held by pointer, so their addresses stay good for the groups when the
        // vector grows.
        auto& entry = filed.emplace_back(Filed{head, id, std::make_unique<Thing>()});
        groups.add(head, id, *entry.object);
      } else if (!filed.empty()) {
        Filed& entry = filed[std::uniform_int_distribution<size_t>(0, filed.size() - 1)(random)];
        if (entry.object->isFinished()) continue;
        entry.object->finish();
        // The groups are told of each finished member, because it stays filed while it no longer
        // counts as live.
        groups.noteFinished(entry.head, entry.id);
      }
    }
    // A finished head is not reported. It is no longer asked about, and its members leave at the
    // next drop.
    if (chance(5))
      heads[std::uniform_int_distribution<size_t>(0, heads.size() - 1)(random)]->finish();

    if (chance(50)) {
      // Must come before the erase, which destroys objects that the groups still point to.
      groups.dropFinished();
      std::erase_if(filed, [](const Filed& entry) {
        return entry.object->isFinished() || entry.head->isFinished();
      });
    }

    for (const auto& head : heads) {
      if (head->isFinished()) continue;
      for (int id = -1; id <= 30; ++id) {
        const std::vector<Thing*> expected = expectedMembers(head.get(), id);
        const auto members = groups.members(head.get(), id);
        ASSERT_TRUE(std::ranges::equal(members, expected)) << "frame " << frame << ", id " << id;
        // members() still lists the finished until they are dropped, while countLive() leaves them
        // out.
        ASSERT_EQ(groups.countLive(head.get(), id),
                  std::ranges::count_if(expected,
                                        [](const Thing* thing) { return !thing->isFinished(); }))
            << "frame " << frame << ", id " << id;
      }
    }
  }
}

}  // namespace
