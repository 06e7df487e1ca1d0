/*
 * Checks a horizontal pager whose items repeat endlessly in both directions, along with a variant
 * that pages by itself on a timer. Content positions run to the left: with three items of 100 a
 * cycle is 300 wide, item k of cycle c rests at -(300c + 100k), and negative cycles lie at
 * positive positions. MakePager() builds the pager and stores it in scroll, which the position
 * helpers read, so it has to run first. Moves stop slightly short of their target, so the tests
 * step enough frames to settle and then compare with a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/engine/PointerInput.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/component/scroll/InfiniteScroll.h"

namespace VRDA::UI::Component::Scroll {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::PointerInput;
using Platform::Engine::Vector2;

constexpr float SHORT_OF_ONE_ITEM = 100.0f / 1024;  // where the ease-out stops on a move of one item

// A view one item wide (100x100) at the canvas centre over a content of items 100 wide.
class InfiniteScrollTest : public Platform::UI::Testing::UiTest {
protected:
    template <class Pager = InfiniteScroll>
    Pager& MakePager(int items, float itemWidth = 100) {
        view = MakeRect("Pager", canvasObject, {}, {100, 100});
        view->AddComponent<Platform::UI::Image>().SetRaycastTarget(true);
        auto& pager = view->AddComponent<Pager>();
        GameObject* content = MakeRect("Content", view, {}, {100, 100});
        pager.SetContent(content->GetRectTransform());
        pager.SetVertical(false);
        pager.SetInertia(false);
        // Items start at (500, 500) under the canvas, so positions such as 0 or 200 read later
        // come from the pager and not from the setup.
        for (int k = 0; k < items; ++k) {
            GameObject* item =
                MakeRect("Item" + std::to_string(k), canvasObject, {500, 500}, {itemWidth, 100});
            itemObjects.push_back(item);
            pager.AddItem(item);
        }
        scroll = &pager;
        host.Step();
        return pager;
    }

    float X() const { return scroll->Content()->AnchoredPosition().x; }
    float ItemX(int k) const {
        return itemObjects[static_cast<std::size_t>(k)]->GetTransform().LocalPosition().x;
    }
    void SettleMove() { host.Step(20); }  // 0.5 s and a little

    Vector2 Centre() const { return Platform::Engine::HeadlessHost::CenterOf(*view); }
    // Presses the pager's centre and moves the finger left by the distances given, a frame each.
    void PressAndMoveLeft(std::initializer_list<float> distances) {
        PointerInput::Down(0, Centre());
        host.Step();
        for (const float distance : distances) {
            PointerInput::Move(0, Centre() - Vector2{distance, 0});
            host.Step();
        }
    }
    void Release() {
        PointerInput::Up(0, Centre());
        host.Step();
    }

    GameObject* view = nullptr;
    InfiniteScroll* scroll = nullptr;
    std::vector<GameObject*> itemObjects;
};

TEST_F(InfiniteScrollTest, CycleAndItemOfAPositionOnBothSidesOfZero) {
    MakePager(3);  // S = 300, w = 100
    // The answers follow rounding down: for p = 50, -50/300 rounds down to cycle -1, and the 250
    // left over from that cycle's start falls in item 2. Truncating towards zero would give cycle
    // 0 instead.
    const struct {
        float p;
        int cycle;
        int item;
    } cases[] = {
        {0, 0, 0},   {-50, 0, 0},  {-250, 0, 2}, {-299, 0, 2}, {-300, 1, 0}, {-750, 2, 1},
        {50, -1, 2}, {250, -1, 0}, {299, -1, 0}, {301, -2, 2}, {350, -2, 2}, {650, -3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scroll->CycleOf(c.p), c.cycle) << c.p;
        EXPECT_EQ(scroll->ItemOf(c.p), c.item) << c.p;
    }
    // The way back from cycle and item to a position: -(1 * 300 + 0 * 100) = -300, and -(-1 * 300
    // + 2 * 100) = 100.
    EXPECT_EQ(scroll->TargetOf(1, 0), -300);
    EXPECT_EQ(scroll->TargetOf(-1, 2), 100);
}

TEST_F(InfiniteScrollTest, ThreeItemsPageOnPastTheLastAndBackPastTheFirst) {
    auto& pager = MakePager(3);
    pager.SetIndex(2);
    EXPECT_EQ(X(), -200);
    EXPECT_EQ(pager.Index(), 2);

    pager.MoveNext();
    EXPECT_TRUE(pager.IsMoving());
    EXPECT_LT(X(), -200);  // the first step runs in the calling frame
    pager.MoveNext();      // ignored while moving
    SettleMove();
    EXPECT_FALSE(pager.IsMoving());
    EXPECT_NEAR(X(), -300 + SHORT_OF_ONE_ITEM, 1e-3);
    // The content rests just short of -300, and ItemOf() still gives 2 for -299, yet Index() has
    // to report the item that was paged to.
    EXPECT_EQ(pager.Index(), 0);
    // Across the cycle boundary the first item is laid after the last.
    EXPECT_EQ(ItemX(0), 300);
    EXPECT_EQ(ItemX(2), 200);

    pager.MovePrev();
    SettleMove();
    EXPECT_EQ(pager.Index(), 2);
    EXPECT_NEAR(X(), -200, 0.2);
    pager.MovePrev();
    SettleMove();
    pager.MovePrev();
    SettleMove();
    EXPECT_EQ(pager.Index(), 0);
    pager.MovePrev();  // from item 0 of cycle 0 to item 2 of cycle -1
    SettleMove();
    EXPECT_EQ(pager.Index(), 2);
    EXPECT_NEAR(X(), 100, 0.2);
    // The view straddles cycles -1 and 0: item 2 of the one, item 0 of the other.
    EXPECT_EQ(ItemX(2), -100);
    EXPECT_EQ(ItemX(0), 0);
}

TEST_F(InfiniteScrollTest, ADragUnderHalfAnItemSnapsBackAndOneOverItJumpsBeforeTheRelease) {
    auto& pager = MakePager(3);
    PressAndMoveLeft({10, 25, 40, 50});  // 10 crosses the drag threshold, the content follows 40 after it
    EXPECT_NEAR(X(), -40, 0.01);
    EXPECT_FALSE(pager.IsMoving());
    Release();
    SettleMove();
    EXPECT_NEAR(X(), -40.0f / 1024, 1e-4);
    EXPECT_EQ(pager.Index(), 0);

    // The jump comes at 70: less the 10 spent on the threshold that is 60, over half of an item,
    // while the 30 at the move before is under it.
    PressAndMoveLeft({10, 40, 70});
    EXPECT_TRUE(pager.IsMoving());  // the finger is still down
    Release();
    SettleMove();
    EXPECT_EQ(pager.Index(), 1);
    EXPECT_NEAR(X(), -100, 0.2);
}

TEST_F(InfiniteScrollTest, AutomaticPagingEveryFiveSecondsHeldAtZeroByADrag) {
    auto& pager = MakePager<AutoMoveInfiniteScroll>(3);
    pager.SetDuration(5);
    // 5 s are 150 frames, so 148 end just before the automatic move and three more go past it.
    host.Step(148);
    EXPECT_FALSE(pager.IsMoving());
    host.Step(3);
    EXPECT_TRUE(pager.IsMoving());
    SettleMove();
    EXPECT_EQ(pager.Index(), 1);

    PressAndMoveLeft({10, 20});
    host.Step(200);  // more than 5 s of a held drag
    // The drag holds the timer at 0 instead of pausing it, so a full 5 s must pass after the
    // release.
    EXPECT_EQ(pager.Elapsed(), 0);
    EXPECT_EQ(pager.Index(), 1);
    Release();
    SettleMove();
    EXPECT_EQ(pager.Index(), 1);
    host.Step(150);
    SettleMove();
    EXPECT_EQ(pager.Index(), 2);
}

TEST_F(InfiniteScrollTest, AutomaticPagingWithoutADurationStaysPut) {
    auto& pager = MakePager<AutoMoveInfiniteScroll>(3);
    // A zero or negative duration turns the timer off; it does not mean paging in every frame.
    for (const float duration : {0.0f, -1.0f}) {
        pager.SetDuration(duration);
        host.Step(30);
        EXPECT_FALSE(pager.IsMoving()) << duration;
        EXPECT_EQ(pager.Index(), 0);
    }
}

TEST_F(InfiniteScrollTest, WithoutAWidthToPageByNothingMoves) {
    const struct {
        int items;
        float width;
    } cases[] = {{0, 100}, {1, 100}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items " << c.width << " wide");
        // MakePager() appends to this list, so items of the earlier round would otherwise be read
        // under the new indices.
        itemObjects.clear();
        auto& pager = MakePager(c.items, c.width);
        // An offset that is no resting place: a snap, a page move or a drag that got through would
        // show as a change from -30.
        scroll->Content()->SetAnchoredPosition({-30, 0});
        const std::int32_t index = pager.Index();
        pager.MoveNext();
        pager.MovePrev();
        if (c.items != 1) {  // one item 100 wide can still be put in place
            pager.SetIndex(1);
        }
        PressAndMoveLeft({10, 30});
        Release();
        host.Step(20);
        EXPECT_FALSE(pager.IsMoving());
        EXPECT_EQ(X(), -30);
        EXPECT_EQ(pager.Index(), index);
        for (std::size_t k = 0; k < itemObjects.size(); ++k) {
            EXPECT_EQ(ItemX(static_cast<int>(k)), 0);
        }
        // Takes the old view away before the next round puts another at the same place; the step
        // gives the removal a frame to happen.
        Platform::Engine::Destroy(view);
        host.Step();
    }
}

TEST_F(InfiniteScrollTest, AVerticalPagerDoesNotPage) {
    auto& pager = MakePager(0);
    pager.SetHorizontal(false);
    for (int k = 0; k < 3; ++k) {
        pager.AddItem(MakeRect("Item", canvasObject, {}, {100, 100}));
    }
    pager.SetIndex(2);
    pager.MoveNext();
    host.Step(20);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(pager.Index(), 0);
}

TEST_F(InfiniteScrollTest, ClearDestroysTheItemsAndStopsThePaging) {
    auto& pager = MakePager(3);
    pager.Clear();
    // Gives the destruction a frame to take effect before the children are counted. itemObjects
    // keeps the old addresses, so ItemX() must not be called after this.
    host.Step();
    EXPECT_EQ(scroll->Content()->GetGameObject().ChildCount(), 0u);
    pager.MoveNext();
    pager.SetIndex(2);
    EXPECT_FALSE(pager.IsMoving());
    EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace VRDA::UI::Component::Scroll
