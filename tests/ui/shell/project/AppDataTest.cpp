/*
 * Exercises AppData's loading and saving of settings, from the setting facade's answer through the
 * error policy to the sound volumes and the push topic. The facade, policy and topics are
 * recording fakes, while the API manager and sound manager are real. A test queues or holds a
 * facade answer, runs the returned task on a headless host and then compares what reached each
 * end. The remaining tests cover teardown with calls still in flight and the identity of the
 * caches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/repository/device/IPushTopics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/repository/DeviceFakes.h"
#include "tests/support/ui/FakeErrorPolicy.h"
#include "tests/support/ui/FakeFacades.h"
#include "tests/support/ui/ScopedApiLinks.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/cache/CardListCache.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/cache/TeamCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Project {
namespace {

using Infrastructure::Data::Setting::SettingData;
using Infrastructure::Repository::Device::PushTopics;
using SettingResponse = Infrastructure::Response::Response<std::shared_ptr<const SettingData>>;
using Values = std::tuple<int, int, int, bool>;
using Volumes = std::tuple<float, float, float>;

// Flattens the settings into a tuple so that one comparison covers all four values, in the order
// BGM, SE, voice, push.
Values Of(const SettingData& data) {
    return {data.BgmVolume(), data.SeVolume(), data.VoiceVolume(), data.IsEnabledPushNotifications()};
}

SettingResponse Stored(int bgm, int se, int voice, bool push) {
    return SettingResponse::Success(std::make_shared<const SettingData>(bgm, se, voice, push));
}

// The handling type does not itself cause a repeat: the same response ends the load in one test
// and is retried in another, depending on what the policy answers.
SettingResponse Failed() {
    return SettingResponse::Failure(SettingResponse::HandlingType::Retry, 1500001,
                                    "the save file cannot be read");
}

Volumes VolumesOf(const SoundManager& sound) {
    return {sound.BgmVolume(), sound.SeVolume(), sound.VoiceVolume()};
}

// Compares with float tolerance, since tenths such as 0.7 have no exact binary form.
void ExpectVolumes(const SoundManager& sound, Volumes expected) {
    EXPECT_FLOAT_EQ(sound.BgmVolume(), std::get<0>(expected));
    EXPECT_FLOAT_EQ(sound.SeVolume(), std::get<1>(expected));
    EXPECT_FLOAT_EQ(sound.VoiceVolume(), std::get<2>(expected));
}

// Outcomes of the responses the policy was shown, in order (true for a success).
std::vector<bool> Shown(const Tests::Support::UI::FakeErrorPolicy& policy) {
    std::vector<bool> shown;
    for (const auto& call : policy.OnProcError.Calls()) {
        shown.push_back(std::get<0>(call).IsSuccess());
    }
    return shown;
}

// Records the push topic changes for as long as it lives.
class ScopedPushTopics {
public:
    // The recorder is declared before m_previous, so it is already constructed when its address is
    // registered here. The destructor puts the previous target back while the recorder still
    // exists.
    ScopedPushTopics() : m_previous(PushTopics::SetForTesting(&topics)) {}
    ~ScopedPushTopics() { PushTopics::SetForTesting(m_previous); }
    // A copy would restore the previous target a second time, and the registered address would
    // still be that of the first object's recorder.
    ScopedPushTopics(const ScopedPushTopics&) = delete;
    ScopedPushTopics& operator=(const ScopedPushTopics&) = delete;

    Tests::Support::Repository::RecordingPushTopics topics;

private:
    Infrastructure::Repository::Device::IPushTopics* m_previous;
};

// The app data over the fake setting facade of a real API manager and a real sound manager.
class AppDataTest : public ::testing::Test {
protected:
    AppDataTest() {
        host.BootEmptyScene();
        sound = &SoundManager::Create();
        app = &Platform::Engine::GameObject::Create("AppData")->AddComponent<AppData>();
        // AppData is given functions instead of objects, so it reaches the facade through the API
        // manager at the time of the call.
        app->SetSettingApiSource([this]() -> Infrastructure::Api::ISettingApi& { return api.SettingApi(); });
        app->SetVolumeTarget([this](float bgm, float se, float voice) {
            sound->SetBgmVolume(bgm);
            sound->SetSeVolume(se);
            sound->SetVoiceVolume(voice);
        });
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on to its own
    // checks.
    void Run(Platform::Task<void> task) {
        host.RunUntilCompleted(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // Members are destroyed in reverse order, so the host and its objects go first, while the
    // links, API manager, facades and topic recorder they may use still exist.
    ScopedPushTopics push;
    const Tests::Support::Repository::RecordingPushTopics& topics = push.topics;
    Tests::Support::UI::FakeFacades facades;
    Api::GameApiManager api;
    std::shared_ptr<Tests::Support::UI::FakeErrorPolicy> policy =
        std::make_shared<Tests::Support::UI::FakeErrorPolicy>();
    Tests::Support::UI::ScopedApiLinks links{policy, nullptr};
    Platform::Engine::HeadlessHost host;
    SoundManager* sound = nullptr;
    AppData* app = nullptr;
};

TEST_F(AppDataTest, ALoadAppliesTheStoredLevelsAsTenthsAndFollowsThePushFlag) {
    // The values before any load: level 5 for each volume and push switched on.
    EXPECT_EQ(Of(*app->SettingData()), (Values{5, 5, 5, true}));
    const struct {
        Values stored;
        Volumes applied;
        const char* topicChange;
    } cases[] = {
        {{7, 3, 10, false}, {0.7f, 0.3f, 1.0f}, "-all"},
        {{0, 5, 1, true}, {0.0f, 0.5f, 0.1f}, "+all"},
    };
    // Both cases run on the same AppData, so the second also shows that a load replaces earlier
    // settings and turns the topic from "-all" to "+all".
    for (const auto& c : cases) {
        const auto [bgm, se, voice, push] = c.stored;
        facades.Setting().OnLoad.Answer(Stored(bgm, se, voice, push));
        Run(app->LoadSettingData());

        EXPECT_EQ(Of(*app->SettingData()), c.stored);
        ExpectVolumes(*sound, c.applied);
        // Fatal on purpose: calling back() on an empty list would be undefined.
        ASSERT_FALSE(topics.Changes().empty());
        EXPECT_EQ(topics.Changes().back(), c.topicChange);
    }
    EXPECT_EQ(topics.Changes().size(), 2u);
    EXPECT_EQ(Shown(*policy), (std::vector<bool>{true, true}));  // a success passes the policy too
}

TEST_F(AppDataTest, AFailedLoadIsShownOnceAndLeavesTheSettingsVolumesAndTopicAlone) {
    // Taken before the load instead of assuming a start level; the later comparison can be exact
    // because nothing should write to the volumes.
    const Volumes before = VolumesOf(*sound);
    facades.Setting().OnLoad.Answer(Failed());
    Run(app->LoadSettingData());

    EXPECT_EQ(facades.Setting().OnLoad.CallCount(), 1u);
    EXPECT_EQ(Shown(*policy), (std::vector<bool>{false}));
    EXPECT_EQ(std::get<0>(policy->OnProcError.LastCall()).ErrorCode(), 1500001);
    EXPECT_EQ(Of(*app->SettingData()), (Values{5, 5, 5, true}));
    EXPECT_EQ(VolumesOf(*sound), before);
    EXPECT_TRUE(topics.Changes().empty());
}

TEST_F(AppDataTest, TheLoadRepeatsWhileThePolicyAsksForIt) {
    facades.Setting().OnLoad.Answer(Failed());
    facades.Setting().OnLoad.Answer(Failed());
    facades.Setting().OnLoad.Answer(Stored(2, 4, 6, true));
    // Each true asks for one more attempt. Two failures consume both, and the third response, a
    // success, is also shown to the policy and ends the load, so three facade calls give false,
    // false, true.
    policy->OnProcError.Answer(true);
    policy->OnProcError.Answer(true);
    Run(app->LoadSettingData());

    EXPECT_EQ(facades.Setting().OnLoad.CallCount(), 3u);
    EXPECT_EQ(Shown(*policy), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Of(*app->SettingData()), (Values{2, 4, 6, true}));
    // One entry for three attempts: the failed ones did not touch the topic.
    EXPECT_EQ(topics.Changes(), (std::vector<std::string>{"+all"}));
}

TEST_F(AppDataTest, TheLoadWaitsForTheFacadeAndThePushTopic) {
    auto held = facades.Setting().OnLoad.Hold();
    auto task = app->LoadSettingData();
    host.Step(3);
    EXPECT_FALSE(task.IsCompleted());
    // The policy is consulted only once a response exists, so it has seen nothing while the
    // facade's answer is held.
    EXPECT_TRUE(policy->OnProcError.Calls().empty());

    held.Release(Stored(8, 8, 8, true));
    host.RunUntilCompleted(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(sound->BgmVolume(), 0.8f);
    EXPECT_EQ(Shown(*policy), (std::vector<bool>{true}));
}

TEST_F(AppDataTest, ASaveAppliesWhatWasStoredAndLeavesThePushTopicToTheFacade) {
    // The settings are taken from a successful response; unlike a load, a save makes no topic
    // change of its own.
    facades.Setting().OnSave.Answer(Stored(9, 0, 4, false));
    Run(app->SaveSettingData(9, 0, 4, false));

    EXPECT_EQ(facades.Setting().OnSave.LastCall(),
              (std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>{9, 0, 4, false}));
    EXPECT_EQ(Of(*app->SettingData()), (Values{9, 0, 4, false}));
    ExpectVolumes(*sound, {0.9f, 0.0f, 0.4f});
    EXPECT_TRUE(topics.Changes().empty());

    facades.Setting().OnSave.Answer(Failed());
    Run(app->SaveSettingData(1, 1, 1, true));
    // The rejected 1, 1, 1, true leaves no trace: settings and volumes remain those of the last
    // successful save.
    EXPECT_EQ(Of(*app->SettingData()), (Values{9, 0, 4, false}));
    ExpectVolumes(*sound, {0.9f, 0.0f, 0.4f});
    EXPECT_EQ(Shown(*policy), (std::vector<bool>{true, false}));
}

TEST_F(AppDataTest, WithoutARegisteredPolicyTheLoadFaultsClearly) {
    // Replaces the fixture's links for this scope, leaving no policy to receive the failure.
    Tests::Support::UI::ScopedApiLinks none{nullptr, nullptr};
    facades.Setting().OnLoad.Answer(Failed());
    auto task = app->LoadSettingData();
    // Run is not used here because it requires the task to succeed.
    host.RunUntilCompleted(task);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted);
}

// Answers a held facade call when its object is destroyed: among the host's teardown, which destroys
// every object and then runs what the answers posted, as a worker's answer arriving then would.
class AnswersWhenDestroyed : public Platform::Engine::Component {
public:
    // Must be set before the object is destroyed, as calling an empty std::function throws.
    std::function<void()> answer;

protected:
    void OnDestroy() override { answer(); }
};

TEST_F(AppDataTest, LoadsAndSavesAnsweredAsTheHostIsTornDownApplyNothing) {
    std::vector<Volumes> applied;
    // A plain recorder replaces the sound manager, which is itself destroyed in the shutdown, so
    // that an attempt to apply volumes can still be seen.
    app->SetVolumeTarget(
        [&applied](float bgm, float se, float voice) { applied.emplace_back(bgm, se, voice); });
    auto load = facades.Setting().OnLoad.Hold();
    auto save = facades.Setting().OnSave.Hold();
    const Platform::Task<void> loading = app->LoadSettingData();
    const Platform::Task<void> saving = app->SaveSettingData(1, 2, 3, false);
    // Lets a frame pass with both calls in flight before the shutdown begins.
    host.Step(1);
    // Made after the app data, so destroyed after it.
    Platform::Engine::GameObject::Create("Answers")->AddComponent<AnswersWhenDestroyed>().answer = [&] {
        load.Release(Stored(7, 3, 10, false));
        save.Release(Stored(1, 2, 3, false));
    };

    // The answers arrive from inside this call. Both tasks must end cancelled, with neither the
    // policy, the volumes nor the topic reached.
    host.Loop().Shutdown();
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(topics.Changes().empty());
    EXPECT_TRUE(loading.IsCanceled());
    EXPECT_TRUE(saving.IsCanceled());
    EXPECT_TRUE(policy->OnProcError.Calls().empty());
}

TEST_F(AppDataTest, EachCacheIsMadeOnceAndKept) {
    // Collects addresses as untyped pointers so that caches of different types fit in one
    // comparable list.
    const auto all = [this] {
        return std::vector<const void*>{
            &app->ExchangeCache(),
            &app->StoryCache(),
            &app->FightCache(),
            &app->GachaCache(),
            &app->DownloadCache(),
            &app->TrespassingFightCache(),
            &app->TrespassingEventCache(),
            &app->LoginBonusCache(),
            &app->TrainingCache(),
            &app->TeamCache(),
            &app->CardListCache(),
        };
    };
    const auto first = all();
    // Changing a cache between the two passes shows that the later access returns the same object
    // with its contents, not a fresh one at the same place.
    app->StoryCache().SaveSideStory(3, 30, "novel");
    EXPECT_EQ(all(), first);
    EXPECT_EQ(app->StoryCache().FighterID(), 3);
}

}  // namespace
}  // namespace VRDA::UI::Project
