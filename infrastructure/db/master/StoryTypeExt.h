#pragma once

#include <cstdint>

#include "domain/story/PartType.h"
#include "infrastructure/db/master/StoryType.h"

namespace VRDA::Infrastructure::DB::Master {

class StoryTypeExt {
public:
    StoryTypeExt() = delete;

    // The domain's part of a stored story type; any number but Side, Card and Event is the main story.
    static constexpr Domain::Story::PartType::IType Convert(std::int32_t storyType) noexcept {
        switch (static_cast<StoryType>(storyType)) {
            case StoryType::Side:
                return Domain::Story::PartType::SideStory;
            case StoryType::Card:
                return Domain::Story::PartType::CardStory;
            case StoryType::Event:
                return Domain::Story::PartType::EventStory;
            default:
                return Domain::Story::PartType::MainStory;
        }
    }
};

}  // namespace VRDA::Infrastructure::DB::Master
