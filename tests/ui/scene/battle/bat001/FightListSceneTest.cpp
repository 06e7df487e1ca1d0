/*
 * Runs the whole fight list screen in a shell world, from entering BAT001 to the change to BAT002,
 * with fake facades in place of a server. The fixture's constructor gives a standing good answer
 * to the requests the screen makes, and a test overrides one of them before the step that reads
 * it. Enter, ChooseFight and TapStart then lead through the screen in that order. The checks look
 * at the recorded calls, the current scene, the fight cache, the visible panels, the touch mask
 * and the loading animation.
 */
#include "ui/scene/battle/bat001/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Battle::BAT001 {
namespace {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Common::Testing::PointAnswer;
using Common::Testing::Points;

constexpr const char* BOOT_SCENE = "FightListSceneTestBoot";

// Offers fights 7 and 8, which are alike except for the id, so the id in a start request shows
// which one was chosen. Banners, drop items and campaigns are left empty.
Response<Data::Shared<Data::Fight::ListInfoData>> TwoFights() {
    Data::List<Data::Fight::FightInfoData> fights;
    for (std::int32_t id : {7, 8}) {
        Data::List<Data::Fight::EnemyFighterDetailData> rivals{
            std::make_shared<const Data::Fight::EnemyFighterDetailData>("E", 1, 100, 10, 10, "", "icon",
                                                                        "rival")};
        fights.push_back(std::make_shared<const Data::Fight::FightInfoData>(
            id, 10, 100, 100, 5, Data::Card::CardData::Attribute::Strike,
            Data::Fight::FightInfoData::Difficulty::Easy, Data::Fight::FightInfoData::State::NotClear,
            std::move(rivals), 0));
    }
    return Response<Data::Shared<Data::Fight::ListInfoData>>::Success(
        std::make_shared<const Data::Fight::ListInfoData>(
            std::move(fights), Data::List<Data::Fight::EventBannerData>{}, Data::List<Data::Item::ItemData>{},
            std::vector<Data::Fight::ListInfoData::Campaign>{},
            Data::Fight::ListInfoData::DayOfTheWeek::Monday));
}

// Teams 1 and 2 have the same members and differ by number alone, so the tests tell them apart by
// that number.
Response<Data::Shared<Data::Team::TeamEditInfoData>> Teams() {
    Data::List<Data::Team::FightTeamData> teams;
    for (std::int32_t number : {1, 2}) {
        Data::Team::FightTeamData::Slots slots;
        for (std::int32_t i = 0; i < 3; ++i) {
            // With i counting from 0, fighter i + 1 gets card 11 + i, which matches the uid 10 +
            // id given to the cards below.
            slots[i] =
                std::make_shared<Data::Team::FightTeamData::SlotData>(i + 1, i + 1, 100, 10, 1, 11 + i);
        }
        teams.push_back(std::make_shared<Data::Team::FightTeamData>(number, "", slots));
    }
    Data::List<Data::Team::TeamFighterData> fighters;
    Data::List<Data::Team::EditCardData> cards;
    for (std::int32_t id = 1; id <= 3; ++id) {
        fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
            id, "F", "Fighter",
            std::make_shared<const Data::Fighter::StatusData>(1, 9, 5, 0, 10, 100, 10, 1, 0), "", "edit",
            "face"));
        Data::Team::EditCardData::Fields fields;
        fields.card.uid = 10 + id;
        fields.card.fighterId = id;
        fields.card.awakeningBeforeIconResourceId = "icon";
        cards.push_back(std::make_shared<const Data::Team::EditCardData>(std::move(fields)));
    }
    // Two parts of the edit info stay null; the paths taken in these tests run without them.
    return Response<Data::Shared<Data::Team::TeamEditInfoData>>::Success(
        std::make_shared<const Data::Team::TeamEditInfoData>(
            nullptr, std::make_shared<const Data::Team::FightEditData>(std::move(teams), 2), nullptr,
            std::move(fighters), std::move(cards), 100));
}

// The real screen from the layouts over fake facades; home and the fight playback are empty scenes.
class FightListSceneTest : public ::testing::Test {
protected:
    // The two extra scenes are added while the world is being built, so that a change to them has
    // somewhere to go.
    FightListSceneTest()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene("MYP001");
              shell.AddScene("BAT002");
          }) {
        world.Host().Step(3);
        // These answers hold for repeated calls, since coming back to a panel asks for the list or
        // the teams again. A later AnswerAlways in a test takes over from the one given here.
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.User().OnGetFP.AnswerAlways(PointAnswer::Success(Points(5, 10)));
        facades.Fight().OnGetFightListInfoData.AnswerAlways(TwoFights());
        facades.Fight().OnGetTeamNum.AnswerAlways(Response<std::int32_t>::Success(2));
        facades.Team().OnGetTeamEditInfo.AnswerAlways(Teams());
        facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(
            Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>::Success(
                std::make_shared<const Data::Tutorial::TutorialHowToPlayData>(
                    false, std::vector<std::string>{}, Data::Tutorial::TutorialHowToPlayData::PageMap{})));
    }

    // Looks the screen up afresh at every call and gives null while the scene has none, which
    // Enter uses as part of its wait. Inside this namespace the name means the manager of BAT001,
    // not the engine's class of the same name.
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    // Overrides meant for the first requests have to be set before this call. It waits for the
    // scene name and the manager together, then steps 60 more frames to let the entry finish.
    void Enter() {
        // Kept in a member, so that the task outlives this method.
        entry = world.Root().ChangeScene("BAT001");
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "BAT001" && Screen() != nullptr; }, 120);
        world.Host().Step(60);
    }
    // A fight tapped on the list, then the change to the organisation panel to its end.
    void ChooseFight(std::int32_t fightId) {
        // Calls the panel's handler directly instead of pressing a button. The task stays in a
        // local while the 90 frames run, which have to cover both panel moves and the pause
        // between them.
        Platform::Task<void> tap = Screen()->GetSceneParts().fightListUIPanel->OnClickFightPanel(fightId);
        world.Host().Step(90);
    }
    // Presses the button itself, so anything the button does about repeated taps is part of the
    // test. It steps no frame, which lets two taps fall into the same one.
    void TapStart() {
        Screen()
            ->GetSceneParts()
            .fightOrganizationUIPanel->GetOrganizationParts()
            .fightStartButton->GetParts()
            .button->OnClick()
            .Invoke();
    }

    bool Loading() {
        return world.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }
    // Reversed on purpose: touch is possible while the mask object is inactive.
    bool TouchOn() { return !world.Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }
    bool Shown(const UI::FightListUIPanel* panel) { return panel->GetGameObject().ActiveSelf(); }
    bool Shown(const UI::FightOrganizationUIPanel* panel) { return panel->GetGameObject().ActiveSelf(); }

    // The order of these members matters. facades refers into world and so must follow it, and
    // since members are destroyed in reverse, the entry task and the links go before the world
    // does.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

// The player status is the header's call. When it fails, neither the fight list nor the team data
// may be requested.
TEST_F(FightListSceneTest, AFailedHeaderCallSendsNoListRequest) {
    facades.User().OnGetPlayerStatus.AnswerAlways(
        Common::Testing::StatusAnswer::Failure(HandlingType::Retry, 10000001, "network"));
    Enter();
    EXPECT_TRUE(facades.Fight().OnGetFightListInfoData.Calls().empty());
    EXPECT_TRUE(facades.Team().OnGetTeamEditInfo.Calls().empty());
}

