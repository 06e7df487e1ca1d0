#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/client/ClientOptions.h"
#include "app/client/ClientStartup.h"

namespace VRDA::App {

// Runs the client: in the SDL2 window until it is closed, or headless in real time; SIGINT and
// SIGTERM end either through the loop's quit hooks. Prints each scene it reaches. Answers the
// exit status.
class ClientRunner {
public:
    // The exit statuses of a run that ends at the title besides 0 (it waits for its tap): the title
    // was not reached in time, or a notice of the start waits for its tap before it (a damaged save,
    // a refused login), which nobody answers in a run without a display.
    static constexpr int TITLE_NOT_REACHED = 1;
    static constexpr int STOPPED_AT_NOTICE = 3;

    ClientRunner() = delete;

    static int Run(const ClientOptions& options, std::ostream& out);
};

// What every frame of a run checks, in the window and without it: the scenes it passes, the quit
// signals, and where the options end it.
class FrameWatch {
public:
    // Where the run's frames went: without a window nobody can tap what waits for it.
    enum class Display { Window, Headless };

    FrameWatch(const ClientOptions& options, std::ostream& out);

    // False once the run should end.
    bool Next();
    // Says how the run ended (without a window, what waits for a tap and what a notice says), then
    // the scenes passed; answers the run's exit status.
    int Finish(Display display) const;

private:
    // Why the run ended; Closed when nothing the watch checks ended it (its window was closed).
    enum class End { Closed, Signal, Title, Notice, TitleTimeout, Seconds };

    const ClientOptions& m_options;
    std::ostream& m_out;
    std::int64_t m_start;
    SceneTrail m_trail;
    TitleWait m_title;
    NoticeWait m_notice;
    End m_end = End::Closed;
    std::string m_noticeTexts;
};

}  // namespace VRDA::App
