#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/api/ISettingApi.h"
#include "infrastructure/repository/device/IPushTopics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/repository/DeviceFakes.h"
#include "ui/api/ApiLinks.h"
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

namespace VRDA::UI::Project {
namespace {

using Infrastructure::Data::Setting::SettingData;

using Infrastructure::Response::ResponseSimple;
using SettingResponse = Infrastructure::Response::Response<std::shared_ptr<const SettingData>>;
using Values = std::tuple<int, int, int, bool>;
using Volumes = std::tuple<float, float, float>;

Values Of(const SettingData& data) {
    return {data.BgmVolume(), data.SeVolume(), data.VoiceVolume(), data.IsEnabledPushNotifications()};
}

SettingResponse Stored(int bgm, int se, int voice, bool push) {
    return SettingResponse::Success(std::make_shared<const SettingData>(bgm, se, voice, push));
}

SettingResponse Failed() {
    return SettingResponse::Failure(SettingResponse::HandlingType::Retry, 1500001,
                                    "the save file cannot be read");
}

// Answers the scripted responses in order and records what it was asked.
class ScriptedSettingApi final : public Infrastructure::Api::ISettingApi {
public:
    Platform::Task<Response<std::shared_ptr<const SettingData>>> Save(
        std::int32_t bgmVolume, std::int32_t seVolume, std::int32_t voiceVolume,
        bool isEnabledPushNotifications) override {
        saves.emplace_back(bgmVolume, seVolume, voiceVolume, isEnabledPushNotifications);
        return Next();
    }
    Platform::Task<Response<std::shared_ptr<const SettingData>>> Load() override {
        ++loads;
        return Next();
    }

    std::deque<SettingResponse> answers;
    std::vector<Values> saves;
    int loads = 0;

private:
    Platform::Task<SettingResponse> Next() {
        auto answer = answers.front();
        answers.pop_front();
        return Platform::Tasks::FromResult(std::move(answer));
    }
};

// Records the outcome of every failure it is shown and answers as scripted (false when unscripted).
class ScriptedPolicy final : public Api::IApiErrorPolicy {
public:
    Platform::Task<bool> ProcError(ResponseSimple response) override {
        shown.push_back(response.IsSuccess());
        bool answer = false;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return Platform::Tasks::FromResult(answer);
    }

    std::deque<bool> answers;
    std::vector<bool> shown;  // IsSuccess of each response passed
};

class AppDataTest : public ::testing::Test {
protected:
    AppDataTest() {
        host.BootEmptyScene();
        Api::ApiLinks::RegisterErrorPolicy(policy);
        app = &Platform::Engine::GameObject::Create("AppData")->AddComponent<AppData>();
        app->SetSettingApiSource([this]() -> Infrastructure::Api::ISettingApi& { return settingApi; });
        app->SetVolumeTarget(
            [this](float bgm, float se, float voice) { volumes.emplace_back(bgm, se, voice); });
    }
    ~AppDataTest() override {
        Api::ApiLinks::RegisterErrorPolicy(nullptr);
        Infrastructure::Repository::Device::PushTopics::SetForTesting(previousTopics);
    }