TEST_F(FightListSceneTest, TheFirstFightAsksTheDefaultTeamOnceAndATapStartsOnceWithEnoughFp) {
    Enter();
    ASSERT_NE(Screen(), nullptr);
    // No team is set on entry; the default is asked for when the first fight is chosen.
    EXPECT_EQ(Screen()->TeamNo(), SceneManager::NO_TEAM);
    ASSERT_EQ(facades.Fight().OnGetFightListInfoData.Calls().size(), 1u);
    ChooseFight(8);
    EXPECT_EQ(facades.Fight().OnGetTeamNum.Calls().size(), 1u);
    // The 2 is the standing answer of OnGetTeamNum.
    EXPECT_EQ(Screen()->TeamNo(), 2);
    EXPECT_TRUE(Screen()->GetSceneParts().fightOrganizationUIPanel->GetGameObject().ActiveSelf());

    // FP equal to the cost: two quick taps send one start, with the confirmation panel's team.
    Data::Fight::FightData::PlayerFighterMap players;
    Data::Fight::FightData::EnemyFighterMap enemies;
    auto fight =
        std::make_shared<const Data::Fight::FightData>(std::move(players), std::move(enemies), nullptr);
    // The pointer is kept so that the cache can be checked for this same object at the end, not
    // for one with equal contents.
    facades.Fight().OnStart.Answer(Response<std::shared_ptr<const Data::Fight::FightData>>::Success(fight));
    // No frame runs between the two taps, so the second arrives before the first has had a frame
    // to change the scene.
    TapStart();
    TapStart();
    world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "BAT002"; }, 300);
    ASSERT_EQ(facades.Fight().OnStart.Calls().size(), 1u);
    // The first field of the call is the chosen fight, the second the team number.
    EXPECT_EQ(std::get<0>(facades.Fight().OnStart.Calls()[0]), 8);
    EXPECT_EQ(std::get<1>(facades.Fight().OnStart.Calls()[0]), 2);
    EXPECT_EQ(world.Root().CurrentSceneName(), "BAT002");
    EXPECT_TRUE(world.Root().App()->FightCache().ExistsCache());
    EXPECT_EQ(world.Root().App()->FightCache().FightData(), fight);
}

TEST_F(FightListSceneTest, OneFpShortOpensTheRecoveryListAndSendsNoStart) {
    // One point below the 5 with which the test above starts a fight, so the two tests mark both
    // sides of the limit.
    facades.User().OnGetFP.AnswerAlways(PointAnswer::Success(Points(4, 10)));
    Enter();
    ChooseFight(7);
    TapStart();
    world.Host().Step(60);
    EXPECT_TRUE(facades.Fight().OnStart.Calls().empty());
    // Opening the recovery list is seen through its single request for items.
    EXPECT_EQ(facades.Item().OnGetFpRecoveryItemInfo.Calls().size(), 1u);
    EXPECT_EQ(world.Root().CurrentSceneName(), "BAT001");
}

TEST_F(FightListSceneTest, AFailedStartCachesNothingAndStaysOnTheOrganisationPanel) {
    Enter();
    ChooseFight(7);
    facades.Fight().OnStart.Answer(Response<std::shared_ptr<const Data::Fight::FightData>>::Failure(
        HandlingType::Retry, 10000001, "network"));
    TapStart();
    world.Host().Step(60);
    EXPECT_EQ(facades.Fight().OnStart.Calls().size(), 1u);
    // The cache is what a started fight leaves behind, so after a failure it must still be empty.
    EXPECT_FALSE(world.Root().App()->FightCache().ExistsCache());
    EXPECT_EQ(world.Root().CurrentSceneName(), "BAT001");
}

TEST_F(FightListSceneTest, APanelChangeHoldsTheTouchMaskThroughBothMovesAndASecondBetweenThem) {
    Enter();
    const SceneManager::Parts& parts = Screen()->GetSceneParts();
    ASSERT_TRUE(TouchOn());
    // ChooseFight would run all 90 frames at once, and this test needs the states in between.
    Platform::Task<void> tap = parts.fightListUIPanel->OnClickFightPanel(7);
    world.Host().Step();
    EXPECT_FALSE(TouchOn());
    world.Host().RunUntil([&] { return !Shown(parts.fightListUIPanel); }, 120);
    EXPECT_FALSE(Shown(parts.fightOrganizationUIPanel));
    // The list has just gone, so the returned frame count measures the gap until the next panel
    // appears.
    const int paused = world.Host().RunUntil([&] { return Shown(parts.fightOrganizationUIPanel); }, 120);
    // Frames times seconds per frame gives the measured pause. Dividing by 1000.0 keeps the
    // fraction, and 0.05 s is allowed for frame rounding: a pause of 1000 ms passes from 0.95 s
    // on.
    EXPECT_GE(paused * world.Host().FrameSeconds(), SceneManager::PANEL_PAUSE_MILLISECONDS / 1000.0 - 0.05);
    EXPECT_FALSE(TouchOn()) << "the mask comes down only once the new panel is in";
    world.Host().RunUntil([&] { return TouchOn(); }, 120);
}

