/*
 * Drives the mission dialog in a headless shell world and checks what a player would see: tabs,
 * badges, row texts, gauges and buttons. Each test makes mission records, hands them to the
 * fixture, which waits for the dialog's asynchronous set-up, opens it and runs some frames, and
 * then reads the result back through the dialog's parts or through a row found by its description.
 * Icon requests go to a fake asset facade, which gives a standing answer unless a test holds a
 * request back to control the order in which loads end.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/data/mission/MissionData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/mypage/MypageDialogs.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission {
namespace {

namespace Data = Infrastructure::Data::Mission;
using Data::MissionData;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using State = MissionData::MissionState;

// The record type decides which tab a mission falls under, while the other values are the same for
// every kind. The description is built from the id, so id 3 gives "mission3", the text by which
// RowOf finds the row again. Ids should therefore differ among the missions shown together.
template <class Record>
std::shared_ptr<const MissionData> Row(std::int32_t id, State state, std::int32_t current = 0,
                                       std::int32_t goal = 1,
                                       std::optional<Platform::DateTime> limit = std::nullopt,
                                       std::string icon = "icon") {
    MissionData::Fields fields;
    fields.id = id;
    fields.state = state;
    fields.descript = "mission" + std::to_string(id);
    fields.thumbnailResourceId = std::move(icon);
    fields.limitDate = limit;
    fields.current = current;
    fields.goal = goal;
    return std::make_shared<const Record>(std::move(fields));
}

// The mission dialog from its template over the real scene root, icons from the fake asset facade.
class MissionDialogTest : public ::testing::Test {
protected:
    // The dialog is built under a canvas once the world has run its first frames. The standing
    // sprite answer is set here, before any test calls Init, because filling a row asks for its
    // icon and Init is expected to run to its end.
    MissionDialogTest() {
        world.Host().Step(2);
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        dialog = &Layout::Mypage::BuildMissionDialog(*canvas);
        world.Facades().Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        world.Host().Step(1);
    }

    // Can be called several times in one test on the same dialog, each call replacing the missions
    // of the one before. A failed ASSERT in here returns from this helper only; the calling test
    // carries on with its own checks.
    void Init(MissionDialog::MissionList missions) {
        Platform::Task<void> init = dialog->Init(std::move(missions));
        world.Finish(init);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
        dialog->Open();
        world.Host().Step(30);
    }
    const MissionDialog::Parts& Parts() const { return dialog->MissionParts(); }
    // A missing object counts as not shown. Only the object's own active flag is read, so a badge
    // can count as shown whatever the state of its parents.
    static bool Shown(const GameObject* object) { return object != nullptr && object->ActiveSelf(); }
    // Rows that are inactive, themselves or through a parent, are skipped, so text left in a
    // hidden row cannot match. The first match wins, and nullptr means that no visible row carries
    // the description.
    static Mission* RowOf(const std::string& description) {
        for (Mission* row : GameObject::FindObjectsOfType<Mission>())
            if (row->GetGameObject().ActiveInHierarchy() &&
                row->GetParts().descriptionText->GetText() == description)
                return row;
        return nullptr;
    }

    VRDA::Testing::Shell::ShellWorld world{"MissionDialogTestBoot"};
    MissionDialog* dialog = nullptr;
};

TEST_F(MissionDialogTest, TabsBadgesAndReceiveAllFollowTheMissions) {
    // The cases run in order on one dialog, so each also checks that the state of the last one is
    // undone: the second turns on the daily badge, the event tab and the receive-all button, and
    // the third expects the first two off again.
    struct Case {
        const char* what;
        MissionDialog::MissionList missions;
        bool mainBadge, dailyBadge, beginnerTab, eventTab, recieveAll;
    };
    // Only a cleared mission lights a badge or the receive-all button; a received one does not. In
    // the second case the cleared mission is a daily one while the main tab is showing, so the
    // button answers to all tabs and not just to the open one.
    const Case cases[] = {
        {"main and daily only, nothing cleared",
         {Row<Data::MainMissionData>(1, State::NotClear), Row<Data::DailyMissionData>(2, State::Recieved)},
         false,
         false,
         false,
         false,
         false},
        {"one cleared daily and an event",
         {Row<Data::MainMissionData>(1, State::NotClear), Row<Data::DailyMissionData>(2, State::Cleared),
          Row<Data::EventMissionData>(3, State::NotClear)},
         false,
         true,
         false,
         true,
         true},
        {"a cleared beginner",
         {Row<Data::BeginnerMissionData>(4, State::Cleared)},
         false,
         false,
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init(c.missions);
        EXPECT_EQ(Shown(Parts().mainTabBadge), c.mainBadge);
        EXPECT_EQ(Shown(Parts().dailyTabBadge), c.dailyBadge);
        EXPECT_EQ(Shown(Parts().beggigerTab), c.beginnerTab);
        EXPECT_EQ(Shown(Parts().eventTab), c.eventTab);
        EXPECT_EQ(Parts().recieveButton->Interactable(), c.recieveAll);
        // The dialog opens on the main tab even when that tab has no missions, as in the third
        // case.
        EXPECT_EQ(dialog->Tab(), MissionData::Tab::Main);
        // The main tab shows on from the first opening.
        EXPECT_TRUE(Parts().toggleButtonGroup->Buttons()[0]->IsOn());
        EXPECT_FALSE(Parts().toggleButtonGroup->Buttons()[1]->IsOn());
    }
}

TEST_F(MissionDialogTest, RowsShowProgressTimeLeftAndTheirState) {
    const Platform::DateTime now = Domain::System::Datetime::Now();
    // The extra 30 seconds never appear in the text, which ends at minutes. They keep it at 3
    // minutes if the clock moves on a little between reading the time here and filling the row.
    const auto left = Platform::TimeSpan::FromDays(1) + Platform::TimeSpan::FromHours(2) +
                      Platform::TimeSpan::FromMinutes(3) + Platform::TimeSpan::FromSeconds(30);
    Init({Row<Data::MainMissionData>(1, State::NotClear, 1234, 10000),
          Row<Data::MainMissionData>(2, State::NotClear, 0, 5, now + left),
          Row<Data::MainMissionData>(3, State::Recieved, 0, 0, now + left),
          Row<Data::MainMissionData>(4, State::Cleared, 5, 5)});
    // One flag serves for both the receive button and the cleared mark, as both are on for a
    // cleared mission only.
    struct Case {
        const char* row;
        const char* progress;
        float gauge;
        const char* timeLeft;
        bool button;
    };
    // The first row shows thousands separators and a gauge of 1234 / 10000 = 0.1234. The third has
    // a time limit but is already received, so it shows no time left, and its goal of 0 gives a
    // full gauge instead of a division by zero.
    const Case cases[] = {
        {"mission1", "1,234/10,000", 0.1234f, "", false},
        {"mission2", "0/5", 0.0f, "あと1日2時間3分", false},
        {"mission3", "0/0", 1.0f, "", false},
        {"mission4", "5/5", 1.0f, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Mission* row = RowOf(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetParts().progressText->GetText(), c.progress);
        // The gauge fills by the horizontal scale of its transform, so 0 is empty and 1 is full.
        EXPECT_FLOAT_EQ(row->GetParts().progressGauge->GetTransform().LocalScale().x, c.gauge);
        EXPECT_EQ(row->GetParts().limitTimeText->GetText(), c.timeLeft);
        EXPECT_EQ(row->GetParts().recieveButton->Interactable(), c.button);
        EXPECT_EQ(row->GetParts().cleared->ActiveSelf(), c.button);
    }
}

// The longest time left the sample world's limits give (its event runs from 2024-01-01 to
// 2034-12-31 23:59:59) is laid out on one line within the row's limit text, beside the row's
// other texts and its button, not over them.
TEST_F(MissionDialogTest, TheLongestTimeLeftShowsWholeInItsRow) {
    const Platform::DateTime now = Domain::System::Datetime::Now();
    // As in the test above, 30 seconds are added so that the minutes shown do not drop by one
    // while the dialog is being set up.
    const auto left = [](int days, int hours, int minutes) {
        return Platform::TimeSpan::FromDays(days) + Platform::TimeSpan::FromHours(hours) +
               Platform::TimeSpan::FromMinutes(minutes) + Platform::TimeSpan::FromSeconds(30);
    };
    // The first value follows from the dates above: eleven years with three leap days are 11 * 365
    // + 3 = 4018 days, and one second less leaves 4017 days, 23 hours and 59 minutes.
    const struct {
        Platform::TimeSpan left;
        const char* shown;
    } cases[] = {
        {left(4017, 23, 59), "あと4017日23時間59分"},
        {left(2922, 1, 24), "あと2922日1時間24分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Init returns once the first rows are filled.
        Init({Row<Data::MainMissionData>(1, State::NotClear, 1, 1000, now + c.left)});
        const Mission* row = RowOf("mission1");
        ASSERT_NE(row, nullptr);
        Platform::UI::Text& limit = *row->GetParts().limitTimeText;
        ASSERT_EQ(limit.GetText(), c.shown);
        const float width = limit.GetGameObject().GetRectTransform()->Size().x;
        // Lays the text out in the width the template gives it, so a second line here means that
        // the text would wrap on screen.
        const auto lines = limit.Layout(width);
        ASSERT_EQ(lines.size(), 1u) << "wrapped in " << width << ", wants " << limit.PreferredWidth();
        EXPECT_LE(lines[0].width, width);
        EXPECT_LE(lines[0].height, limit.GetGameObject().GetRectTransform()->Size().y);

        const Layout::Extent text = Layout::ExtentOf(limit.GetGameObject());
        const Layout::Extent whole = Layout::ExtentOf(row->GetGameObject());
        // The vertical axis points up, so lying inside the row means a bottom no lower and a top
        // no higher than the row's.
        EXPECT_TRUE(text.left >= whole.left && text.right <= whole.right && text.bottom >= whole.bottom &&
                    text.top <= whole.top);
        const GameObject* others[] = {
            &row->GetParts().descriptionText->GetGameObject(), &row->GetParts().itemNameText->GetGameObject(),
            &row->GetParts().progressText->GetGameObject(), &row->GetParts().progressGauge->GetGameObject(),
            &row->GetParts().recieveButton->GetGameObject()};
        for (const GameObject* other : others) {
            const Layout::Extent by = Layout::ExtentOf(*other);
            // Two boxes are clear of each other as soon as they are apart on one side: wholly
            // left, right, below or above. Touching edges count as apart.
            EXPECT_TRUE(text.right <= by.left || by.right <= text.left || text.top <= by.bottom ||
                        by.top <= text.bottom)
                << "over " << other->Name();
        }
    }

    // The face's digits need not share one width, so the text above need not be the widest the
    // dates give: no time left is wider than its pattern with every digit the face's widest.
    Init({Row<Data::MainMissionData>(1, State::NotClear, 1, 1000, now + left(4017, 23, 59))});
    Platform::UI::Text& limit = *RowOf("mission1")->GetParts().limitTimeText;
    // Compares the advances at the size the text really uses. On a tie the earlier digit stays,
    // which makes no difference to the width.
    char widest = '0';
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (limit.Font().Advance(static_cast<char32_t>(digit), limit.FontSize()) >
            limit.Font().Advance(static_cast<char32_t>(widest), limit.FontSize()))
            widest = digit;
    }
    const auto digits = [widest](int count) { return std::string(static_cast<std::size_t>(count), widest); };
    // If the widest digit were 8, this would read 8888 days, 88 hours and 88 minutes. Such a time
    // cannot occur, but it bounds the width of any with up to four digits of days.
    limit.SetText("あと" + digits(4) + "日" + digits(2) + "時間" + digits(2) + "分");
    SCOPED_TRACE(limit.GetText());
    const float width = limit.GetGameObject().GetRectTransform()->Size().x;
    const auto lines = limit.Layout(width);
    ASSERT_EQ(lines.size(), 1u) << "wrapped in " << width << ", wants " << limit.PreferredWidth();
    EXPECT_LE(lines[0].width, width);
}

TEST_F(MissionDialogTest, TheEventTabStaysThroughAnUpdateAndAnEmptyMainTabOpensAtOnce) {
    Init({Row<Data::EventMissionData>(7, State::Cleared), Row<Data::EventMissionData>(8, State::NotClear)});
    EXPECT_TRUE(dialog->TabMissionList().empty()) << "no main missions";
    // Index 3 is the toggle of the event tab, which the check of Tab() below confirms. The click
    // goes through the button's own event, so its wiring to the dialog is tested too.
    Parts().toggleButtonGroup->Buttons()[3]->Button()->OnClick().Invoke();
    world.Host().Step(2);
    ASSERT_EQ(dialog->Tab(), MissionData::Tab::Event);
    ASSERT_EQ(dialog->TabMissionList().size(), 2u);

    // Mission 7 goes from cleared to received, mission 8 disappears and a main mission arrives.
    // The open tab must take up the new list without jumping to the main tab, which now has
    // something to show.
    dialog->UpdateMissionList(
        {Row<Data::MainMissionData>(1, State::NotClear), Row<Data::EventMissionData>(7, State::Recieved)});
    EXPECT_EQ(dialog->Tab(), MissionData::Tab::Event);
    ASSERT_EQ(dialog->TabMissionList().size(), 1u);
    EXPECT_EQ(dialog->TabMissionList()[0]->ID(), 7);
    // With mission 7 received, no cleared mission is left, so both the receive-all button and the
    // tab's badge go off.
    EXPECT_FALSE(Parts().recieveButton->Interactable());
    EXPECT_FALSE(Shown(Parts().eventTabBadge));
}

// A row rebound while its icon still loads (a tab switched twice in a row) shows and receives the
// mission it was bound to last: the older fill, finishing later, changes nothing.
TEST_F(MissionDialogTest, AFillThatEndsAfterTheRowWasReboundLeavesTheNewMission) {
    // Icons of their own: the loader keeps a picture once loaded.
    Init({Row<Data::MainMissionData>(1, State::NotClear, 1, 4, std::nullopt, "icon1"),
          Row<Data::DailyMissionData>(2, State::Cleared, 3, 3, std::nullopt, "icon2"),
          Row<Data::EventMissionData>(3, State::NotClear, 1, 4, std::nullopt, "icon3")});
    std::vector<std::int32_t> asked;
    dialog->RegisterRewardRecieveCallback([&asked](std::int32_t id) {
        asked.push_back(id);
        return Platform::Tasks::CompletedTask();
    });
    // Taken after Init, so that the first rows fill normally. The hold catches the request for the
    // daily row's icon; the event row's request that follows gets the standing answer and so
    // finishes first.
    auto icon = world.Facades().Asset().OnGetSprite.Hold();
    dialog->SetTab(MissionData::Tab::Daily);
    world.Host().Step(5);
    dialog->SetTab(MissionData::Tab::Event);
    world.Host().Step(5);
    icon.Release(SpriteAnswer::Success(
        Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
    world.Host().Step(5);

    Mission* row = RowOf("mission3");
    ASSERT_NE(row, nullptr);
    // Had the late daily fill written to the row, this would read "3/3", with the cleared mark and
    // the button on.
    EXPECT_EQ(row->GetParts().progressText->GetText(), "1/4");
    EXPECT_FALSE(row->GetParts().cleared->ActiveSelf());
    EXPECT_FALSE(row->GetParts().recieveButton->Interactable());
    // Calls the handler directly, since the button itself is not interactable. The id passed on
    // shows which mission the row holds: 3 for the event mission, 2 if the older one had come
    // back.
    row->OnClickButton();
    world.Host().Step(2);
    EXPECT_EQ(asked, (std::vector<std::int32_t>{3}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission
