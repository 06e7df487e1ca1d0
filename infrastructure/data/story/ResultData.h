#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/RewardData.h"

namespace VRDA::Infrastructure::Data::Story {

// What the story result screen shows after an episode.
class ResultData final {
public:
    ResultData(List<RewardData> rewardDataList, std::vector<std::string> unlockStoryNameList)
        : m_rewardDataList(std::move(rewardDataList)),
          m_unlockStoryNameList(std::move(unlockStoryNameList)) {}

    // Ordered by Type.
    const List<RewardData>& RewardDataList() const noexcept { return m_rewardDataList; }
    // One text per episode this one unlocked: part name, U+3000, reward title and episode name.
    const std::vector<std::string>& UnlockStoryNameList() const noexcept { return m_unlockStoryNameList; }

private:
    List<RewardData> m_rewardDataList;
    std::vector<std::string> m_unlockStoryNameList;
};

}  // namespace VRDA::Infrastructure::Data::Story
