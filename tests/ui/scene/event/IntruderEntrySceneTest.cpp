/*
 * Checks the intruder entry scene from the outside: which screen it leaves for, which requests it
 * sends and what it stores in the caches. An EntryWorld boots the shell with a complete set of
 * default replies, Enter loads the scene, Press triggers a button of the organization panel, and
 * Left reports the scene reached. The return scene and the event id travel through shared caches,
 * so a test writes them before it changes the scene. Requests are judged by the calls the fake
 * facades have recorded.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/data/event/TrespassingFightData.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/training/ListInfoData.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/event/eve002/SceneManager.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Event::EVE002 {
namespace {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using SceneType = Defines::SceneConstant::Type;
using ButtonType = Battle::BAT001::UI::FightOrganizationUIPanel::BUTTONTYPE;
using Common::Testing::PointAnswer;
using Common::Testing::Points;

// Must not be 0, which the last test uses to stand for having no event.
constexpr std::int32_t EVENT = 3;

// Two teams of three whose ids fit together: the last slot argument runs from 11 to 13, and the
// cards below get the uids 11 to 13 for fighters 1 to 3.
Response<Data::Shared<Data::Team::TeamEditInfoData>> Teams() {
    Data::List<Data::Team::FightTeamData> teams;
    for (std::int32_t number : {1, 2}) {
        Data::Team::FightTeamData::Slots slots;
        for (std::int32_t i = 0; i < 3; ++i) {
            slots[i] =
                std::make_shared<Data::Team::FightTeamData::SlotData>(i + 1, i + 1, 100, 10, 1, 11 + i);
        }
        teams.push_back(std::make_shared<Data::Team::FightTeamData>(number, "", slots));
    }
    Data::List<Data::Team::TeamFighterData> fighters;
    Data::List<Data::Team::EditCardData> cards;
    // One fighter and one card per id. For id 2 that is a card with uid 12 that belongs to fighter
    // 2, which matches the second slot of both teams.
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
    // The 2 passed along with the teams agrees with the team number OnGetTeamNum answers by
    // default.
    return Response<Data::Shared<Data::Team::TeamEditInfoData>>::Success(
        std::make_shared<const Data::Team::TeamEditInfoData>(
            nullptr, std::make_shared<const Data::Team::FightEditData>(std::move(teams), 2), nullptr,
            std::move(fighters), std::move(cards), 100));
}

// Varies just the intruder's hit points, which lets a test tell a fresh reply from an earlier one.
Response<std::shared_ptr<const Data::Event::TrespassingFightData>> Intruder(std::int32_t hp) {
    Data::List<Data::Fight::EnemyFighterDetailData> rivals{
        std::make_shared<const Data::Fight::EnemyFighterDetailData>("E", 1, 100, 10, 10, "", "icon",
                                                                    "rival")};
    // The 44 is the value the start request has to send along with the event id. The time is set
    // one hour after the current clock, so it lies ahead whenever the tests run.
    return Response<std::shared_ptr<const Data::Event::TrespassingFightData>>::Success(
        std::make_shared<const Data::Event::TrespassingFightData>(
            44, 5, 3, hp, 1000, 5, Data::Card::CardData::Attribute::Strike,
            Domain::System::Datetime::Now() + Platform::TimeSpan(1, 0, 0), std::move(rivals)));
}

// One daily training with id 601. The flag marks it as suspended, which is what sends the player
// back into that run on leaving.
Response<Data::Shared<Data::Training::ListInfoData>> TrainingList(bool suspended) {
    Data::List<Data::Training::TrainingData> daily{std::make_shared<const Data::Training::TrainingData>(
        601, Data::Training::TrainingData::Difficulty::Easy,
        Data::Training::TrainingData::ClearState::NoLabel, "A", 10, false, suspended, 1)};
    return Response<Data::Shared<Data::Training::ListInfoData>>::Success(
        std::make_shared<const Data::Training::ListInfoData>(
            std::move(daily), Data::List<Data::Training::TrainingData>{},
            std::vector<Data::Training::ListInfoData::Campaign>{},
            Data::List<Data::Training::EventBannerData>{}, "team", Platform::DateTime::MinValue()));
}

// The real intruder entry over fake facades; every screen it leaves for is an empty scene.
class EntryWorld {
public:
    EntryWorld()
        : world("IntruderEntryBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              // The scenes that leaving can end in: the two training screens, the event top and
              // the battle. A new destination in a test has to be added here.
              for (const char* code : {"TRA001", "TRA002", "EVE001", "BAT002"})
                  shell.AddScene(code);
          }) {
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        // Five points are just enough to start the fight; with four the start is refused.
        facades.User().OnGetFP.AnswerAlways(PointAnswer::Success(Points(5, 10)));
        facades.Fight().OnGetTeamNum.AnswerAlways(Response<std::int32_t>::Success(2));
        facades.Team().OnGetTeamEditInfo.AnswerAlways(Teams());
        facades.Event().OnGetTrespassingFightData.AnswerAlways(Intruder(600));
        facades.Training().OnGetTrainingListInfoData.AnswerAlways(TrainingList(false));
        facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        App().TrespassingEventCache().SaveEventID(EVENT);
    }

    Project::AppData& App() { return *world.Root().App(); }
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    bool In(const std::string& code) const { return world.Root().CurrentSceneName() == code; }
    // Gives false instead of throwing when the condition is not reached, so callers can also use
    // it where staying on the screen is the expected outcome.
    bool Until(const std::function<bool()>& predicate, int frames) {
        try {
            world.Host().RunUntil(predicate, frames);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Suits just the tests in which the scene stays open after loading. When it is expected to
    // leave at once, a test calls ChangeScene itself.
    bool Enter() {
        entry = world.Root().ChangeScene("EVE002");
        Until([&] { return In("EVE002") && Screen() != nullptr; }, 120);
        world.Host().Step(60);
        return Screen() != nullptr;
    }
    // A button of the intruder panel, and the frames it takes.
    void Press(ButtonType type) {
        // Steps three frames and does not wait for the outcome, so a second press can land while
        // the first still waits for a reply. Callers follow up with Left or with more frames.
        Platform::Task<void> press =
            Screen()->OnClickButtonFightOrganization(static_cast<std::int32_t>(type));
        world.Host().Step(3);
    }
    // Returns the current scene name whether or not the scene was left. "EVE002" therefore means
    // it stayed, and one comparison serves both outcomes.
    std::string Left(int frames = 120) {
        Until([&] { return !In("EVE002"); }, frames);
        return world.Root().CurrentSceneName();
    }

    // Declared ahead of the facades reference, which is taken from it, and so destroyed after the
    // links and the entry task.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

TEST(IntruderEntrySceneTest, BackHoldAndCancelReturnWhereTheCacheSaysOrToTheSuspendedRun) {
    struct Case {
        const char* name;
        SceneType cached;
        bool suspended;
        const char* expected;
    };
    // The cached return scene normally decides, but a suspended run wins over the event top: the
    // same Event entry leads to EVE001 without a run and to TRA002 with one. Without a return
    // scene the training list is the fallback.
    const std::vector<Case> cases{
        {"from the list", SceneType::TrainingTop, false, "TRA001"},
        {"from the run", SceneType::TrainingMain, true, "TRA002"},
        {"from the event top, no run", SceneType::Event, false, "EVE001"},
        {"from the event top, a run suspended", SceneType::Event, true, "TRA002"},
        {"no return scene", SceneType::None, false, "TRA001"},
    };
    for (const Case& c : cases) {
        for (const ButtonType leave : {ButtonType::Hold, ButtonType::Cancel}) {
            SCOPED_TRACE(std::string(c.name) + (leave == ButtonType::Hold ? " hold" : " cancel"));
            EntryWorld w;
            // Replaces the default list before Enter, so the scene sees the right suspended flag
            // from its first request on.
            w.facades.Training().OnGetTrainingListInfoData.AnswerAlways(TrainingList(c.suspended));
            // The cache is filled through its own save methods, as a screen leading here would do
            // it. For None nothing is saved and the cache stays as it was created.
            switch (c.cached) {
                case SceneType::TrainingTop:
                    w.App().TrespassingFightCache().SaveTrainingList();
                    break;
                case SceneType::TrainingMain:
                    w.App().TrespassingFightCache().SaveTraining();
                    break;
                case SceneType::Event:
                    w.App().TrespassingFightCache().SaveEventTop();
                    break;
                default:
                    break;
            }
            ASSERT_TRUE(w.Enter());
            w.Press(leave);
            EXPECT_EQ(w.Left(), c.expected);
            // Leaving has to clear the return scene, or a later visit could be sent back by an old
            // entry.
            EXPECT_EQ(w.App().TrespassingFightCache().ReturnScene(), SceneType::None);
            EXPECT_EQ(w.App().TrainingCache().IsResume(), c.suspended);
            // The training id is checked just for a suspended run, since without one there is
            // nothing to resume.
            if (c.suspended) {
                EXPECT_EQ(w.App().TrainingCache().TrainingID(), 601);
            }
            const auto& sent = leave == ButtonType::Hold ? w.facades.Event().OnHoldTrespassingFight
                                                         : w.facades.Event().OnCancelTrespassingFight;
            // Exactly one request for the pressed button, carrying the event id from the cache.
            // The size is asserted first because the next line reads the first call.
            ASSERT_EQ(sent.Calls().size(), 1u);
            EXPECT_EQ(std::get<0>(sent.Calls()[0]), EVENT);
        }
    }
}

TEST(IntruderEntrySceneTest, AFailedHoldStaysOnTheScreen) {
    EntryWorld w;
    w.facades.Event().OnHoldTrespassingFight.AnswerAlways(Infrastructure::Response::ResponseSimple::Failure(
        Infrastructure::Response::ResponseBase::HandlingType::Retry, 10000001, "network"));
    ASSERT_TRUE(w.Enter());
    w.Press(ButtonType::Hold);
    // Gives an unwanted scene change time to happen; a check right after the press could pass too
    // early.
    w.world.Host().Step(60);
    EXPECT_TRUE(w.In("EVE002"));
}

TEST(IntruderEntrySceneTest, EnoughFpStartsTheIntruderFightOnceAndStoresItAsAnIntruderFight) {
    struct Case {
        std::int32_t fp;
        bool starts;
    };
    // The two sides of the limit: five points start the fight, four do not.
    for (const Case& c : std::vector<Case>{{5, true}, {4, false}}) {
        SCOPED_TRACE(c.fp);
        EntryWorld w;
        // Kept in a variable because the test later checks that the cache holds this very object.
        auto fight = std::make_shared<const Data::Fight::EventFightData>(
            Data::Fight::FightData::PlayerFighterMap{}, Data::Fight::FightData::EnemyFighterMap{}, nullptr,
            false);
        w.facades.Event().OnStartTrespassingFight.AnswerAlways(
            Response<std::shared_ptr<const Data::Fight::EventFightData>>::Success(fight));
        ASSERT_TRUE(w.Enter());
        // Taken after Enter, so it holds back the request made by the press and not those of the
        // loading scene. Both presses land while that reply is pending, and Release then answers
        // it. If the second press were not ignored, the call counts below would be higher.
        auto held = w.facades.User().OnGetFP.Hold();
        w.Press(ButtonType::FightStart);
        w.Press(ButtonType::FightStart);
        held.Release(PointAnswer::Success(Points(c.fp, 10)));
        w.world.Host().Step(30);
        // When the fight does not start, the wait is expected to run out, so it is kept to 10
        // frames.
        EXPECT_EQ(w.Left(c.starts ? 120 : 10), c.starts ? "BAT002" : "EVE002");
        ASSERT_EQ(w.facades.Event().OnStartTrespassingFight.Calls().size(), c.starts ? 1u : 0u);
        // Too few points lead to a request for the recovery items instead, and also just once
        // despite the two presses.
        EXPECT_EQ(w.facades.Item().OnGetFpRecoveryItemInfo.Calls().size(), c.starts ? 0u : 1u);
        if (c.starts) {
            const auto& call = w.facades.Event().OnStartTrespassingFight.Calls()[0];
            EXPECT_EQ(std::get<0>(call), EVENT);
            EXPECT_EQ(std::get<1>(call), 44);
            EXPECT_TRUE(w.App().FightCache().IsTrespassingFight());
            // Comparing shared pointers compares addresses, so this checks identity and not equal
            // content.
            EXPECT_EQ(w.App().FightCache().FightData(), fight);
        }
    }
}

TEST(IntruderEntrySceneTest, TheTeamChoiceFallsBackToTheDefaultTeamAndFetchesTheIntruderAfresh) {
    EntryWorld w;
    ASSERT_TRUE(w.Enter());
    // Set after Enter, which loaded the intruder with 600. Reading 250 later proves that the team
    // change asked again and did not reuse the first reply.
    w.facades.Event().OnGetTrespassingFightData.AnswerAlways(Intruder(250));
    // Loading the scene may already have asked for the team number, so the test counts from here.
    const std::size_t teamAsks = w.facades.Fight().OnGetTeamNum.Calls().size();
    // NO_TEAM makes the scene ask for the default team, which adds one call to the count.
    Platform::Task<bool> chosen = EntryWorld::Screen()->ChangeFightOrganization(SceneManager::NO_TEAM);
    w.world.Host().Step(30);
    ASSERT_TRUE(chosen.IsCompleted());
    EXPECT_TRUE(chosen.Result());
    EXPECT_EQ(w.facades.Fight().OnGetTeamNum.Calls().size(), teamAsks + 1);
    EXPECT_EQ(EntryWorld::Screen()->TrespassingFight()->Hp(), 250);
    // An explicit team needs no lookup, so the count has to stay where the first change left it.
    Platform::Task<bool> named = EntryWorld::Screen()->ChangeFightOrganization(1);
    w.world.Host().Step(30);
    EXPECT_EQ(w.facades.Fight().OnGetTeamNum.Calls().size(), teamAsks + 1);
}

TEST(IntruderEntrySceneTest, WithoutAnEventItSendsNothingAndReturnsWhereTheCacheSays) {
    EntryWorld w;
    // Overwrites the id stored by the constructor; 0 means there is no event to enter for.
    w.App().TrespassingEventCache().SaveEventID(0);
    w.App().TrespassingFightCache().SaveEventTop();
    // Enter is not used because it waits for the scene to be ready, while here it is expected to
    // move on to the event top by itself.
    w.entry = w.world.Root().ChangeScene("EVE002");
    EXPECT_TRUE(w.Until([&] { return w.In("EVE001"); }, 300));
    // The recorded calls reach back to the start of this world, so empty lists show that neither
    // the boot nor the scene asked for anything here.
    EXPECT_TRUE(w.facades.Event().OnGetTrespassingFightData.Calls().empty());
    EXPECT_TRUE(w.facades.Team().OnGetTeamEditInfo.Calls().empty());
    EXPECT_TRUE(w.facades.User().OnGetPlayerStatus.Calls().empty());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Event::EVE002
