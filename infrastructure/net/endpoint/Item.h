/*
 * Keeps two kinds of path: whole constants, and one built per call from a group id.
 */
#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of items.
class Item {
public:
    Item() = delete;

    // Nothing sends it.
    static inline const std::string List = "/item/list";
    static inline const std::string Recovery = "/item/use/recovery";
    static inline const std::string AbilityImproverList = "/item/cardAbilityImproverList";

    // Group "12" gives "/item/list/12"; an id such as "1/2" makes PathSegment throw, so no path is
    // returned.
    static std::string ListByGroupId(const std::string& GroupId) {
        return "/item/list/" + PathSegment(GroupId);
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
