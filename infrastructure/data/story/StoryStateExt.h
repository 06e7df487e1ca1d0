#pragma once

#include "domain/story/State.h"
#include "infrastructure/data/story/ChapterData.h"
#include "infrastructure/data/story/StoryData.h"

namespace VRDA::Infrastructure::Data::Story {

// The domain's read state as the two lock states; whatever is neither read nor new is locked.
struct StoryStateExt {
    // For main-story chapters.
    static ChapterData::LockState Convert(Domain::Story::State state) noexcept {
        switch (state) {
            case Domain::Story::State::Read:
                return ChapterData::LockState::Unlocked;
            case Domain::Story::State::New:
                return ChapterData::LockState::UnreadUnlocked;
            default:
                return ChapterData::LockState::Locked;
        }
    }

    // For the episodes of every part.
    static StoryData::LockState ConvertToStoryDataLockState(Domain::Story::State state) noexcept {
        switch (state) {
            case Domain::Story::State::Read:
                return StoryData::LockState::Unlocked;
            case Domain::Story::State::New:
                return StoryData::LockState::NewUnlocked;
            default:
                return StoryData::LockState::Locked;
        }
    }
};

}  // namespace VRDA::Infrastructure::Data::Story
