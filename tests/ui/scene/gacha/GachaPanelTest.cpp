/*
 * Checks what the GAC001 panel shows for each kind of gacha entry and group: button order and
 * faces, prices, balloons, appeal texts, the ticket list, arrows and the selected banner. The
 * first two tests call static functions on hand-built records. The others open the screen through
 * GachaWorld and read the panel's parts, switching groups with Show, where index 0 is the normal
 * group, 1 the step-up group and 2 the ticket group. A test that needs other server data or
 * another cached group sets it before Enter, because the screen reads both as it opens.
 */
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/gacha/GachaWorld.h"
#include "ui/scene/gacha/gac001/GachaBanner.h"
#include "ui/scene/gacha/gac001/ui/GachaAppealGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaBannerScrollRect.h"
#include "ui/scene/gacha/gac001/ui/GachaBgGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"

namespace VRDA::UI::Scene::Gacha::GAC001::Testing {
namespace {

using Platform::Engine::GameObject;
using GachaPtr = Data::Shared<GachaData::GachaData>;

// Reduces records to their ids in list order, so an order can be compared as plain numbers.
std::vector<std::int32_t> IdsOf(const Data::List<GachaData::GachaData>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& gacha : list)
        ids.push_back(gacha->ID());
    return ids;
}

// Each id is the entry's place in the server's list. 8 has no key and comes first, then 4 as the
// once-a-day draw. 3 and 6 are both paid singles and keep their server order. The paid ten, 7,
// follows them, ahead of the crystal single 5, the crystal ten 2 and the ticket 1.
TEST(GachaSortTest, OtherEntriesFirstThenOnceADayPaidSingleCrystalSingleCrystalTenTicketTiesInServerOrder) {
    auto ticket = std::make_shared<const GachaData::GachaTicketItemData>(1, "t", "", 1, "i", 5, "u");
    const Data::List<GachaData::GachaData> serverOrder = {
        std::make_shared<const GachaData::UseTicketGachaData>(1, ticket, 1, 1, true, ""),
        std::make_shared<const GachaData::UseCrystalGachaData>(2, false, 300, 10, true, ""),
        std::make_shared<const GachaData::UseCrystalGachaData>(3, true, 50, 1, true, ""),
        std::make_shared<const GachaData::OnceOneDayGachaData>(4, 10, 1, true, ""),
        std::make_shared<const GachaData::UseCrystalGachaData>(5, false, 30, 1, true, ""),
        std::make_shared<const GachaData::UseCrystalGachaData>(6, true, 60, 1, true, ""),
        std::make_shared<const GachaData::UseCrystalGachaData>(7, true, 500, 10, true, ""),
        // Neither single nor ten: no key of its own.
        std::make_shared<const GachaData::UseCrystalGachaData>(8, false, 150, 5, true, ""),
    };
    EXPECT_EQ(IdsOf(UI::GachaUIPanel::SortGachData(serverOrder)),
              (std::vector<std::int32_t>{8, 4, 3, 6, 7, 5, 2, 1}));
}

// The width is the text plus 50, held between 160 and 400. A text of 200 gives 250; 30 would give
// 80 and is raised to 160; 500 would give 550 and is cut to 400. An empty text still gets 160.
TEST(GachaRollButtonTest, TheBalloonTakesTheTextWidthAndPaddingWithinItsLimits) {
    const struct {
        float text;
        float balloon;
    } cases[] = {{30, 160}, {200, 250}, {500, 400}, {0, 160}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(UI::GachaRollButton::BalloonWidth(c.text), c.balloon) << c.text;
    }
}

class GachaPanelTest : public GachaWorld {
protected:
    // The row's buttons in the order they stand.
    static std::vector<UI::GachaRollButton*> Buttons() {
        std::vector<UI::GachaRollButton*> buttons;
        GameObject& row = Panel().GetGachaParts().gachaRollButtonGroup->GetGameObject();
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            GameObject* child = row.GetChild(i);
            if (child->ActiveSelf())
                buttons.push_back(child->GetComponent<UI::GachaRollButton>());
        }
        return buttons;
    }
    // Sets the group on the panel directly, without going through a banner. The index is not
    // checked, so it has to lie within the served group list.
    static void Show(std::size_t groupIndex) {
        Panel().SetGacha(Screen()->GachaInfoData()->GachaGroupList()[groupIndex]);
    }
    // Reads the object's own flag and ignores its parents, unlike a check on the whole hierarchy.
    // Null counts as inactive.
    static bool Active(GameObject* object) { return object != nullptr && object->ActiveSelf(); }
};

