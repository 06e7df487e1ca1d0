#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of stories.
class Story {
public:
    Story() = delete;

    static inline const std::string Finish = "/story/finish";
    // Nothing sends it.
    static inline const std::string FighterChapterList = "/story/fighter/chapter/list";

    static std::string List(const std::string& StoryPartId) {
        return "/story/list/" + PathSegment(StoryPartId);
    }

    // Nothing sends the three below.
    static std::string MainChapterList(const std::string& StoryPartId) {
        return "/story/main/chapter/list/" + PathSegment(StoryPartId);
    }

    static std::string MainStoryList(const std::string& StoryChapterId) {
        return "/story/main/story/list/" + PathSegment(StoryChapterId);
    }

    // The capital S in "Story" is the server's spelling.
    static std::string FighterStoryList(const std::string& FighterId) {
        return "/story/fighter/Story/" + PathSegment(FighterId);
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