TEST_F(FightListSceneTest, ClosingTheConfirmationPreparesTheOrganisationForTheTeamItShows) {
    Enter();
    const SceneManager::Parts& parts = Screen()->GetSceneParts();
    UI::FightOrganizationConFirmationUIPanel& confirmation = *parts.fightOrganizationConFirmationUIPanel;
    ChooseFight(7);
    // Back once on the team the confirmation opened on, then once on the team paged to.
    for (const std::int32_t team : {2, 1}) {
        SCOPED_TRACE(team);
        parts.fightOrganizationUIPanel->OnClickOrganizationConFirmationButton();
        world.Host().Step(90);
        ASSERT_TRUE(confirmation.GetGameObject().ActiveSelf());
        if (confirmation.GetSelectTeamNo() != team) {
            confirmation.GetConfirmationParts().teamEditFightGroupnDialog->OnClickLeftArrow();
            world.Host().Step(30);
        }
        ASSERT_EQ(confirmation.GetSelectTeamNo(), team);
        // Counted after the confirmation is open, so the difference below belongs to closing it
        // alone.
        const std::size_t read = facades.Team().OnGetTeamEditInfo.Calls().size();
        Platform::Task<void> closing = confirmation.OnClickCloseButton();
        // Waits for touch as well as for the panel, because the panel becomes visible while the
        // mask is still up.
        world.Host().RunUntil([&] { return Shown(parts.fightOrganizationUIPanel) && TouchOn(); }, 200);
        EXPECT_FALSE(confirmation.GetGameObject().ActiveSelf());
        EXPECT_EQ(Screen()->TeamNo(), team);
        EXPECT_EQ(facades.Team().OnGetTeamEditInfo.Calls().size(), read + 1) << "the teams are read again";
        EXPECT_EQ(facades.Fight().OnGetTeamNum.Calls().size(), 1u) << "the default team is asked only once";
        EXPECT_FALSE(Loading());
    }
    // The start that follows goes out with the team the player came back with.
    facades.Fight().OnStart.Answer(Response<std::shared_ptr<const Data::Fight::FightData>>::Failure(
        HandlingType::Retry, 10000001, "network"));
    TapStart();
    world.Host().Step(60);
    ASSERT_EQ(facades.Fight().OnStart.Calls().size(), 1u);
    // Team 1 is the one paged to in the last pass; the default 2 here would mean that the choice
    // was lost on the way back.
    EXPECT_EQ(std::get<1>(facades.Fight().OnStart.Calls()[0]), 1);
}

TEST_F(FightListSceneTest, CancelFetchesTheListAgainAndItsFailureLeavesThePlayerFreeOnTheOrganisation) {
    Enter();
    const SceneManager::Parts& parts = Screen()->GetSceneParts();
    // One cancel with the list answering, then one with it failing.
    for (const bool answers : {true, false}) {
        ChooseFight(7);
        ASSERT_TRUE(Shown(parts.fightOrganizationUIPanel)) << answers;
        // Switched to failure after the fight is chosen, so the request that fails is the one made
        // by the cancel.
        if (!answers) {
            facades.Fight().OnGetFightListInfoData.AnswerAlways(
                Response<Data::Shared<Data::Fight::ListInfoData>>::Failure(HandlingType::Retry, 10000001,
                                                                           "network"));
        }
        const std::size_t before = facades.Fight().OnGetFightListInfoData.Calls().size();
        parts.fightOrganizationUIPanel->OnClickCancelButtonCallBack();
        world.Host().Step(120);
        EXPECT_EQ(facades.Fight().OnGetFightListInfoData.Calls().size(), before + 1) << answers;
        // Exactly one of the two panels may be visible: the list after a good answer, the
        // organisation after a failed one.
        EXPECT_EQ(Shown(parts.fightListUIPanel), answers) << answers;
        EXPECT_EQ(Shown(parts.fightOrganizationUIPanel), !answers) << answers;
        // Holds in both passes: a failure too must take down the touch mask and the loading
        // animation, or the player would be stuck on the panel.
        EXPECT_TRUE(TouchOn()) << answers;
        EXPECT_FALSE(Loading()) << answers;
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT001
