#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/AttackResult.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/FightPlaybackRoad.h"
#include "tests/e2e/Read.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat002/SceneManager.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/effect/SkillCutIn.h"
#include "ui/scene/battle/bat002/effect/StartPerform.h"
#include "ui/scene/battle/bat002/ui/CutInLayers.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using FightScreen = UI::Scene::Battle::BAT002::SceneManager;

UI::Project::SceneRoot& Root() {
    return *UI::Project::SceneRoot::I();
}

template <class T>
const T& Await(ClientWorld& world, const Platform::Task<T>& task) {
    EXPECT_TRUE(world.Until([&] { return task.IsCompleted(); }, 3000));
    return task.Result();
}

// Today's first open fight, or the fight wanted when it is open today, started on the server as the
// fight list starts it and left in the fight cache; the screen is then reached by its code.
std::int32_t StartTodaysFight(ClientWorld& world, std::int32_t wanted = 0) {
    auto& api = Root().Api()->FightApi();
    const auto listing = api.GetFightListInfoData();
    const auto& list = Await(world, listing);
    EXPECT_TRUE(list.IsSuccess());
    if (!list.IsSuccess() || !list.Data())
        return 0;
    const std::int32_t fightId = wanted == 0 ? FightPlaybackRoad::FirstOpenFight(*list.Data())
                                             : FightPlaybackRoad::OpenFight(*list.Data(), wanted);
    EXPECT_NE(fightId, 0) << "no fight open today";
    const auto starting = api.Start(fightId, 1);
    const auto& started = Await(world, starting);
    EXPECT_TRUE(started.IsSuccess());
    if (!started.IsSuccess())
        return 0;
    Root().App()->FightCache().SaveFightData(false, started.Data());
    return fightId;
}

const FightScreen* ReportedScreen() {
    const auto* screen = GameObject::FindObjectOfType<FightScreen>();
    return screen != nullptr && screen->Outcome().has_value() ? screen : nullptr;
}

// Until done holds. A request that failed on the way (the loopback server closes a connection the
// client still holds now and then) is met as a player meets it: the error's button, then the
// offered retry (the stalled screen's, or the report's).
bool UntilAnsweringRetries(ClientWorld& world, const std::function<bool()>& done, std::string& answered) {
    using UI::Scene::Common::Dialog::SingleButtonDialog;
    for (int attempt = 0; attempt < 4; ++attempt) {
        world.Until([&] { return done() || GameObject::FindObjectOfType<SingleButtonDialog>() != nullptr; },
                    60000);
        if (done())
            return true;
        const std::optional<std::string> notice = world.AnswerNotice(300);
        answered += notice.value_or("(no notice)") + " ";
        if (!notice || !world.AnswerConfirmation(true, 600)) {
            answered += "(no retry offered)";
            return false;
        }
    }
    return false;
}

// The verdict as the report carries it: "isClear" in the finish request's body.
std::string LastFinishBody(ClientWorld& world) {
    const auto finishes = world.Server().Log().Entries("/battle/finish");
    return finishes.empty() ? std::string() : finishes.back().body;
}

TEST(FightPlaybackWalkTest, AStartedFightReplaysToItsEndAndTheServerHearsTheSimulationsVerdict) {
    ClientWorld world;
    FightPlaybackRoad::OnAMonday(world.Server());
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    if (HasFatalFailure())
        return;
    // A new player's team wins Monday's fight and Friday's easy one, and loses Friday's hard one,
    // whatever the seed of the game logic's random numbers (forty seeds tried of each); each is replayed
    // and reported under a seed of its own.
    struct Verdict {
        std::int32_t weekday;
        std::int32_t fightId;
        std::int32_t seed;
        bool won;
        // Monday's fight lasts until a special gauge fills; Friday's easy one is over before.
        bool reachesSpecial;
    };
    for (const Verdict& c : {Verdict{1, 1001, 1, true, true}, Verdict{5, 1003, 7, false, false},
                             Verdict{5, 1009, 3, true, false}}) {
        SCOPED_TRACE("fight " + std::to_string(c.fightId));
        FightPlaybackRoad::OnToWeekday(world.Server(), c.weekday);
        Domain::Algorithm::Ramdom::SeededRandom random(c.seed);
        Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
        ASSERT_EQ(StartTodaysFight(world, c.fightId), c.fightId);
        Platform::Task<bool> entering = Root().ChangeScene("BAT002");
        std::string answered;
        // A fighter whose special gauge fills uses its special skill, and the cut-in shows it.
        bool cutIn = false;
        ASSERT_TRUE(UntilAnsweringRetries(
            world,
            [&cutIn] {
                const auto* shown = GameObject::FindObjectOfType<FightScreen>();
                const auto* effects = shown != nullptr ? shown->GetSceneParts().effectManager : nullptr;
                const auto* layer = effects != nullptr ? effects->GetParts().sspCutInLayer : nullptr;
                cutIn = cutIn || (layer != nullptr && layer->GetGameObject().ActiveInHierarchy());
                return ReportedScreen() != nullptr;
            },
            answered))
            << "stopped at " << world.Scene() << ": " << answered << world.Logged();
        const auto& screen = *GameObject::FindObjectOfType<FightScreen>();
        const auto& results = screen.GetSceneParts().battleManager->AttackResultDataList();
        ASSERT_FALSE(results.empty());
        const bool special =
            std::any_of(results.begin(), results.end(), [](const Domain::Fight::AttackResult& result) {
                return result.SkillNumber() == Domain::Fight::SkillNumber::SpecialSkill1;
            });
        EXPECT_EQ(cutIn, special) << "a special skill and its cut-in go together";
        if (c.reachesSpecial) {
            EXPECT_TRUE(special) << "no fighter reached its special skill";
        }
        const bool won = results.back().IsLastAttack() &&
                         Domain::Fight::Position::IsPlayer(results.back().Attacker().Position());
        EXPECT_EQ(won, c.won) << "the simulation no longer gives this fight that verdict";
        EXPECT_EQ(screen.Outcome()->isWin, won);
        ASSERT_TRUE(UntilAnsweringRetries(
            world, [&world] { return world.Scene() == "BAT003"; }, answered))
            << "stopped at " << world.Scene() << ": " << answered << world.Logged();
        const std::string body = LastFinishBody(world);
        EXPECT_NE(body.find(won ? "\"is_clear\":1" : "\"is_clear\":0"), std::string::npos) << body;
        Root().App()->FightCache().Clear();
        Platform::Task<bool> home = Root().ChangeScene("MYP001");
        ASSERT_TRUE(world.UntilScene("MYP001"));
    }
    EXPECT_EQ(world.Server().Log().Count("/battle/finish"), 3u);
}

