/*
 * Puts items into the interaction's present menu and checks its pages, arrows, snapping, dragging
 * and counting down. Fill does the whole setup: it opens the screen with the wanted items, turns
 * it if portrait is asked for, shows the menu's root and has the layout build the list. Tests that
 * fill several times leave by the back button in between, so the next Fill starts from a newly
 * opened screen.
 */
#include "ui/scene/fighter/fig001/ui/FighterInteractItemMenuPageScroll.h"

#include <gmock/gmock.h>

#include "infrastructure/data/fighter/PresentResultData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/fighter/FighterWorld.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUI.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterPresentItem.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using namespace FIG001::Testing;
using Infrastructure::Data::Item::ItemData;
using PageScroll = FighterInteractItemMenuPageScroll;

// Ids run upward from 2001, so a count of 3 gives 2001, 2002 and 2003. All items share the same
// quantity.
std::shared_ptr<const RelationshipInfoData> WithItems(int count, std::int32_t quantity = 1) {
    Infrastructure::Data::List<ItemData> items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<const ItemData>(2001 + i, "品", "", quantity, "thumb"));
    return std::make_shared<const RelationshipInfoData>(
        items, Infrastructure::Data::List<VoiceData>{Voice("C")}, Infrastructure::Data::List<VoiceData>{},
        Voice("liked"), Voice("normal"), "pose_l", "face_l", "pose_p", "face_p");
}

// The menu as an implementation that offers presents fills it: its root shown and SetItemMenu called
// once the layout is set up.
class FighterPresentMenuTest : public ::testing::Test {
protected:
    FighterPresentMenuTest() { w.Enter(); }

    FighterInteractUI& Layout(bool portrait) {
        auto& panel = *FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel;
        return portrait ? *panel.GetParts().fighterInteractPortraitUI
                        : *panel.GetParts().fighterInteractLandscapeUI;
    }
    PageScroll& Fill(int count, bool portrait, std::int32_t quantity = 1) {
        w.facades.Fighter().OnGetFighterRelationshipInfoData.Answer(
            RelationshipAnswer::Success(WithItems(count, quantity)));
        w.world.Finish(FighterWorld::Screen()->FighterInteractShow(101), 300);
        auto& panel = *FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel;
        // The button toggles, so pressing it while already in portrait would turn the screen back
        // to landscape.
        if (portrait && panel.GetOrientation() == FighterInteractUIPanel::Orientation::Landscape)
            w.world.Finish(panel.OnClickChangeScreenButton());
        FighterInteractUI& layout = Layout(portrait);
        // The root is shown and given a frame before the list is built, so the pages are laid out
        // in an active menu. The frame after SetItemMenu lets the new pages settle before a test
        // measures them.
        layout.GetParts().presentMenuRootObject->SetActive(true);
        w.Host().Step();
        layout.SetItemMenu();
        w.Host().Step();
        return *layout.GetParts().fighterInteractItemMenuPageScroll;
    }
    static bool Shown(Platform::UI::Button* button) { return button->GetGameObject().ActiveSelf(); }
    // Counts the objects under each page, so an item left on the wrong page shows up as a wrong
    // size.
    static std::vector<std::size_t> PageSizes(const PageScroll& list) {
        std::vector<std::size_t> sizes;
        for (const auto* page : list.ItemPageList())
            sizes.push_back(page->ChildCount());
        return sizes;
    }

    FighterWorld w;
};

