/*
 * Supplies the data builders and the world shared by the tests of the training run and its result.
 * Start, Team, Fighter, Turn and Finish build the answers the fake training facade gives, while
 * TrainingRunWorld boots the shell, sets default answers for assets and settings, and enters the
 * run as new or resumed. Answers must be queued before the host steps to the point where the
 * screen asks for them. Screen and Panel search the global object tree and can return null until
 * the scene is loaded.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/training/TrainingProgressData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "infrastructure/response/Response.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/scene/training/tra002/SceneManager.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/project/AppData.h"

namespace VRDA::Testing::Training {

using Infrastructure::Data::Training::FighterResourceData;
using Infrastructure::Data::Training::TrainingAttackData;
using Infrastructure::Data::Training::TrainingProgressData;
using Infrastructure::Data::Training::TrainingStartData;
using AttackType = TrainingAttackData::AttackType;
// Shortens the response type in which the fake facades take their answers.
template <class T>
using Answer = Infrastructure::Response::Response<T>;

// Every figure and effect of the run, built in code: the fighters' motions with their "voice" and
// "attack" events, the effects' hits (and one that never raises "damage_poze").
inline constexpr const char* FIGURE_SKELETON =
    R"({"parts": [{"name": "body", "image": "body", "width": 80, "height": 160}],
 "animations": [
  {"name": "1_wait", "duration": 1.0},
  {"name": "2_attack1", "duration": 0.4, "events": [{"time": 0.1, "name": "voice"}, {"time": 0.2, "name": "attack"}]},
  {"name": "3_attack2", "duration": 0.4, "events": [{"time": 0.1, "name": "voice"}, {"time": 0.2, "name": "attack"}]},
  {"name": "4_sp", "duration": 0.3},
  {"name": "effect2", "duration": 0.3},
  {"name": "attack_1", "duration": 0.5, "events": [{"time": 0.1, "name": "se", "int": 1}, {"time": 0.2, "name": "hit"},
     {"time": 0.3, "name": "damage_poze"}, {"time": 0.32, "name": "damage_move"}]},
  {"name": "attack_2", "duration": 0.5, "events": [{"time": 0.1, "name": "hit"}, {"time": 0.2, "name": "hit"},
     {"time": 0.3, "name": "damage_poze"}]},
  {"name": "attack_nopoze", "duration": 0.5, "events": [{"time": 0.1, "name": "hit"}]}
 ]})";

// The effect name is shared by all three attacks, whereas normal1 changes the first normal attack
// alone; the second and the strong one keep "attack_2". A test can so break a single animation or
// the effect as a whole. The id also forms the figure and face names, which keeps the fighters
// apart.
inline std::shared_ptr<const TrainingStartData::FighterData> Fighter(std::int32_t id, std::int32_t order,
                                                                     std::string normal1 = "attack_1",
                                                                     std::string effect = "fx_common") {
    auto resource = std::make_shared<const FighterResourceData>(
        "figure_" + std::to_string(id), "face_" + std::to_string(id),
        std::make_shared<const FighterResourceData::NormalAttackData>(effect, normal1, 1.0f, "voice_a1"),
        std::make_shared<const FighterResourceData::NormalAttackData>(effect, "attack_2", 1.0f, "voice_a2"),
        std::make_shared<const FighterResourceData::StrongAttackData>(effect, "attack_2", 2.0f, "いくぞ！",
                                                                      "voice_sp"));
    return std::make_shared<const TrainingStartData::FighterData>(id, order, std::move(resource));
}

// Here remain comes first and is required, because it decides how many turns the run needs; 10 is
// a fresh run and 0 one with nothing left to fight. The item total defaults to 0.
inline std::shared_ptr<const TrainingStartData> Start(
    std::int32_t remain, Infrastructure::Data::List<TrainingStartData::FighterData> fighters,
    std::int32_t dropItems = 0) {
    auto map = std::make_shared<TrainingStartData::SeMap>();
    // Key 1 is the number carried by the "se" event of "attack_1" in the skeleton above.
    map->Add(1, "se_11_punch");
    return std::make_shared<const TrainingStartData>(std::move(fighters), remain, dropItems, 0, map,
                                                     "training_bg_gym");
}

inline Infrastructure::Data::List<TrainingStartData::FighterData> Team() {
    // Out of order on purpose: the widgets follow Order.
    return {Fighter(103, 3), Fighter(101, 1), Fighter(102, 2)};
}

// The remaining count is the one after this turn, so the last turn of a run passes 0. The default
// item and card add up to two drops a turn, which takes a total of 1234 to 1236.
inline std::shared_ptr<const TrainingProgressData> Turn(std::int32_t remaining,
                                                        std::vector<TrainingAttackData> attacks,
                                                        std::int32_t items = 1, std::int32_t cards = 1) {
    Infrastructure::Data::List<TrainingAttackData> list;
    // The attacks arrive by value, so they can be moved into the shared constant objects the list
    // holds.
    for (auto& attack : attacks)
        list.push_back(std::make_shared<const TrainingAttackData>(std::move(attack)));
    return std::make_shared<const TrainingProgressData>(std::move(list), remaining, 3, items, cards);
}

// One finishing attack by fighter 101, or a sequence ending with the target down.
inline std::vector<TrainingAttackData> Finish(std::int32_t attacker = 101,
                                              AttackType type = AttackType::Normal1) {
    // The 0 is what brings the target down; a list whose last attack has 2 there leaves it
    // standing.
    return {TrainingAttackData(attacker, "", 0, type)};
}

// The run screen from the layouts over fake facades; the list, the result (unless asked for) and
// the intruder entry are empty scenes that count their loads.
class TrainingRunWorld {
public:
    // With realResult the result is the real screen rather than an empty scene.
    explicit TrainingRunWorld(bool realResult = false)
        : world("TrainingRunBoot", [realResult](Shell::ShellWorld& shell) {
              shell.AddScene("TRA001");
              if (!realResult)
                  shell.AddScene("TRA003");
              shell.AddScene("EVE002");
          }) {
        world.Host().Step(3);
        // These defaults answer each request alike, whatever name is asked for. Figures and
        // effects therefore share one skeleton, which has to contain the animations of both. A
        // test replaces a default by giving its own answer before entering the scene.
        auto& asset = world.Facades().Asset();
        asset.OnGetSprite.AnswerAlways(Answer<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4))));
        asset.OnGetAudioClip.AnswerAlways(Answer<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
            std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 0.5)));
        asset.OnGetPrefab.AnswerAlways(Answer<std::shared_ptr<Platform::Assets::TemplateReference>>::Success(
            std::make_shared<Platform::Assets::TemplateReference>("figure", "PackagedSkeletonGraphic",
                                                                  FIGURE_SKELETON)));
        // False means normal speed; tests of double speed answer true instead.
        Training().OnLoad.AnswerAlways(Answer<bool>::Success(false));
        Training().OnSave.AnswerAlways(Answer<bool>::Success(true));
    }
    // A test can end at scale 2 or, while paused, at 0. The static value would pass to the next
    // world, where a run would stand still.
    ~TrainingRunWorld() { Platform::Engine::Time::SetTimeScale(1); }

    Tests::Support::UI::FakeTrainingApi& Training() { return world.Facades().Training(); }
    UI::Project::AppData& App() { return *world.Root().App(); }
    // The argument true includes inactive objects, so a result that is not null does not mean the
    // screen is visible.
    static UI::Scene::Training::TRA002::SceneManager* Screen() {
        return Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Training::TRA002::SceneManager>(
            true);
    }
    static UI::Scene::Training::TRA002::UI::TrainingMainPanel* Panel() {
        return Platform::Engine::GameObject::FindObjectOfType<
            UI::Scene::Training::TRA002::UI::TrainingMainPanel>(true);
    }
    // Queues the turns of a run of n targets, each one finishing attack.
    void QueueTurns(std::int32_t from, std::int32_t n) {
        // Counts down from one below the start. From 3 with n = 3 the turns leave 2, 1 and 0; from
        // 1 with n = 1 the single turn leaves 0. With n = 0 nothing is queued.
        for (std::int32_t remaining = from - 1; remaining >= from - n; --remaining)
            Training().OnStartTurn.Answer(
                Answer<std::shared_ptr<const TrainingProgressData>>::Success(Turn(remaining, Finish())));
    }
    // The data goes into the cache before the scene change, as the screen takes a new run's start
    // data from there and not from the facade.
    void Enter(std::int32_t id, std::shared_ptr<const TrainingStartData> data) {
        App().TrainingCache().SaveTraining(id, std::move(data));
        entry = world.Root().ChangeScene("TRA002");
    }
    // Only the id is cached, so the screen requests the start data through OnResumeTraining, and
    // the caller has to queue that answer.
    void EnterResumed(std::int32_t id) {
        App().TrainingCache().SaveResume(id);
        entry = world.Root().ChangeScene("TRA002");
    }
    bool In(const std::string& scene) const { return world.Root().CurrentSceneName() == scene; }
    // The frames it took, 0 when the scene was not reached in time.
    int RunUntilIn(const std::string& scene, int frames) {
        try {
            // The name alone is not enough: the change must also be over, or the caller would look
            // at a scene still in transition.
            return world.Host().RunUntil([&] { return In(scene) && !world.Root().IsChangeScene(); }, frames);
        } catch (const std::exception&) {
            // Running out of frames becomes a plain 0, which lets the caller's expectation fail
            // and print the scene it was stuck in.
            return 0;
        }
    }

    Shell::ShellWorld world;
    // Holds the task of the latest scene change. Declared after world, it is destroyed before it.
    Platform::Task<bool> entry;
};

}  // namespace VRDA::Testing::Training
