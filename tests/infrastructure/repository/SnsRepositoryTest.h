/*
 * Renders SNS histories as short strings, so that a test can compare speaker, order and content of
 * a whole list in one expectation.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/sns/IHistory.h"
#include "domain/sns/IStamp.h"

namespace VRDA::Infrastructure::Repository::SnsTest {

// "P1 s1" for the player's stamp 1 at order 1, "F4 m<text>" for a fighter's message at order 4.
inline std::vector<std::string> Describe(
    const std::vector<std::shared_ptr<const Domain::Sns::IHistory>>& histories) {
    std::vector<std::string> lines;
    for (const auto& history : histories) {
        // Any speaker other than the player is shown as F.
        std::string line = (history->Speaker() == Domain::Sns::Speaker::Player ? "P" : "F") +
                           std::to_string(history->Order().Value()) + " ";
        // The concrete interface decides the content; an entry that is neither stamp nor message
        // keeps just its prefix, such as "F3 ".
        if (const auto* stamp = dynamic_cast<const Domain::Sns::IStampHistory*>(history.get())) {
            line += "s" + std::to_string(stamp->Stamp()->Id().Value());
        } else if (const auto* message = dynamic_cast<const Domain::Sns::IMessageHistory*>(history.get())) {
            line += "m" + message->Message().Value();
        }
        lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace VRDA::Infrastructure::Repository::SnsTest
