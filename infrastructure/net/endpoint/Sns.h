/*
 * Holds the messenger's constant paths and builds the one for a single fighter.
 */
#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the messenger.
class Sns {
public:
    Sns() = delete;

    static inline const std::string Index = "/sns";
    static inline const std::string Speak = "/sns/speak";

    // Fighter 3 gives "/sns/list/3"; an int prints without reserved characters, so no encoding
    // step is needed.
    static std::string List(int fighterId) { return "/sns/list/" + std::to_string(fighterId); }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