    void Run(Platform::Task<void> task) {
        host.RunUntilCompleted(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    Tests::Support::Repository::RecordingPushTopics topics;
    Infrastructure::Repository::Device::IPushTopics* previousTopics =
        Infrastructure::Repository::Device::PushTopics::SetForTesting(&topics);
    Platform::Engine::HeadlessHost host;
    std::shared_ptr<ScriptedPolicy> policy = std::make_shared<ScriptedPolicy>();
    ScriptedSettingApi settingApi;
    std::vector<Volumes> volumes;
    AppData* app = nullptr;
};

TEST_F(AppDataTest, SettingsStartAtTheDefaults) {
    EXPECT_EQ(Of(*app->SettingData()), (Values{5, 5, 5, true}));
}

TEST_F(AppDataTest, ALoadAppliesTheStoredLevelsAsTenthsAndFollowsThePushFlag) {
    const struct {
        Values stored;
        Volumes applied;
        const char* topicChange;
    } cases[] = {
        {{7, 3, 10, false}, {0.7f, 0.3f, 1.0f}, "-all"},
        {{0, 5, 1, true}, {0.0f, 0.5f, 0.1f}, "+all"},
    };
    for (const auto& c : cases) {
        const auto [bgm, se, voice, push] = c.stored;
        settingApi.answers.push_back(Stored(bgm, se, voice, push));
        volumes.clear();
        Run(app->LoadSettingData());

        EXPECT_EQ(Of(*app->SettingData()), c.stored);
        ASSERT_EQ(volumes.size(), 1u);
        EXPECT_FLOAT_EQ(std::get<0>(volumes[0]), std::get<0>(c.applied));
        EXPECT_FLOAT_EQ(std::get<1>(volumes[0]), std::get<1>(c.applied));
        EXPECT_FLOAT_EQ(std::get<2>(volumes[0]), std::get<2>(c.applied));
        ASSERT_FALSE(topics.Changes().empty());
        EXPECT_EQ(topics.Changes().back(), c.topicChange);
    }
    EXPECT_EQ(policy->shown, (std::vector<bool>{true, true}));  // a success passes the policy too
}

TEST_F(AppDataTest, AFailedLoadIsShownOnceAndLeavesTheSettingsVolumesAndTopicAlone) {
    settingApi.answers.push_back(Failed());
    Run(app->LoadSettingData());

    EXPECT_EQ(settingApi.loads, 1);
    EXPECT_EQ(policy->shown, (std::vector<bool>{false}));
    EXPECT_EQ(Of(*app->SettingData()), (Values{5, 5, 5, true}));
    EXPECT_TRUE(volumes.empty());
    EXPECT_TRUE(topics.Changes().empty());
}

TEST_F(AppDataTest, TheLoadRepeatsWhileThePolicyAsksForIt) {
    settingApi.answers = {Failed(), Failed(), Stored(2, 4, 6, true)};
    policy->answers = {true, true};
    Run(app->LoadSettingData());

    EXPECT_EQ(settingApi.loads, 3);
    EXPECT_EQ(policy->shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Of(*app->SettingData()), (Values{2, 4, 6, true}));
    EXPECT_EQ(volumes.size(), 1u);
}

TEST_F(AppDataTest, ASaveAppliesWhatWasStoredAndLeavesThePushTopicToTheFacade) {
    settingApi.answers.push_back(Stored(9, 0, 4, false));  // the facade's answer, not the arguments
    Run(app->SaveSettingData(9, 0, 4, false));

    EXPECT_EQ(settingApi.saves, (std::vector<Values>{{9, 0, 4, false}}));
    EXPECT_EQ(Of(*app->SettingData()), (Values{9, 0, 4, false}));
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(std::get<0>(volumes[0]), 0.9f);
    EXPECT_TRUE(topics.Changes().empty());

    settingApi.answers.push_back(Failed());
    Run(app->SaveSettingData(1, 1, 1, true));
    EXPECT_EQ(Of(*app->SettingData()), (Values{9, 0, 4, false}));
    EXPECT_EQ(volumes.size(), 1u);
    EXPECT_EQ(policy->shown, (std::vector<bool>{true, false}));
}

TEST_F(AppDataTest, WithoutARegisteredPolicyTheLoadFaultsClearly) {
    Api::ApiLinks::RegisterErrorPolicy(nullptr);
    settingApi.answers.push_back(Failed());
    auto task = app->LoadSettingData();
    host.RunUntilCompleted(task);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted);
}

TEST_F(AppDataTest, EachCacheIsMadeOnceAndKept) {
    const void* first[] = {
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
    app->StoryCache().SaveSideStory(3, 30, "novel");
    const void* again[] = {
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
    for (std::size_t i = 0; i < std::size(first); ++i) {
        EXPECT_EQ(first[i], again[i]) << i;
    }
    EXPECT_EQ(app->StoryCache().FighterID(), 3);
}

}  // namespace
}  // namespace VRDA::UI::Project
