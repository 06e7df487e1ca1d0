/*
 * Turns a domain reward type into the view's reward reason, looking at the story part only for
 * endings and chapters. It keeps no state, so equal arguments give equal results.
 */
#include "infrastructure/data/story/PartTypeExt.h"

namespace VRDA::Infrastructure::Data::Story {

RewardData::RewardType PartTypeExt::Convert(Domain::Story::PartType::IType partType,
                                            Domain::Story::RewardType rewardType) noexcept {
    using Domain::Story::PartType;
    using View = RewardData::RewardType;
    // Every path returns, so a value outside the named cases ends as None. For example, CardStory
    // with ChapterReward gives CardStoryClear, while CardStory with EndingReward falls to the
    // inner default.
    switch (rewardType) {
        case Domain::Story::RewardType::StoryReward:
            return View::ReadNovel;
        case Domain::Story::RewardType::EndingReward:
            switch (partType) {
                case PartType::MainStory:
                    return View::EndingClear;
                case PartType::SideStory:
                    return View::EpilogueClear;
                default:
                    return View::None;
            }
        case Domain::Story::RewardType::ChapterReward:
            switch (partType) {
                case PartType::MainStory:
                    return View::ChapterClear;
                case PartType::CardStory:
                    return View::CardStoryClear;
                case PartType::EventStory:
                    return View::EventClear;
                default:
                    return View::None;
            }
        default:
            return View::None;
    }
}

}  // namespace VRDA::Infrastructure::Data::Story
