#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultFighterData.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "infrastructure/data/training/ResultRewardData.h"

namespace VRDA::Infrastructure::Data::Training {

// The gains of one training run.
class TrainingResultData final {
public:
    TrainingResultData(Shared<ResultPlayerData> playerData, List<ResultFighterData> fighterList,
                       List<ResultRewardData> rewardList, std::vector<std::string> storyList,
                       bool isSendPresentBox, std::string finishMessage, std::string voiceResourceId)
        : m_playerData(std::move(playerData)),
          m_fighterList(std::move(fighterList)),
          m_rewardList(std::move(rewardList)),
          m_storyList(std::move(storyList)),
          m_isSendPresentBox(isSendPresentBox),
          m_finishMessage(std::move(finishMessage)),
          m_voiceResourceId(std::move(voiceResourceId)) {}

    const Shared<ResultPlayerData>& PlayerData() const noexcept { return m_playerData; }
    const List<ResultFighterData>& FighterList() const noexcept { return m_fighterList; }
    // Item rewards first, then card rewards.
    const List<ResultRewardData>& RewardList() const noexcept { return m_rewardList; }
    // One display line per story episode the run unlocked.
    const std::vector<std::string>& StoryList() const noexcept { return m_storyList; }
    // Rewards overflowed and went to the present box.
    bool IsSendPresentBox() const noexcept { return m_isSendPresentBox; }
    // The training-result line of the first result fighter, and its voice.
    const std::string& FinishMessage() const noexcept { return m_finishMessage; }
    const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }

private:
    Shared<ResultPlayerData> m_playerData;
    List<ResultFighterData> m_fighterList;
    List<ResultRewardData> m_rewardList;
    std::vector<std::string> m_storyList;
    bool m_isSendPresentBox;
    std::string m_finishMessage;
    std::string m_voiceResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Training