// The table runs from the first child to the last: ticket, ten, single, once a day. That is the
// sorted order backwards, so a change to SortGachData moves the rows of this table too.
TEST_F(GachaPanelTest, TheNormalGroupsButtonsStandReversedWithTheirFacesPricesAndBalloons) {
    Enter();
    ASSERT_TRUE(Started());
    const auto& faces = Panel().GetGachaParts().gachaRollButtonGroup->GetParts();
    const struct {
        std::shared_ptr<Platform::Assets::Sprite> face;
        const char* price;
        // No value means the balloon object is hidden. That differs from a balloon shown with an
        // empty text, which the step-up group has.
        std::optional<std::string> balloon;
    } expected[] = {
        {faces.onceTicketSprite, "10", "チケット"},
        {faces.tenContinueSprite, "300", "SR以上1枚確定！"},
        {faces.onceSprite, "30", std::nullopt},
        {faces.oneDayOncePaidSprite, "250", "1日1回"},
    };
    const auto buttons = Buttons();
    // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& parts = buttons[i]->GetParts();
        EXPECT_EQ(parts.buttonImage->GetSprite(), expected[i].face);
        EXPECT_EQ(parts.requireQuantityText->GetText(), expected[i].price);
        EXPECT_EQ(parts.balloonObject->ActiveSelf(), expected[i].balloon.has_value());
        if (expected[i].balloon) {
            EXPECT_EQ(parts.balloonText->GetText(), *expected[i].balloon);
            // Compared with the width worked out from the text's own preferred width, so the check
            // holds whatever the font measures.
            EXPECT_FLOAT_EQ(parts.balloonObject->GetRectTransform()->SizeDelta().x,
                            UI::GachaRollButton::BalloonWidth(parts.balloonText->PreferredWidth()));
        }
    }
    // The period in two-digit years, month and day without leading zeros.
    const auto& appeal = Panel().GetGachaParts().gachaAppealGroup->GetParts();
    const auto& area = appeal.gachaAppealDescriptionArea->GetParts();
    EXPECT_TRUE(area.normalGroupObject->ActiveSelf());
    EXPECT_EQ(area.periodText->GetText(), "26/12/1～27/1/5");
    EXPECT_EQ(area.appealText->GetText(), "すべてのカードが登場！");
    EXPECT_TRUE(appeal.provisionRateButtonObject->ActiveSelf());
}

// Sprites are compared by pointer, so each face has to be its own sprite object. Two cases are
// easy to get wrong: a five-card crystal draw takes the ten-draw face, and a ticket draw takes the
// single ticket face even when it draws ten.
TEST_F(GachaPanelTest, PaidFacesByKindAndDrawCount) {
    Enter();
    const auto& group = *Panel().GetGachaParts().gachaRollButtonGroup;
    const auto& faces = group.GetParts();
    auto ticket = std::make_shared<const GachaData::GachaTicketItemData>(1, "t", "", 1, "i", 5, "u");
    const struct {
        GachaPtr gacha;
        std::shared_ptr<Platform::Assets::Sprite> face;
    } cases[] = {
        {std::make_shared<const GachaData::OnceOneDayGachaData>(1, 10, 1, true, ""),
         faces.oneDayOncePaidSprite},
        {std::make_shared<const GachaData::UseCrystalGachaData>(2, true, 50, 1, true, ""),
         faces.oncePaidSprite},
        {std::make_shared<const GachaData::UseCrystalGachaData>(3, true, 500, 10, true, ""),
         faces.tenContinuePaidSprite},
        {std::make_shared<const GachaData::UseCrystalGachaData>(4, false, 30, 1, true, ""), faces.onceSprite},
        {std::make_shared<const GachaData::UseCrystalGachaData>(5, false, 150, 5, true, ""),
         faces.tenContinueSprite},
        {std::make_shared<const GachaData::UseTicketGachaData>(6, ticket, 1, 10, true, ""),
         faces.onceTicketSprite},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(group.SpriteOf(*c.gacha), c.face) << c.gacha->ID();
    }
}

