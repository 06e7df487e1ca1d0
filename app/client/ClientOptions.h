#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace VRDA::App {

// What the client is asked to do from its command line:
//   vrda_client [--headless] [--until-title] [--settings <file>] [--seconds <n>]
struct ClientOptions {
    // No window: frames run in real time with nothing drawn.
    bool headless = false;
    // End once the title screen, or a notice the start shows, waits for its tap (headless runs that
    // only check the start-up).
    bool untilTitle = false;
    // A settings file read over the shipped one, in place of the user's own.
    std::filesystem::path settingsFile;
    // Seconds after which the client ends by itself; 0 runs until it is closed.
    double seconds = 0;

    static constexpr const char* USAGE =
        "usage: vrda_client [--headless] [--until-title] [--settings <file>] [--seconds <n>]";

    // The options, or none with the reason in error.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace VRDA::App
