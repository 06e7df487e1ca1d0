#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultFighterData.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "infrastructure/data/training/ResultRewardData.h"

namespace VRDA::Infrastructure::Data::Fight {

// The gains of one fight.
class FightReward {
public:
    FightReward(bool isWin, Shared<Training::ResultPlayerData> playerData,
                List<Training::ResultFighterData> fighterList, List<Training::ResultRewardData> rewardList,
                std::vector<std::string> storyList, bool isSendPresentBox, std::string finishMessage,
                std::string voiceResourceId)
        : m_isWin(isWin),
          m_playerData(std::move(playerData)),
          m_fighterList(std::move(fighterList)),
          m_rewardList(std::move(rewardList)),
          m_storyList(std::move(storyList)),
          m_isSendPresentBox(isSendPresentBox),
          m_finishMessage(std::move(finishMessage)),
          m_voiceResourceId(std::move(voiceResourceId)) {}

    bool IsWin() const noexcept { return m_isWin; }
    const Shared<Training::ResultPlayerData>& PlayerData() const noexcept { return m_playerData; }
    const List<Training::ResultFighterData>& FighterList() const noexcept { return m_fighterList; }
    // Item rewards first, then card rewards; after a trespassing fight, the event rewards in the
    // order of the result.
    const List<Training::ResultRewardData>& RewardList() const noexcept { return m_rewardList; }
    const std::vector<std::string>& StoryList() const noexcept { return m_storyList; }
    bool IsSendPresentBox() const noexcept { return m_isSendPresentBox; }
    // The win or lose line of the first result fighter; empty after a trespassing fight.
    const std::string& FinishMessage() const noexcept { return m_finishMessage; }
    const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }

private:
    bool m_isWin;
    Shared<Training::ResultPlayerData> m_playerData;
    List<Training::ResultFighterData> m_fighterList;
    List<Training::ResultRewardData> m_rewardList;
    std::vector<std::string> m_storyList;
    bool m_isSendPresentBox;
    std::string m_finishMessage;
    std::string m_voiceResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fight