// Each fight of the sample week, one on every day: its figures, effects, sounds and pictures all come from
// the built sample packages, so the screen opens and the fight plays to its result. A day a test, each
// with a player of its own: played one after the other, seven fights outlasted a loaded machine's
// time-out for one test.
struct SampleDay {
    std::int32_t weekday;
    std::int32_t fightId;
};

class FightOfTheDayWalkTest : public ::testing::TestWithParam<SampleDay> {};

TEST_P(FightOfTheDayWalkTest, PreloadsFromThePackagesAndPlaysToItsResult) {
    const SampleDay day = GetParam();
    ClientWorld world;
    FightPlaybackRoad::OnAMonday(world.Server());
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    FightPlaybackRoad::OnToWeekday(world.Server(), day.weekday);
    ASSERT_EQ(StartTodaysFight(world, day.fightId), day.fightId);
    Platform::Task<bool> entering = Root().ChangeScene("BAT002");
    std::string answered;
    ASSERT_TRUE(UntilAnsweringRetries(
        world,
        [] {
            const auto* screen = GameObject::FindObjectOfType<FightScreen>();
            return screen != nullptr && screen->StartStep().IsValid();
        },
        answered))
        << "stopped at " << world.Scene() << ": " << answered << world.Logged();
    ASSERT_TRUE(UntilAnsweringRetries(
        world, [&world] { return world.Scene() == "BAT003"; }, answered))
        << "stopped at " << world.Scene() << ": " << answered << world.Logged();
    Root().App()->FightCache().Clear();
    Platform::Task<bool> home = Root().ChangeScene("MYP001");
    ASSERT_TRUE(world.UntilScene("MYP001"));
}

INSTANTIATE_TEST_SUITE_P(SampleWeek, FightOfTheDayWalkTest,
                         ::testing::Values(SampleDay{1, 1001}, SampleDay{2, 1005}, SampleDay{3, 1002},
                                           SampleDay{3, 1008}, SampleDay{4, 1006}, SampleDay{5, 1003},
                                           SampleDay{5, 1009}, SampleDay{6, 1007}, SampleDay{7, 1004},
                                           SampleDay{7, 1010}),
                         [](const ::testing::TestParamInfo<SampleDay>& info) {
                             return "Weekday" + std::to_string(info.param.weekday) + "Fight" +
                                    std::to_string(info.param.fightId);
                         });

TEST(FightPlaybackWalkTest, ASkipDuringTheVersusLeavesOutTheCutInsAndTheFightStillReportsItsVerdict) {
    ClientWorld world;
    FightPlaybackRoad::OnAMonday(world.Server());
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    Domain::Algorithm::Ramdom::SeededRandom random(1);
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    ASSERT_NE(StartTodaysFight(world), 0);
    const auto fightData = Root().App()->FightCache().FightData();
    ASSERT_NE(fightData, nullptr);
    Platform::Task<bool> entering = Root().ChangeScene("BAT002");
    const auto effects = [] {
        const auto* screen = GameObject::FindObjectOfType<FightScreen>();
        return screen != nullptr ? screen->GetSceneParts().effectManager : nullptr;
    };
    const auto perform = [&] { return effects() != nullptr ? effects()->GetParts().startPerform : nullptr; };
    std::string answered;
    ASSERT_TRUE(UntilAnsweringRetries(
        world, [&] { return perform() != nullptr && perform()->GetGameObject().ActiveSelf(); }, answered))
        << "stopped at " << world.Scene() << ": " << answered << world.Logged();
    EXPECT_EQ(Read(perform()->GetParts().playerName),
              fightData->FightResources()->PerformSerif().PlayerName());
    EXPECT_EQ(Read(perform()->GetParts().enemyName), fightData->FightResources()->PerformSerif().EnemyName());

    const auto* screen = GameObject::FindObjectOfType<FightScreen>();
    world.Host().Tap(*screen->GetSceneParts().uiManager->GetParts().skipButton);
    bool cutInShown = false;
    ASSERT_TRUE(world.Until(
        [&] {
            const auto* cutIn = effects() != nullptr ? effects()->GetParts().skillCutIn : nullptr;
            cutInShown = cutInShown || (cutIn != nullptr && cutIn->GetGameObject().ActiveSelf());
            return screen->GetSceneParts().uiManager->GetParts().pauseButton->ActiveSelf();
        },
        600));
    EXPECT_FALSE(cutInShown) << "a skip leaves every cut-in out";
    EXPECT_EQ(perform(), nullptr);

    ASSERT_TRUE(UntilAnsweringRetries(
        world, [&world] { return world.Scene() == "BAT003"; }, answered))
        << "stopped at " << world.Scene() << ": " << answered << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/battle/finish"), 1u);
}

}  // namespace
}  // namespace VRDA::EndToEnd
