/*
 * Builds a fight result in memory, stores it in the app's fight caches and runs the result screen
 * on it in a simulated shell. A FightResultShape names the few things a case cares about, and
 * FightRewardOf expands it into full reward data. FightResultWorld boots the shell with canned
 * pictures and sounds, and its Enter methods fill the caches before they ask for the scene change.
 * They only start that change, so a test then steps frames with UntilOpened or UntilIn before it
 * looks at the panel or the current scene.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/event/TrespassingFightReward.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/FightResources.h"
#include "infrastructure/data/fight/FightReward.h"
#include "infrastructure/response/Response.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/battle/bat003/SceneManager.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"

namespace VRDA::UI::Scene::Battle::BAT003::Testing {

template <class T>
using ResultAnswer = Infrastructure::Response::Response<std::shared_ptr<T>>;
using Infrastructure::Data::Fight::FightReward;
using Infrastructure::Data::Training::ResultFighterData;
using Infrastructure::Data::Training::ResultPlayerData;
using Infrastructure::Data::Training::ResultRewardData;
using ResultScene = SceneManager;

// A fighter of the result; rankUp lifts the rank from 3 to afterRank.
inline std::shared_ptr<const ResultFighterData> ResultFighterOf(std::int32_t id, bool rankUp,
                                                                std::int32_t afterRank = 4) {
    // The starting status is the same in both cases; only the one after the fight differs.
    // afterRank is read only when rankUp is true, so FightRewardOf can pass 0 for a fighter that
    // stays at rank 3.
    auto before = std::make_shared<const ResultFighterData::Status>(3, 50, 0, 100, 100, 10, 10);
    auto after =
        rankUp ? std::make_shared<const ResultFighterData::Status>(afterRank, 100, 100, 200, 120, 12, 11)
               : std::make_shared<const ResultFighterData::Status>(3, 20, 0, 100, 100, 10, 10);
    return std::make_shared<const ResultFighterData>(id, 1, 80, 0, 3, 1, before, after, 50,
                                                     "chara_" + std::to_string(id),
                                                     "rank_up_" + std::to_string(id), "voice_rank_up");
}

struct FightResultShape {
    bool win = true;
    bool playerRankUp = false;
    // Fighters in list order, and which of them rank up.
    std::vector<std::int32_t> fighters{101, 102, 103};
    // Holds fighter ids, not indexes, and the position sets the rank reached: {103, 101} takes 103
    // to rank 4 and 101 to rank 5. An id that is not in fighters has no effect.
    std::vector<std::int32_t> rankingUp{};
    std::vector<std::string> stories{};
    // Number of item rewards to make: 2 gives item_0 and item_1, while zero or less gives an empty
    // list.
    std::int32_t rewards = 0;
};

inline FightReward FightRewardOf(const FightResultShape& shape) {
    auto player = std::make_shared<const ResultPlayerData>(
        60, 0, std::make_shared<const ResultPlayerData::Status>(5, 40, 100, 200, 50),
        std::make_shared<const ResultPlayerData::Status>(shape.playerRankUp ? 6 : 5, 180, 100, 400, 55), 200);
    Infrastructure::Data::List<ResultFighterData> fighters;
    for (const std::int32_t id : shape.fighters) {
        // Zero means no rank up. A match gives 4 or more, so afterRank > 0 can serve as the flag
        // below. The search runs on after a match, so an id listed twice takes the rank of its
        // last position.
        std::int32_t afterRank = 0;
        for (std::size_t k = 0; k < shape.rankingUp.size(); ++k) {
            if (shape.rankingUp[k] == id)
                afterRank = 4 + static_cast<std::int32_t>(k);
        }
        fighters.push_back(ResultFighterOf(id, afterRank > 0, afterRank));
    }
    Infrastructure::Data::List<ResultRewardData> rewards;
    for (std::int32_t k = 0; k < shape.rewards; ++k)
        rewards.push_back(std::make_shared<const ResultRewardData>(ResultRewardData::Category::Item, 2, 0,
                                                                   "item_" + std::to_string(k)));
    return FightReward(shape.win, player, std::move(fighters), std::move(rewards), shape.stories, false,
                       shape.win ? "やったね！" : "次こそは……", "voice_result");
}

// Both fighter maps are empty, so the background name is the one thing a case can vary here.
inline std::shared_ptr<const Infrastructure::Data::Fight::FightData> FightDataWithBackground(std::string bg) {
    using namespace Infrastructure::Data;
    auto seMap = std::make_shared<Fight::FightResources::SeMap>();
    auto resources = std::make_shared<const Fight::FightResources>(
        Fight::FightResources::FighterResourceMap{}, seMap, Card::CardData::Attribute::Strike, std::move(bg),
        "bgm_bat_animation", Fight::PerformSerif("", "", "", "", "", "", ""));
    return std::make_shared<const Fight::FightData>(Fight::FightData::PlayerFighterMap{},
                                                    Fight::FightData::EnemyFighterMap{}, resources);
}

// The result screen from the real layouts over fake facades; the scenes it leads to are empty ones.
// Every picture answers; every sound answers a clip of clipSeconds.
class FightResultWorld {
public:
    // The listed scenes are added while world is being constructed, before the first frame is
    // stepped, so that a later scene change has somewhere to land. A test that leaves for a
    // further scene needs its code in this list.
    explicit FightResultWorld(double clipSeconds = 0.2)
        : world("FightResultBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              for (const char* code : {"BAT001", "EVE002", "TRA001", "TRA002", "EVE001"})
                  shell.AddScene(code);
          }) {
        world.Host().Step(3);
        auto& asset = world.Facades().Asset();
        asset.OnGetSprite.AnswerAlways(ResultAnswer<Platform::Assets::Sprite>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4))));
        // clipSeconds goes to both the tone and the clip, which keeps the samples and the stated
        // length in step. A longer value lets a test look at the screen while a voice is still
        // playing.
        asset.OnGetAudioClip.AnswerAlways(
            ResultAnswer<Platform::Assets::AudioClip>::Success(std::make_shared<Platform::Assets::AudioClip>(
                "clip", ::VRDA::UI::Project::Testing::Tone(clipSeconds), clipSeconds)));
    }

    ::VRDA::UI::Project::AppData& App() { return *world.Root().App(); }
    Tests::Support::UI::FakeAssetApi& Asset() { return world.Facades().Asset(); }

    // The caches as the playback leaves them, then the screen.
    void EnterOrdinary(const FightResultShape& shape) {
        // Both caches are filled before the scene change is requested, so the data is there
        // whenever the screen starts to read it.
        App().FightCache().SaveFightData(false, FightDataWithBackground("bg_fight"));
        App().FightCache().SaveFightRewardData(FightRewardOf(shape));
        entry = world.Root().ChangeScene("BAT003");
    }
    // Wraps the same reward that EnterOrdinary uses in a trespassing one with event points.
    // returnScene picks which origin is saved in the trespassing cache; a value other than the
    // three handled below saves none and leaves that cache as it was.
    void EnterTrespassing(
        const FightResultShape& shape, Defines::SceneConstant::Type returnScene,
        Infrastructure::Data::List<Infrastructure::Data::Event::EventRewardData::PointRewardData>
            pointRewards = {},
        std::int32_t eventPoint = 1234, std::int32_t total = 56789) {
        App().FightCache().SaveFightData(true, FightDataWithBackground("bg_event"));
        App().FightCache().SaveTrespassingFightReward(
            std::make_shared<const Infrastructure::Data::Event::TrespassingFightReward>(
                FightRewardOf(shape), eventPoint, total, std::move(pointRewards)));
        using Type = Defines::SceneConstant::Type;
        if (returnScene == Type::TrainingMain)
            App().TrespassingFightCache().SaveTraining();
        else if (returnScene == Type::TrainingTop)
            App().TrespassingFightCache().SaveTrainingList();
        else if (returnScene == Type::Event)
            App().TrespassingFightCache().SaveEventTop();
        entry = world.Root().ChangeScene("BAT003");
    }

    static ResultScene* Screen() { return Platform::Engine::GameObject::FindObjectOfType<ResultScene>(true); }
    // Null while no screen is found, which lets UntilOpened poll from the first frame of the scene
    // change. A test that uses the pointer directly should wait for UntilOpened first.
    static ResultScene::ResultPanel* Panel() {
        return Screen() ? Screen()->GetSceneParts().resultPanel : nullptr;
    }
    // Until the screen's result panel is up.
    bool UntilOpened(int frames = 300) {
        return Until([] { return Panel() != nullptr && Panel()->GetGameObject().ActiveInHierarchy(); },
                     frames);
    }
    // The name alone is not enough: a scene counts as reached only once the change to it is no
    // longer in progress.
    bool In(const std::string& scene) const {
        return world.Root().CurrentSceneName() == scene && !world.Root().IsChangeScene();
    }
    bool UntilIn(const std::string& scene, int frames = 600) {
        return Until([&] { return In(scene); }, frames);
    }
    // Whether done came within frames.
    bool Until(const std::function<bool()>& done, int frames) {
        // Turns a std::exception from RunUntil into false, so a test can assert on the answer.
        // False therefore does not tell running out of frames from another exception thrown while
        // stepping.
        try {
            world.Host().RunUntil(done, frames);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    VRDA::Testing::Shell::ShellWorld world;
    // The scene change last started by an Enter method, kept so that a test can follow it. Being
    // declared after world, it is destroyed before it.
    Platform::Task<bool> entry;
};

}  // namespace VRDA::UI::Scene::Battle::BAT003::Testing
