#include "devtools/scenes/experiments/SampleTest.h"

#include <chrono>
#include <memory>

#include "devtools/scenes/experiments/ExperimentWebView.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Screen.h"

namespace VRDA::Test::Player {

namespace {

Platform::Task<std::int32_t> OneAfterASecond() {
    co_await Platform::Engine::Delay(std::chrono::milliseconds(1000));
    co_return 1;
}

Platform::Task<void> StoreInto(std::shared_ptr<std::int32_t> result) {
    Platform::Task<std::int32_t> value = OneAfterASecond();
    *result = co_await value;
}

}  // namespace

Platform::Task<std::int32_t> SampleTest::FrameTaskTest() {
    auto result = std::make_shared<std::int32_t>(0);
    Platform::Task<void> routine = StoreInto(result);
    Platform::Engine::FrameWait waiting =
        Platform::Engine::WaitUntil([&routine] { return routine.IsCompleted(); });
    co_await waiting;
    co_return *result;
}

Platform::Task<std::int32_t> SampleTest::WebViewTest(std::string url) {
    Platform::Engine::GameObject* object = Platform::Engine::GameObject::Create("WebViewTest");
    auto& view = object->AddComponent<ExperimentWebView>();
    auto result = std::make_shared<std::int32_t>(START);
    view.Init({
        .error =
            [result](const std::string& message) {
                Platform::Log::Error(message);
                *result = NG;
            },
        .loaded = [result](const std::string&) { *result = OK; },
        .started =
            [](const std::string& address) {
                Platform::Log::Info(Platform::Text::Format::Composite(LOAD_STARTED, {address}));
            },
        .message = {},
    });
    view.Load(url);
    const int width = Platform::UI::Screen::Width();
    const int height = Platform::UI::Screen::Height();
    view.SetMargins(width / 4, height / 4, width / 4, height / 4);
    view.SetVisibility(true);

    const double bound = Platform::Settings::Instance().Get(WAIT_SECONDS);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound);
    // Named, not a temporary of the co_await: g++ 12 destroys such a temporary's captures twice.
    Platform::Engine::FrameWait waiting = Platform::Engine::WaitUntil(
        [result, until] { return *result != START || std::chrono::steady_clock::now() >= until; });
    co_await waiting;
    if (*result == START) {
        Platform::Log::Error("the web view answered nothing within " + std::to_string(bound) + " s: " + url);
    }
    Platform::Engine::Destroy(object);
    co_return *result;
}

}  // namespace VRDA::Test::Player
