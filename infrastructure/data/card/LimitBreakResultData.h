#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/card/ResultData.h"

namespace VRDA::Infrastructure::Data::Card {

class LimitBreakResultData final : public ResultData {
public:
    // An empty list says that the limit break unlocked no story.
    LimitBreakResultData(Shared<Card::CardData> cardData, Shared<Card::DetailData> detailData,
                         std::string voiceId, std::vector<std::string> unlockStoryNameList)
        : ResultData(std::move(cardData), std::move(detailData), std::move(voiceId)),
          m_existsUnlockStory(!unlockStoryNameList.empty()),
          m_unlockStoryNameList(std::move(unlockStoryNameList)) {}

    bool ExistsUnlockStory() const noexcept { return m_existsUnlockStory; }
    // The names of the story episodes this limit break unlocked.
    const std::vector<std::string>& UnlockStoryNameList() const noexcept { return m_unlockStoryNameList; }

private:
    bool m_existsUnlockStory;
    std::vector<std::string> m_unlockStoryNameList;
};

}  // namespace VRDA::Infrastructure::Data::Card
