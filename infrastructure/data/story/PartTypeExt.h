#pragma once

#include "domain/story/PartType.h"
#include "domain/story/RewardType.h"
#include "infrastructure/data/story/RewardData.h"

namespace VRDA::Infrastructure::Data::Story {

struct PartTypeExt {
    // Why a finished episode gave its reward: reading gives ReadNovel in any part; a chapter and an ending
    // name the part's own clear, where the part has one (side stories have no chapter clear, card and event
    // stories no ending). Anything else is None.
    static RewardData::RewardType Convert(Domain::Story::PartType::IType partType,
                                          Domain::Story::RewardType rewardType) noexcept;
};

}  // namespace VRDA::Infrastructure::Data::Story