TEST_F(GachaPanelTest, TheStepUpGroupShowsAnEmptyBalloonAndTheAppealWithoutPeriod) {
    Enter();
    // Index 1 is the step-up group.
    Show(1);
    Settle(2);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(buttons[0]->GetParts().balloonObject->ActiveSelf());
    EXPECT_EQ(buttons[0]->GetParts().balloonText->GetText(), "");
    // An empty text needs no width of its own, so the balloon stands at its lower limit of 160.
    EXPECT_FLOAT_EQ(buttons[0]->GetParts().balloonObject->GetRectTransform()->SizeDelta().x, 160);

    const auto& appeal = Panel().GetGachaParts().gachaAppealGroup->GetParts();
    // The two description areas take turns: the step-up area replaces the normal one and shows its
    // text in the group without a time limit.
    EXPECT_FALSE(appeal.gachaAppealDescriptionArea->GetGameObject().ActiveSelf());
    const auto& area = appeal.stepUpGachaAppealDescriptionArea->GetParts();
    EXPECT_TRUE(appeal.stepUpGachaAppealDescriptionArea->GetGameObject().ActiveSelf());
    EXPECT_FALSE(area.normalGroupObject->ActiveSelf());
    EXPECT_TRUE(area.notTimeLimitGroupObject->ActiveSelf());
    EXPECT_EQ(area.notTimeLimitAppealText->GetText(), "おトク");
    // The shown background is the group's alone.
    for (const auto* bg : Panel().GetGachaParts().gachaBgGroup->GachaBgList()) {
        EXPECT_EQ(bg->GetGameObject().ActiveSelf(), bg->ID() == STEP_UP_GROUP) << bg->ID();
    }
}

TEST_F(GachaPanelTest, ATicketGroupWithEveryTicketUsedUpShowsTheListTheEmptyMessageAndNoButtons) {
    // Replaces the served data before the screen asks for it. Both kinds of ticket stand at zero.
    facades.Gacha().OnGetGachaInfoData.AnswerAlways(
        InfoAnswer::Success(Info({.gachaTickets = 0, .selectTickets = 0})));
    Enter();
    Show(2);
    Settle(2);
    EXPECT_TRUE(Buttons().empty());
    const auto& parts = Panel().GetGachaParts();
    EXPECT_TRUE(parts.gachaTicketPanel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Active(parts.emptyMessage));
    EXPECT_FALSE(parts.gachaAppealGroup->GetGameObject().ActiveSelf());
    // The flag is the button's own, so it has to be switched off itself; hiding the appeal group
    // would not satisfy this check.
    EXPECT_FALSE(parts.gachaAppealGroup->GetParts().provisionRateButtonObject->ActiveSelf());
    // Back on a normal group the list and the message go.
    Show(0);
    // Read straight after Show without settling, so both have to be switched off within the call
    // itself.
    EXPECT_FALSE(parts.gachaTicketPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Active(parts.emptyMessage));
}

// The up arrow needs a banner before the index and the down arrow one after it. Of three banners,
// index 0 shows only down, 1 shows both and 2 only up; a single banner shows neither.
TEST_F(GachaPanelTest, ArrowsShowWhereThereIsABannerToGoTo) {
    Enter();
    const auto& parts = Panel().GetGachaParts();
    const struct {
        std::int32_t index;
        std::int32_t count;
        bool up;
        bool down;
    } cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}, {0, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The counts are passed in freely and need not match the banners actually on the screen.
        Panel().SetDisplayBannerArrow(c.index, c.count);
        EXPECT_EQ(Active(parts.arrowUpObject), c.up);
        EXPECT_EQ(Active(parts.arrowDownObject), c.down);
    }
}

// Both 999, which matches no group, and 0 fall back to index 0. The requested id is still kept as
// it was, so FirstGachaGroupID returns 999 while the first banner is selected.
TEST_F(GachaPanelTest, TheFirstGroupIdSelectsItsBannerAndAnUnmatchedOneTheFirst) {
    const struct {
        std::int32_t firstId;
        std::int32_t index;
    } cases[] = {{STEP_UP_GROUP, 1}, {999, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstId);
        // The result is null here, since only the group id matters. The id has to be stored before
        // Enter.
        world.Root().App()->GachaCache().SaveResultData(nullptr, c.firstId, false);
        Enter();
        ASSERT_TRUE(Started());
        EXPECT_EQ(Screen()->FirstGachaGroupID(), c.firstId);
        // The screen has to take the id out of the cache before clearing it, or the check just
        // above would fail.
        EXPECT_FALSE(world.Root().App()->GachaCache().ExistsCache())
            << "the top clears the cache as it opens";
        EXPECT_EQ(Panel().FirstBannerIndex(), c.index);
        EXPECT_EQ(Panel().SelectedGachaGroupData(), Screen()->GachaInfoData()->GachaGroupList()[c.index]);
        const auto& banners = Panel().GetGachaParts().gachaBannerScrollRect->GachaBannerList();
        ASSERT_EQ(banners.size(), 3u);
        for (std::size_t i = 0; i < banners.size(); ++i) {
            // The cursor stands on the selected banner and on no other.
            EXPECT_EQ(banners[i]->GetParts().cursolObject->ActiveSelf(),
                      static_cast<std::int32_t>(i) == c.index)
                << i;
        }
        // Leaves for another scene so that the next case opens the screen anew and reads its own
        // cached id.
        world.Root().ChangeScene("MYP001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "MYP001" && !world.Root().IsChangeScene(); });
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Gacha::GAC001::Testing
