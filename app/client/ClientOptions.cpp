/*
 * Walks the argument list once and fills a ClientOptions value, stopping at the first argument it
 * cannot use with nullopt and a reason in error. An option with a value takes the next argument by
 * advancing the loop index itself. When an option is repeated the later value wins, and error is
 * left untouched on success.
 */
#include "app/client/ClientOptions.h"

#include <exception>

namespace VRDA::App {

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ClientOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Without a following argument a value option falls to the last branch: a lone "--seconds"
        // is reported as "unknown option --seconds".
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--until-title") {
            options.untilTitle = true;
        } else if (argument == "--settings" && hasValue) {
            options.settingsFile = arguments[++i];
            if (options.settingsFile.empty()) {
                error = "--settings takes a file";
                return std::nullopt;
            }
        } else if (argument == "--seconds" && hasValue) {
            double seconds = -1;
            try {
                std::size_t used = 0;
                seconds = std::stod(arguments[++i], &used);
                // std::stod stops at the first character it cannot use: "5x" yields 5 with used at
                // 1 against a size of 2, so it is refused.
                if (used != arguments[i].size()) {
                    seconds = -1;
                }
            } catch (const std::exception&) {
                seconds = -1;
            }
            // The negated form also refuses NaN, for which both comparisons are false.
            if (!(seconds > 0 && seconds <= 3600)) {
                error = "--seconds takes a number of seconds up to 3600";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace VRDA::App
