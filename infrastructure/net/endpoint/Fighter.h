/*
 * Combines fixed fighter paths with functions that build a path around an id. Both forms end up as
 * plain text for a client to resolve against the base address.
 */
#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of fighters.
class Fighter {
public:
    Fighter() = delete;

    // GET: the partner; POST: registers the partner.
    static inline const std::string Favorite = "/fighter/favorite";
    static inline const std::string FavoriteRemove = "/fighter/favorite/remove";
    static inline const std::string List = "/fighter/list";
    static inline const std::string InteractionTap = "/fighter/interaction/tap";

    // Nothing sends it.
    static std::string Growth(int FighterId) { return "fighter/growth/" + std::to_string(FighterId); }

    // The category is free text, so it goes through PathSegment before joining; the id is appended
    // in decimal, as in "/fighter/voice/x/12" for "x" and 12.
    static std::string Voice(const std::string& VoiceCategory, int FighterId) {
        return "/fighter/voice/" + PathSegment(VoiceCategory) + "/" + std::to_string(FighterId);
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
