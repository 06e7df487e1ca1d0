/*
 * Boots the client on a real-time host, in a window or headless, and asks one FrameWatch once per
 * frame whether to go on. Headless, its answer is the host's loop condition; in the window a false
 * answer becomes a quit request after the draw. The signal handler only raises a flag, which the
 * watch reads on its next check. The watch records why it stopped, and Finish turns that reason
 * into the closing text and the exit status.
 */
#include "app/client/ClientRunner.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/client/ClientStartup.h"
#include "devtools/scenes/debugpanel/DebugPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/RealTimeHost.h"
#include "platform/render_sdl/WindowHost.h"

namespace VRDA::App {

namespace {

// Set by the signal handler, read once per frame: the handler does nothing else.
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int) {
    g_quitSignal = 1;
}

// The title may take this long to settle in a run that ends there; past it the run fails.
constexpr double UNTIL_TITLE_LIMIT_SECONDS = 120;

// Installs the quit handlers for its own lifetime and puts back the ones it replaced. It cannot be
// copied, since each copy would restore the handlers again when it is destroyed.
class ScopedQuitSignals {
public:
    ScopedQuitSignals() {
        // Cleared before the handlers go in: a flag left by an earlier run in this process would
        // end the new one on its first check, and clearing it later could lose a signal that had
        // just arrived.
        g_quitSignal = 0;
        m_int = std::signal(SIGINT, &OnQuitSignal);
        m_term = std::signal(SIGTERM, &OnQuitSignal);
    }
    ~ScopedQuitSignals() {
        std::signal(SIGINT, m_int);
        std::signal(SIGTERM, m_term);
    }
    ScopedQuitSignals(const ScopedQuitSignals&) = delete;
    ScopedQuitSignals& operator=(const ScopedQuitSignals&) = delete;

private:
    void (*m_int)(int) = SIG_DFL;
    void (*m_term)(int) = SIG_DFL;
};

// Both operands become double before the division, which keeps fractions of a second; integer
// division would drop them.
double SecondsSince(std::int64_t start) {
    return static_cast<double>(Platform::Clock::Instance().MonotonicTicks() - start) /
           static_cast<double>(Platform::TimeSpan::TicksPerSecond);
}

}  // namespace

// Keeps references to options and out, so both must outlive the watch. Time counts from
// construction, which Run does after Boot, so the boot itself is not charged to the time limits.
FrameWatch::FrameWatch(const ClientOptions& options, std::ostream& out)
    : m_options(options), m_out(out), m_start(Platform::Clock::Instance().MonotonicTicks()) {}

// The order of the checks picks the recorded reason when several hold in one frame: signal, title,
// notice, title limit, then seconds. The scene is observed before them all, so a scene reached on
// the final frame still enters the trail.
bool FrameWatch::Next() {
    if (const std::string scene = m_trail.Observe(); !scene.empty()) {
        m_out << "scene " << scene << std::endl;
    }
    if (g_quitSignal != 0) {
        m_end = End::Signal;
        return false;
    }
    const double elapsed = SecondsSince(m_start);
    if (m_options.untilTitle) {
        if (m_title.Observe()) {
            m_end = End::Title;
            return false;
        }
        if (auto notice = m_notice.Observe()) {
            m_end = End::Notice;
            m_noticeTexts = std::move(*notice);
            return false;
        }
        if (elapsed >= UNTIL_TITLE_LIMIT_SECONDS) {
            m_end = End::TitleTimeout;
            return false;
        }
    }
    // 0 means no limit. With untilTitle set, the 120-second limit is tested first, so a --seconds
    // of 200 has no effect there.
    if (m_options.seconds > 0 && elapsed >= m_options.seconds) {
        m_end = End::Seconds;
        return false;
    }
    return true;
}

// The status is 1 when the title limit ran out, 3 when a notice stopped the run and 0 for the
// other endings, a signal or a closed window included.
int FrameWatch::Finish(Display display) const {
    const bool headless = display == Display::Headless;
    if (headless && m_end == End::Title) {
        m_out << "The title waits for a tap: a display is needed to play.\n";
    } else if (headless && m_end == End::Notice) {
        m_out << "A notice waits for a tap: a display is needed to answer it. It says:\n" << m_noticeTexts;
    }
    m_out << "Scenes passed: " << m_trail.Text() << "\n";
    if (m_end == End::TitleTimeout) {
        m_out << "The title was not reached within " << UNTIL_TITLE_LIMIT_SECONDS << " seconds.\n";
        return ClientRunner::TITLE_NOT_REACHED;
    }
    return m_end == End::Notice ? ClientRunner::STOPPED_AT_NOTICE : 0;
}

int ClientRunner::Run(const ClientOptions& options, std::ostream& out) {
    if (!options.settingsFile.empty()) {
        // Read where the settings are first read, in place of the user's own file.
        ::setenv("VRDA_SETTINGS_FILE", options.settingsFile.c_str(), 1);
    }
    std::string problem;
    const bool window = !options.headless && Platform::RenderSdl::WindowHost::VideoAvailable(&problem);
    if (!options.headless && !window) {
        out << "No display (" << problem << "): a display is needed to play. Running headless.\n";
    }

    // Declared before the host so that it is destroyed after it: the quit handlers stay in place
    // while the host shuts down.
    const ScopedQuitSignals signals;
    Platform::Engine::RealTimeHost host;
    ClientStartup::Boot(host.Loop());
    FrameWatch watch(options, out);
    if (!window) {
        host.Run([&watch] { return watch.Next(); });
        return watch.Finish(FrameWatch::Display::Headless);
    }

    Platform::RenderSdl::WindowHost windowHost(host, {"vrda", 1280, 720, false});
    // The developer's debug panel, where development made one.
    windowHost.SetEventFilter([](const SDL_Event& event) {
        // Repeats are left out so that holding F9 toggles once. The && chain calls Toggle only for
        // that first key press, and the filter then answers what Toggle returned.
        return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F9 &&
               DevTools::DebugPanel::DebugPanel::Toggle();
    });
    // The callback holds watch and host by reference; both are declared before windowHost and so
    // outlive it.
    windowHost.SetAfterDraw([&watch, &host](SDL_Renderer*) {
        if (!watch.Next()) {
            host.RequestQuit();
        }
    });
    out << "The client is open; close its window to end it.\n";
    windowHost.Run();
    return watch.Finish(FrameWatch::Display::Window);
}

}  // namespace VRDA::App
