/*
 * Checks joins that write their matches into the outer rows instead of building new result
 * objects. The rows are shared pointers, so a row that appears twice in a result is one object,
 * and a later match overwrites what an earlier one attached. Each test therefore builds its own
 * chapters, while the events are constant and shared.
 */
#include "platform/core/SeqJoin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Platform {
namespace {

struct Event {
    int id;
    int chapter;
};

struct Chapter {
    int id = 0;
    int part = 0;
    std::shared_ptr<const Event> event;
    std::vector<int> events;
};

using ChapterRow = std::shared_ptr<Chapter>;

ChapterRow MakeChapter(int id) {
    auto chapter = std::make_shared<Chapter>();
    chapter->id = id;
    return chapter;
}

std::vector<ChapterRow> Chapters() {
    return {MakeChapter(1), MakeChapter(2), MakeChapter(3)};
}

// Events 10 and 12 belong to chapter 2, event 11 to chapter 3, and event 13 to a chapter that
// doesn't exist. Chapter 1 has none.
const std::vector<std::shared_ptr<const Event>> EVENTS = {
    std::make_shared<const Event>(Event{10, 2}), std::make_shared<const Event>(Event{11, 3}),
    std::make_shared<const Event>(Event{12, 2}), std::make_shared<const Event>(Event{13, 9})};

auto ChapterId() {
    return [](const ChapterRow& c) { return c->id; };
}
auto EventChapter() {
    return [](const std::shared_ptr<const Event>& e) { return e->chapter; };
}

std::vector<int> Ids(const std::vector<ChapterRow>& rows) {
    return Seq::Select(rows, [](const ChapterRow& c) { return c->id; });
}

TEST(SeqJoinTest, InnerJoinDropsUnmatchedAndRepeatsTheSameRowHoldingTheLastMatch) {
    const auto chapters = Chapters();
    const auto joined = Seq::JoinAttach(chapters, EVENTS, ChapterId(), EventChapter(),
                                        [](const ChapterRow& c, const auto& e) { c->event = e; });
    EXPECT_EQ(Ids(joined), (std::vector<int>{2, 2, 3}));
    // Both places hold the same pointer, so both show event 12, which came after event 10.
    EXPECT_EQ(joined[0], joined[1]);
    EXPECT_EQ(joined[0]->event->id, 12);
    EXPECT_EQ(joined[2]->event->id, 11);
    // The callback never ran for the unmatched chapter.
    EXPECT_EQ(chapters[0]->event, nullptr);
}

TEST(SeqJoinTest, LeftJoinKeepsUnmatchedOnceWithNothingAttached) {
    const auto chapters = Chapters();
    chapters[0]->event = EVENTS[3];  // a stale value is replaced by "none"
    // The callback gets a pointer to the matching event, or null when there is none, and must
    // handle both; for chapter 1 the null clears the old value.
    const auto joined =
        Seq::LeftJoinAttach(chapters, EVENTS, ChapterId(), EventChapter(),
                            [](const ChapterRow& c, const auto* e) { c->event = e ? *e : nullptr; });
    EXPECT_EQ(Ids(joined), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(joined[0]->event, nullptr);
    EXPECT_EQ(joined[1], joined[2]);
    EXPECT_EQ(joined[1]->event->id, 12);
}

TEST(SeqJoinTest, GroupJoinGivesEveryRowItsMatchesInInnerOrder) {
    const auto chapters = Chapters();
    const auto grouped = Seq::GroupJoinAttach(
        chapters, EVENTS, ChapterId(), EventChapter(), [](const ChapterRow& c, const auto& es) {
            c->events = Seq::Select(es, [](const auto& e) { return e->id; });
        });
    // Compares pointers: the result holds the same rows, once each and in the same order.
    ASSERT_EQ(grouped, chapters);
    EXPECT_EQ(grouped[0]->events, (std::vector<int>{}));
    EXPECT_EQ(grouped[1]->events, (std::vector<int>{10, 12}));
    EXPECT_EQ(grouped[2]->events, (std::vector<int>{11}));
}

TEST(SeqJoinTest, TupleKeysCompareEveryMember) {
    auto chapters = Chapters();
    chapters[1]->part = 7;
    // Chapter 3 has the matching id but part 0, so the key {3, 7} finds nothing and only chapter 2
    // remains.
    const std::vector<std::tuple<int, int>> keys = {{2, 7}, {3, 7}};
    const auto joined = Seq::JoinAttach(
        chapters, keys, [](const ChapterRow& c) { return std::tuple(c->id, c->part); },
        [](const std::tuple<int, int>& k) { return k; }, [](const ChapterRow&, const auto&) {});
    EXPECT_EQ(Ids(joined), (std::vector<int>{2}));
}

}  // namespace
}  // namespace Platform
