#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "infrastructure/data/title/TitleResourceData.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/HangGuard.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/scene/title/tit001/SceneManager.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/defines/TitleConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Testing {

// Moves the clock the audio sources follow on by each frame's time, so a clip plays for its
// length in frames rather than in the wall time the instant headless frames take.
class FrameClockDriver final : public Platform::Engine::Component {
public:
    explicit FrameClockDriver(Platform::FakeClock& clock) : m_clock(clock) {}

protected:
    void Update() override {
        m_clock.AdvanceMonotonic(
            Platform::TimeSpan::FromSeconds(Platform::Engine::Time::UnscaledDeltaTime()));
    }

private:
    Platform::FakeClock& m_clock;
};

// The real scene root and the real title scene over fake facades, a scriptable error policy and
// scripted title-call draws. The screens the title leads to are blank scenes that count their loads.
class TitleWorld {
public:
    using Response = Infrastructure::Response::Response<std::string>;
    static constexpr const char* NEXT_SCENES[] = {"STO006", "DOW001", "LOG001", "MYP001"};

    explicit TitleWorld(std::vector<std::int32_t> draws = {0, 0, 0, 0},
                        std::vector<std::string> voices = DefaultVoices())
        : random(std::move(draws)) {
        facades.System().OnGetVersion.AnswerAlways(Response::Success("2019.10.31.00"));
        facades.User().OnGetPlayerID.AnswerAlways(Response::Success("9f3a77c1"));
        facades.Title().OnGetTitleResourceList.AnswerAlways(
            Infrastructure::Response::
                Response<std::shared_ptr<const Infrastructure::Data::Title::TitleResourceData>>::Success(
                    std::make_shared<const Infrastructure::Data::Title::TitleResourceData>(
                        "title_bg", "music_title_theme", std::move(voices))));
        Platform::Engine::GameObject* driver = Platform::Engine::GameObject::Create("FrameClock");
        driver->AddComponent<FrameClockDriver>(clock);
        Platform::Engine::DontDestroyOnLoad(driver);
        Host().Step(3);
    }

    static std::vector<std::string> DefaultVoices() {
        return {Defines::TitleConstant::DEFAULT_TITLE_CALL_VOICE_NAMES.begin(),
                Defines::TitleConstant::DEFAULT_TITLE_CALL_VOICE_NAMES.end()};
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }
    Project::SoundManager& Sound() { return *Root().Sound(); }

    // Loads the title and runs it until it waits for a tap.
    Scene::Title::TIT001::SceneManager& Enter() {
        const auto change = Root().ChangeScene("TIT001");
        Host().RunUntilCompleted(change);
        // The built-in title content is read from disk on a worker, so this waits in real time.
        const auto deadline = std::chrono::steady_clock::now() + Tests::Support::HANG_GUARD;
        while (Title() == nullptr || Title()->GetParts().mainPanel->RunningRoutineCount() == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the title did not get ready");
            }
            Host().Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return *Title();
    }

    static Scene::Title::TIT001::SceneManager* Title() {
        return Platform::Engine::GameObject::FindObjectOfType<Scene::Title::TIT001::SceneManager>();
    }

    void TapTitle() { Host().Tap(Object(*Title(), "TapArea")); }
    // Taps a button of a component's object by its path below it.
    void Tap(const Platform::Engine::Component& owner, const std::string& path) {
        Host().Tap(Object(owner, path));
    }

    static Platform::Engine::GameObject& Object(const Platform::Engine::Component& owner,
                                                const std::string& path) {
        Platform::Engine::GameObject* found = owner.GetGameObject().Find(path);
        if (found == nullptr) {
            throw std::runtime_error("no " + path + " below " + owner.Name());
        }
        return *found;
    }

    // Runs until the open animation of every dialog that is opening has ended.
    void FinishOpening() { Host().Step(20); }

    bool TouchOn() { return !Object(*Root().OverlayCanvas(), "TouchMask/Mask").ActiveSelf(); }
    bool LoadingShown() { return Object(*Root().OverlayCanvas(), "LoadingAnimation/Animation").ActiveSelf(); }
    float LoadingAlpha() {
        return Object(*Root().OverlayCanvas(), "LoadingAnimation")
            .GetComponent<Platform::UI::CanvasGroup>()
            ->Alpha();
    }
    // The scenes the title moved on to, in the order of NEXT_SCENES.
    std::vector<std::string> ScenesLoaded() const {
        std::vector<std::string> loaded;
        for (const char* code : NEXT_SCENES) {
            for (int i = 0; i < world.LoadCount(code); ++i) {
                loaded.emplace_back(code);
            }
        }
        return loaded;
    }

    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockScope{clock};
    Domain::Algorithm::Ramdom::ScriptedRandom random;
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride randomScope{random};
    VRDA::Testing::Shell::ShellWorld world{"SPL001", [](VRDA::Testing::Shell::ShellWorld& w) {
                                               for (const char* code : NEXT_SCENES) {
                                                   w.AddScene(code);
                                               }
                                           }};
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Registered after the root's own, so the adapters meet this policy.
    Tests::Support::UI::FakeApiLinks links;
};

}  // namespace VRDA::UI::Testing
