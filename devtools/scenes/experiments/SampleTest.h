#pragma once

#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Setting.h"

namespace VRDA::Test::Player {

// Two frame-loop experiments the unit tests run: a delayed frame-loop task, and a page loaded in
// the experiments' web view. Each answers the value its test asserts on.
class SampleTest {
public:
    SampleTest() = delete;

    static constexpr std::int32_t START = -1;
    static constexpr std::int32_t NG = 1;
    static constexpr std::int32_t OK = 0;

    // The page the web-view experiments open.
    static constexpr Platform::Setting<std::string> PAGE_URL{"development.experiment_page_url",
                                                             "https://example.com/"};
    // How long the web-view experiment waits for its page, in seconds of real time; it then answers
    // START, with the reason in the log.
    static constexpr Platform::Setting<double> WAIT_SECONDS{"development.experiment_wait_seconds", 60.0};

    // 0, then, once 1000 ms of game time have passed, the 1 of the awaited function.
    static Platform::Task<std::int32_t> FrameTaskTest();
    // OK when the page loaded, NG when the view reported an error first, START when neither came
    // within WAIT_SECONDS. The view lives from the start until the answer.
    static Platform::Task<std::int32_t> WebViewTest(std::string url);

    static constexpr const char* LOAD_STARTED = "ページの読み込みを開始しました: {0}";
};

}  // namespace VRDA::Test::Player
