/*
 * Drives an ItemRecyclingScroll on a simulated canvas and checks that a small pool of items can
 * stand in for a much longer list. The tests build a list with MakeList, give it data, move the
 * content and compare the items' texts and places with positions worked out from the padding and
 * the step. The template registered by the fixture makes NameItem objects, which note the indices
 * they get in the shared bound vector. The helpers read the list made last, so MakeList has to run
 * before them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Exceptions.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"

namespace VRDA::UI::Component::Scroll {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Direction = ItemRecyclingScroll::Direction;

// Shows an entry of a list of names and notes every index it is bound to.
class NameItem : public Platform::Engine::Component, public IRecyclableScrollItem {
public:
    explicit NameItem(std::vector<std::int32_t>& bound) : m_bound(bound) {}
    void UpdateItem(std::int32_t index) override {
        // Noted before the lookup, so an index out of range is kept even when at() throws; a
        // negative one turns into a huge std::size_t and throws too.
        m_bound.push_back(index);
        shown = m_names->at(static_cast<std::size_t>(index));
    }
    void SetDataList(const DataListPtr& list) override {
        // m_names points into the data that the list holds, so both members change together.
        // SetDataList has to come before the first UpdateItem, which follows m_names without a
        // null check.
        m_list = list;
        m_names = &list->As<std::string>();
    }

    std::string shown;

private:
    std::vector<std::int32_t>& m_bound;
    DataListPtr m_list;
    const std::vector<std::string>* m_names = nullptr;
};

DataListPtr Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("entry " + std::to_string(i));
    }
    return MakeRecyclableDataList(std::move(names));
}

// A 400x400 view; items 200x100 with a spacing of (4, 6), so a step of (204, 106), inside a
// padding of left 10, right 5, top 20, bottom 7.
class ItemRecyclingScrollTest : public Platform::UI::Testing::UiTest {
protected:
    static constexpr Vector2 STEP{204, 106};

    ItemRecyclingScrollTest() {
        Platform::Engine::Templates::Register("Item", [this](GameObject& root) {
            root.UseRectTransform().SetSizeDelta({200, 100});
            root.AddComponent<NameItem>(bound);
        });
        view = MakeRect("List", canvasObject, {}, {400, 400});
        view->AddComponent<Platform::UI::Image>().SetRaycastTarget(true);
        scrollRect = &view->AddComponent<Platform::UI::ScrollRect>();
        // Unrestricted movement without inertia leaves the content where a test puts it, even at
        // -400, instead of pulling it back or letting it drift in the next frame.
        scrollRect->SetMovementType(Platform::UI::ScrollRect::MovementType::Unrestricted);
        scrollRect->SetInertia(false);
        content = MakeRect("Content", view, {}, {400, 400})->GetRectTransform();
        // With anchors and pivot at the top left, position (0, 0) shows the start of the list.
        // Scrolling down raises y, scrolling right lowers x, and longer content grows away from
        // that corner.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        scrollRect->SetContent(content);
        prototype = MakeRect("Prototype", view, {}, {200, 100})->GetRectTransform();
    }

    ItemRecyclingScroll& MakeList(Direction direction, std::int32_t lineCount = 2, Vector2 spacing = {4, 6}) {
        list = &view->AddComponent<ItemRecyclingScroll>(
            ItemRecyclingScroll::Settings{.scrollRect = scrollRect,
                                          .padding = {.left = 10, .right = 5, .top = 20, .bottom = 7},
                                          .spacing = spacing,
                                          .itemPrototype = prototype,
                                          .itemTemplate = "Item",
                                          .lineCount = lineCount,
                                          .direction = direction});
        return *list;
    }

    // The name stays with the object while its entry changes, so after a recycle "0" may show
    // entry 12. An unknown name would be a null dereference.
    GameObject& Pooled(const std::string& name) const { return *content->GetGameObject().FindChild(name); }
    std::string Shown(const std::string& name) const { return Pooled(name).GetComponent<NameItem>()->shown; }
    Vector2 At(const std::string& name) const { return Pooled(name).GetRectTransform()->AnchoredPosition(); }

    // Where the item bound to entry n belongs.
    Vector2 Expected(std::int32_t n) const {
        const auto line = static_cast<float>(n / list->LineCount());
        const auto slot = static_cast<float>(n % list->LineCount());
        return list->IsVertical() ? Vector2{slot * STEP.x + 10, -(line * STEP.y + 20)}
                                  : Vector2{line * STEP.x + 10, -(slot * STEP.y + 20)};
    }
    // Every active pooled item sits where its entry belongs, and every entry on a line the view
    // shows has one.
    void ExpectConsistent(int dataCount) const {
        std::set<std::int32_t> shownEntries;
        for (RectTransform* rect : list->PooledItems()) {
            // An item without an entry is hidden and may have an old or empty text, which would
            // mislead the check or make substr(6) throw.
            if (!rect->GetGameObject().ActiveSelf()) {
                continue;
            }
            const std::string& text = rect->GetGameObject().GetComponent<NameItem>()->shown;
            const std::int32_t n = std::stoi(text.substr(6));
            shownEntries.insert(n);
            ASSERT_EQ(rect->AnchoredPosition(), Expected(n)) << text;
        }
        const float offset =
            list->IsVertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
        const float step = list->IsVertical() ? STEP.y : STEP.x;
        const float viewLength = 400;
        const int firstLine = std::max(0, static_cast<int>((offset - 20) / step));
        const int lastLine = static_cast<int>((offset + viewLength - 20) / step);
        for (int line = firstLine; line <= lastLine; ++line) {
            for (int slot = 0; slot < list->LineCount(); ++slot) {
                const int n = line * list->LineCount() + slot;
                // Near the end the last line can lie past the data: at offset 4921 it comes out as
                // 50, whose entries 100 and 101 are not in a list of 100.
                if (n < dataCount) {
                    ASSERT_TRUE(shownEntries.contains(n)) << "entry " << n << " at offset " << offset;
                }
            }
        }
    }
    void ScrollTo(float offset) {
        content->SetAnchoredPosition(list->IsVertical() ? Vector2{0, offset} : Vector2{-offset, 0});
        host.Step();
    }

    std::vector<std::int32_t> bound;
    GameObject* view = nullptr;
    Platform::UI::ScrollRect* scrollRect = nullptr;
    RectTransform* content = nullptr;
    RectTransform* prototype = nullptr;
    ItemRecyclingScroll* list = nullptr;
};

TEST_F(ItemRecyclingScrollTest, TwoLinesOfAHundredEntriesPastTheStartMoveTheFirstLineBelowThePoolAndBack) {
    const struct {
        Direction direction;
        // Along the scroll this is 50 lines, less one spacing, plus the padding: 50 * 106 - 6 + 27
        // = 5321 down, or 50 * 204 - 4 + 15 = 10211 across.
        Vector2 contentSize;
        Vector2 first, second;  // where pooled items "0" and "1" go after 2.5 lines
    } cases[] = {
        {Direction::Vertical, {419, 5321}, {10, -656}, {214, -656}},
        {Direction::Horizontal, {10211, 233}, {1234, -20}, {1234, -126}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction == Direction::Vertical ? "vertical" : "horizontal");
        auto& recycling = MakeList(c.direction);
        recycling.Initialize(Names(100));
        host.Step();
        EXPECT_EQ(content->SizeDelta(), c.contentSize);
        EXPECT_EQ(scrollRect->Vertical(), c.direction == Direction::Vertical);
        EXPECT_EQ(scrollRect->Horizontal(), c.direction == Direction::Horizontal);
        EXPECT_FALSE(prototype->GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown("11"), "entry 11");

        ScrollTo(2.5f * (c.direction == Direction::Vertical ? STEP.y : STEP.x));
        EXPECT_EQ(recycling.CurrentItemNo(), 2);
        EXPECT_EQ(Shown("0"), "entry 12");
        EXPECT_EQ(Shown("1"), "entry 13");
        EXPECT_EQ(At("0"), c.first);
        EXPECT_EQ(At("1"), c.second);
        ExpectConsistent(100);

        ScrollTo(0);
        EXPECT_EQ(recycling.CurrentItemNo(), 0);
        EXPECT_EQ(Shown("0"), "entry 0");
        EXPECT_EQ(Shown("1"), "entry 1");
        ExpectConsistent(100);
        // The next case puts items of the same names under the same content, so this pool has to
        // be gone by then. Calling Clear after Destroy relies on the component lasting until the
        // next frame.
        Platform::Engine::Destroy(list);
        list->Clear();
        host.Step();
    }
}

TEST_F(ItemRecyclingScrollTest, AFlingPastTheTopStopsAtTheFirstEntry) {
    auto& recycling = MakeList(Direction::Vertical);
    recycling.Initialize(Names(100));
    ScrollTo(10 * STEP.y);
    EXPECT_GT(recycling.CurrentItemNo(), 0);
    ScrollTo(-400);
    EXPECT_EQ(recycling.CurrentItemNo(), 0);
    // bound has every index since the list was built, so this also catches a negative one that was
    // bound for a moment and then replaced.
    EXPECT_GE(*std::min_element(bound.begin(), bound.end()), 0);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(Shown(std::to_string(k)), "entry " + std::to_string(k));
    }
}

TEST_F(ItemRecyclingScrollTest, APoolLargerThanTheDataHidesTheItemsWithoutAnEntry) {
    MakeList(Direction::Vertical).Initialize(Names(5));
    host.Step();
    int active = 0;
    for (RectTransform* rect : list->PooledItems()) {
        active += rect->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    // Five entries use items "0" to "4"; the other seven stay in the pool, inactive.
    EXPECT_EQ(list->PooledItems().size(), 12u);
    EXPECT_EQ(active, 5);
    EXPECT_FALSE(Pooled("5").ActiveSelf());
    EXPECT_EQ(Shown("4"), "entry 4");
}

TEST_F(ItemRecyclingScrollTest, ScrollingEndToEndAndBackCreatesAndDestroysNothing) {
    auto& recycling = MakeList(Direction::Vertical);
    recycling.Initialize(Names(100));
    host.Step();
    const std::vector<RectTransform*> before = recycling.PooledItems();
    const std::set<RectTransform*> pool(before.begin(), before.end());
    const float end = 5321 - 400;
    for (float offset = 0; offset < end; offset += 37) {
        ScrollTo(offset);
        // A failed ASSERT leaves only the helper, so this wrapper is what stops the test at the
        // first bad offset.
        ASSERT_NO_FATAL_FAILURE(ExpectConsistent(100));
    }
    for (float offset = end; offset > 0; offset -= 53) {
        ScrollTo(offset);
        ASSERT_NO_FATAL_FAILURE(ExpectConsistent(100));
    }
    const std::vector<RectTransform*> after = recycling.PooledItems();
    // Compared as sets, because recycling turns the order of the pool but must not change its
    // members.
    EXPECT_EQ(std::set<RectTransform*>(after.begin(), after.end()), pool);
    EXPECT_EQ(content->GetGameObject().ChildCount(), 12u);
}

TEST_F(ItemRecyclingScrollTest, FocusPutsTheEntrysLineAtTheStartButStaysBetweenTheContentsEnds) {
    // The content's offset along the scroll, counted from its start (the view's top or left).
    const struct {
        Direction direction;
        int count;
        // Two cases choose it so that the content is exactly 400 long: 3 * 100 + 2 * 36.5 + 27
        // down, and 2 * 200 - 15 + 15 across.
        Vector2 spacing;
        std::int32_t focus;
        float offset;
        const char* named;
    } cases[] = {
        {Direction::Vertical, 3, {4, 6}, 2, 0, "a list shorter than the view"},
        {Direction::Vertical, 6, {4, 36.5F}, 5, 0, "three lines that fill the view exactly"},
        {Direction::Vertical, 100, {4, 6}, 0, 20, "the first entry, past the top padding"},
        {Direction::Vertical, 100, {4, 6}, 10, 5 * STEP.y + 20, "a line within a long list"},
        {Direction::Vertical, 100, {4, 6}, 99, 5321 - 400, "the last entry"},
        {Direction::Horizontal, 2, {4, 6}, 1, 0, "a list shorter than the view"},
        {Direction::Horizontal, 4, {-15, 6}, 3, 0, "two lines that fill the view exactly"},
        {Direction::Horizontal, 100, {4, 6}, 0, 0, "the first entry, whose line starts at the padding"},
        // twice the left padding before the line
        {Direction::Horizontal, 100, {4, 6}, 10, 5 * STEP.x - 10, "a line within a long list"},
        {Direction::Horizontal, 100, {4, 6}, 99, 10211 - 400, "the last entry"},
    };
    for (const auto& c : cases) {
        auto& recycling = MakeList(c.direction, 2, c.spacing);
        recycling.Initialize(Names(c.count));
        recycling.SetFocus(c.focus);
        // Read without a frame in between, so SetFocus has to move the content before it returns.
        const Vector2 at = content->AnchoredPosition();
        EXPECT_EQ(c.direction == Direction::Vertical ? at.y : -at.x, c.offset) << c.named;
        recycling.Clear();
        Platform::Engine::Destroy(list);
        host.Step();
    }

    auto& vertical = MakeList(Direction::Vertical);
    vertical.Initialize(Names(100));
    vertical.SetFocus(99);
    host.Step(3);
    ExpectConsistent(100);
    EXPECT_EQ(Shown(std::to_string(list->PooledItems().size() - 1)).substr(0, 6), "entry ");
}

TEST_F(ItemRecyclingScrollTest, LayoutsThatCannotRecycleAreRefused) {
    const struct {
        Direction direction;
        std::int32_t lineCount;
        Vector2 spacing;
        // Text that the error message must contain: the refused line count, or the step along the
        // scroll, as in 100 - 150 = -50.
        const char* named;
    } cases[] = {
        {Direction::Vertical, 0, {4, 6}, "0"},      {Direction::Vertical, -2, {4, 6}, "-2"},
        {Direction::Vertical, 2, {4, -100}, "0"},    // a step of 0 along the scroll
        {Direction::Vertical, 2, {4, -150}, "-50"},  // a negative step
        {Direction::Horizontal, 2, {-200, 6}, "0"},
    };
    for (const auto& c : cases) {
        auto& recycling = MakeList(c.direction, c.lineCount, c.spacing);
        try {
            recycling.Initialize(Names(10));
            ADD_FAILURE() << "accepted " << c.named;
        } catch (const Platform::ArgumentException& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        host.Step();
        EXPECT_EQ(content->GetGameObject().ChildCount(), 0u);
        Platform::Engine::Destroy(list);
    }
    // A cross-axis step of 0 is a column of items on top of each other, but it recycles.
    MakeList(Direction::Vertical, 2, {-200, 6}).Initialize(Names(10));
}

TEST_F(ItemRecyclingScrollTest, TheOwnerFillsCallerMadeItemsThroughTheCallbackAndANewListStartsOver) {
    std::vector<RectTransform*> objects;
    std::vector<std::pair<std::int32_t, GameObject*>> filled;
    for (int k = 0; k < 4; ++k) {
        // Made beside the content and not under it, so Initialize has to move the objects there;
        // the child count at the end of the test depends on that.
        GameObject* object =
            MakeRect("Own" + std::to_string(k), content->GetGameObject().Parent(), {}, {400, 100});
        object->AddComponent<ItemRecyclingUpDataOutsideComponent>();
        objects.push_back(object->GetRectTransform());
    }
    auto& recycling = MakeList(Direction::Vertical, 1, {0, 0});
    using Entry = std::pair<std::shared_ptr<std::string>, std::int32_t>;
    const DataListPtr entries =
        MakeRecyclableDataList(std::vector<Entry>(30, {std::make_shared<std::string>("x"), 1}));
    recycling.Initialize(entries, objects);
    // Registered after the first binding, so filled gets only the binds that scrolling causes.
    for (RectTransform* rect : objects) {
        rect->GetGameObject().GetComponent<ItemRecyclingUpDataOutsideComponent>()->RegisterUpDataCallBack(
            [&](std::int32_t index, GameObject& item) { filled.emplace_back(index, &item); });
    }
    // The width is 400 + 15, taken from the caller's items and not from the prototype, which is
    // 200 wide.
    EXPECT_EQ(content->SizeDelta(), (Vector2{415, 100 * 30 + 27}));
    ScrollTo(250);  // 2.5 lines of 100
    ASSERT_EQ(filled.size(), 1u);
    // Entries 0 to 3 were bound at the start, so the one line that moves brings object 0 the next
    // entry, 4.
    EXPECT_EQ(filled[0], std::make_pair(4, &objects[0]->GetGameObject()));
    EXPECT_EQ(entries->As<Entry>().size(), 30u);
    EXPECT_THROW(entries->As<std::string>(), Platform::InvalidOperationException);

    recycling.SetDataList(Names(2));
    EXPECT_EQ(content->AnchoredPosition(), Vector2());
    EXPECT_EQ(recycling.CurrentItemNo(), 0);
    // Bound in pool order, which the scroll had turned by a line.
    EXPECT_EQ(recycling.PooledItems().front(), objects[1]);
    // The pool order is now 1, 2, 3, 0, so the two names go to objects 1 and 2, and objects 3 and
    // 0 are hidden.
    EXPECT_TRUE(objects[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(objects[3]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(objects[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(content->SizeDelta(), (Vector2{415, 200 + 27}));

    // Building again from the same objects keeps them.
    recycling.Initialize(entries, objects);
    host.Step();
    EXPECT_EQ(content->GetGameObject().ChildCount(), 4u);
    EXPECT_EQ(recycling.PooledItems(), objects);
}

TEST_F(ItemRecyclingScrollTest, ClearEmptiesThePoolAndAnUnbuiltListRefusesNewData) {
    auto& recycling = MakeList(Direction::Vertical);
    EXPECT_THROW(recycling.SetDataList(Names(3)), Platform::InvalidOperationException);
    EXPECT_THROW(recycling.SetFocus(3), Platform::InvalidOperationException);
    recycling.Initialize(Names(30));
    recycling.Initialize(Names(30));  // a second build replaces the first pool
    host.Step();
    // Twelve and not 24, as the first pool is gone once a frame has passed.
    EXPECT_EQ(content->GetGameObject().ChildCount(), 12u);
    recycling.Clear();
    host.Step();
    EXPECT_EQ(content->GetGameObject().ChildCount(), 0u);
    EXPECT_TRUE(recycling.PooledItems().empty());
    ScrollTo(500);  // nothing to recycle
}

}  // namespace
}  // namespace VRDA::UI::Component::Scroll