TEST_F(FighterPresentMenuTest, ItemsFillPagesOfEightInLandscapeAndFourInPortrait) {
    // No items still make one page, an empty one. One item more than a full page opens a second: 9
    // gives 8 and 1 in landscape, 5 gives 4 and 1 in portrait.
    const struct {
        int items;
        bool portrait;
        std::vector<std::size_t> pages;
    } cases[] = {
        {0, false, {0}}, {8, false, {8}}, {9, false, {8, 1}}, {4, true, {4}}, {5, true, {4, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + (c.portrait ? " portrait" : " landscape"));
        PageScroll& list = Fill(c.items, c.portrait);
        const auto& parts = Layout(c.portrait).GetParts();
        EXPECT_EQ(PageSizes(list), c.pages);
        EXPECT_EQ(list.ItemPage(), static_cast<int>(c.pages.size()));
        EXPECT_EQ(list.PagerRubyList().size(), c.pages.size());
        EXPECT_TRUE(list.PagerObject()->ActiveSelf());
        EXPECT_FALSE(Shown(parts.leftArrowButton));
        EXPECT_EQ(Shown(parts.rightArrowButton), c.pages.size() > 1);
        if (c.pages.size() > 1) {
            // No case has more than two pages, so one press reaches the last: the right arrow must
            // go and the left one appear.
            list.OnClickRightArrow();
            EXPECT_TRUE(Shown(parts.leftArrowButton));
            EXPECT_FALSE(Shown(parts.rightArrowButton));
            EXPECT_TRUE(list.PagerRubyList()[1]->FindChild("PageOn")->ActiveSelf());
            EXPECT_FALSE(list.PagerRubyList()[0]->FindChild("PageOn")->ActiveSelf());
            // The page index and the arrows change at once while the content slides, so its
            // position is read only after the slide had time to end, one page width to the left.
            w.Host().Step(20);
            EXPECT_FLOAT_EQ(list.Content()->AnchoredPosition().x, -list.PageWidth());
        }
        w.world.Finish(FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel->OnClickBackButton(),
                       300);
    }
}

TEST_F(FighterPresentMenuTest, AReleasedListSnapsToTheNearestPageRoundingHalvesToEven) {
    const struct {
        float pages;
        int snapped;
    } cases[] = {{-0.4f, 0}, {-0.5f, 0}, {-0.6f, -1}, {-1.5f, -2}, {-2.5f, -2}, {0.7f, 0}, {-7, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        // The content moves left as pages advance, so page numbers come out as 0 or negative. With
        // 1600 per page, -2400 is -1.5 pages and -4000 is -2.5, and both round to -2. Results are
        // then held within the four pages: 0.7 would round to 1 but gives 0, and -7 gives -3.
        EXPECT_EQ(PageScroll::SnapPage(c.pages * 1600, 1600, 4), c.snapped);
    }
    // A width of zero, as before any layout, gives page 0 instead of a division by zero.
    EXPECT_EQ(PageScroll::SnapPage(-800, 0, 4), 0);
}

TEST_F(FighterPresentMenuTest, OnlyADragAcrossTheListFromAnItemPullsOutACopy) {
    PageScroll& list = Fill(3, false);
    auto* item = list.GetItemDictionary().At(2002);
    const float degrees = 3.14159265f / 180;
    // The angle is measured from the list's direction, so 90 is straight up. The limit lies
    // between 40 and 45 degrees off up, and a steep enough drag still pulls nothing unless it
    // began on an item.
    const struct {
        const char* name;
        bool onItem;
        float angle;
        bool pulled;
    } cases[] = {
        {"straight up", true, 90, true},
        {"40 degrees off up", true, 90 - 40, true},
        {"45 degrees off up", true, 90 - 45, false},
        {"along the list", true, 0, false},
        {"up from between the items", false, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Engine::PointerEventData press;
        press.position = {900, 200};
        // With no pressed object the press counts as having landed between the items.
        press.pointerPress = c.onItem ? &item->GetGameObject() : nullptr;
        list.OnBeginDrag(press);
        Platform::Engine::PointerEventData move = press;
        // A move of 40 units. At 50 degrees that is about 26 sideways and 31 up, so up prevails;
        // at 45 degrees both are about 28 and the list keeps the drag.
        move.position = press.position + Platform::Engine::Vector2{40 * std::cos(c.angle * degrees),
                                                                   40 * std::sin(c.angle * degrees)};
        list.OnDrag(move);
        EXPECT_EQ(list.IsItemDrag(), c.pulled);
        EXPECT_EQ(list.DragItemObject() != nullptr, c.pulled);
        if (c.pulled) {
            EXPECT_EQ(list.DragItemObject()->GetItemId(), 2002);
        }
        list.OnEndDrag(move);
        w.Host().Step(20);
        EXPECT_FALSE(list.IsItemDrag());
        // The copy is pulled out without touching the count, so dropping it elsewhere costs
        // nothing.
        EXPECT_EQ(list.GetItemDictionary().At(2002)->GetQuantity(), 1);  // let go off the fighter
    }
}

TEST_F(FighterPresentMenuTest, AGivenItemCountsDownAndAUsedUpOneLeavesThePagesClosedUp) {
    {
        PageScroll& list = Fill(9, false, 3);
        // One of three is given: the entry stays, and both its quantity and the number shown must
        // drop to 2.
        list.UpdataItemMenu(2001, false);
        EXPECT_EQ(list.GetItemDictionary().At(2001)->GetQuantity(), 2);
        EXPECT_EQ(list.GetItemDictionary().At(2001)->GetParts().numberText->GetText(), "2");
        w.world.Finish(FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel->OnClickBackButton(),
                       300);
    }
    // Nine single items put 2001 to 2008 on page 0 and 2009 on page 1. Giving 2009 empties page 1;
    // giving 2001 moves 2009 up into page 0. Either way one page of eight is left.
    const struct {
        const char* name;
        std::int32_t given;
    } cases[] = {
        {"the only item of page 1", 2009},
        {"an item of page 0, whose gap the first of page 1 fills", 2001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageScroll& list = Fill(9, false);
        // Page 1 is on view when it disappears, so the list has to go back to page 0 by itself.
        list.ChangePage(1, true);
        list.UpdataItemMenu(c.given, false);
        w.Host().Step();
        EXPECT_FALSE(list.GetItemDictionary().ContainsKey(c.given));
        EXPECT_EQ(PageSizes(list), (std::vector<std::size_t>{8}));
        EXPECT_EQ(list.ItemPage(), 1);
        EXPECT_EQ(list.PagerRubyList().size(), 1u);
        // Shrinking to one page hides the pager, whereas a fresh fill with a single page leaves it
        // shown.
        EXPECT_FALSE(list.PagerObject()->ActiveSelf());
        EXPECT_EQ(list.NowPageIndex(), 0);
        // The remaining keys keep their order, so the last is 2008 once 2009 is gone and 2009
        // otherwise.
        EXPECT_EQ(list.GetItemDictionary().Keys().back(), c.given == 2009 ? 2008 : 2009);
        w.world.Finish(FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel->OnClickBackButton(),
                       300);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
