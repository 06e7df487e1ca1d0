#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/mission/IMission.h"

// What the mission repository and cache answer: records created empty and filled through their
// setters. The names beginning with C are the cache's.
namespace VRDA::Domain::Mission {

class MissionsRecord {
public:
    const std::vector<std::shared_ptr<const IMission>>& Missions() const noexcept { return m_missions; }
    void SetMissions(std::vector<std::shared_ptr<const IMission>> missions) {
        m_missions = std::move(missions);
    }

private:
    std::vector<std::shared_ptr<const IMission>> m_missions;
};
class FetchMissionDataResult final : public MissionsRecord {};
class RefreshResult final : public MissionsRecord {};
class CStoreResult final : public MissionsRecord {};
class CFetchAllResult final : public MissionsRecord {};
class CFindByIdsResult final : public MissionsRecord {};

// The reward of the received mission and every mission after receiving.
class ReceiveMissionRewardResult final : public MissionsRecord {
public:
    const std::shared_ptr<const Mission::Reward::IType>& Reward() const noexcept { return m_reward; }
    void SetReward(std::shared_ptr<const Mission::Reward::IType> reward) { m_reward = std::move(reward); }
    // The reward went to the present box.
    bool IsPresentBox() const noexcept { return m_isPresentBox; }
    void SetIsPresentBox(bool isPresentBox) noexcept { m_isPresentBox = isPresentBox; }

private:
    std::shared_ptr<const Mission::Reward::IType> m_reward;
    bool m_isPresentBox = false;
};

// The rewards granted by receiving every completed mission, and every mission after receiving.
class ReceiveMissionRewardAllResult final : public MissionsRecord {
public:
    const std::vector<std::shared_ptr<const Mission::Reward::IType>>& Rewards() const noexcept {
        return m_rewards;
    }
    void SetRewards(std::vector<std::shared_ptr<const Mission::Reward::IType>> rewards) {
        m_rewards = std::move(rewards);
    }
    bool IsPresentBox() const noexcept { return m_isPresentBox; }
    void SetIsPresentBox(bool isPresentBox) noexcept { m_isPresentBox = isPresentBox; }

private:
    std::vector<std::shared_ptr<const Mission::Reward::IType>> m_rewards;
    bool m_isPresentBox = false;
};

}  // namespace VRDA::Domain::Mission
