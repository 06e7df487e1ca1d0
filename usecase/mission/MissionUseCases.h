/*
 * Declares the three operations of the mission screen: listing missions, receiving one mission's
 * reward and receiving rewards in bulk. ExecuteImpl is protected in each use case, so outside
 * callers go through the UseCase base and get back that use case's own output class. The single
 * receive takes a MissionId, which ReceiveMissionRewardsProtocol makes from a raw number; the
 * other two take a VoidInput. Both receive outputs carry the mission list beside the rewards, so a
 * caller has it without running FetchMissionUseCase afterwards. The use cases hold nothing but a
 * reference to the mission repository.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/mission/IMission.h"
#include "domain/mission/IRepository.h"
#include "domain/mission/MissionId.h"
#include "domain/mission/Reward.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The mission screen. Which missions count as completed, what the server granted and whether it
// went to the present box are the mission repository's and the server's.
namespace VRDA::UseCase::Mission {

using MissionList = std::vector<std::shared_ptr<const Domain::Mission::IMission>>;
using VoidInput = std::shared_ptr<const Domain::System::Protocol::IVoid>;

// Holds no state and is used only through the static Create. The result comes back as the
// IProtocol interface, so callers don't depend on the concrete type behind it.
class ReceiveMissionRewardsProtocol {
public:
    ReceiveMissionRewardsProtocol() = delete;
    static std::shared_ptr<const Domain::System::IProtocol<Domain::Mission::MissionId>> Create(
        std::int32_t missionId) {
        // Mission ids take any number, so the conversion always succeeds.
        return MakeValueProtocol<Domain::Mission::MissionId>(missionId);
    }
};

// The list is empty until SetMissions. Setters here take their argument by value and move it in,
// so passing a temporary costs no copy of the vector. The missions are shared as pointers to
// const, so readers cannot alter them.
class FetchMissionUseCaseOutput {
public:
    const MissionList& Missions() const noexcept { return m_missions; }
    void SetMissions(MissionList missions) { m_missions = std::move(missions); }

private:
    MissionList m_missions;
};

class ReceiveMissionRewardsUseCaseOutput {
public:
    // Null until SetReward is called. The reference points into this output, so copy the pointer
    // if it must outlive the output.
    const std::shared_ptr<const Domain::Mission::Reward::IType>& Reward() const noexcept { return m_reward; }
    void SetReward(std::shared_ptr<const Domain::Mission::Reward::IType> reward) {
        m_reward = std::move(reward);
    }
    // Every mission after receiving.
    const MissionList& Missions() const noexcept { return m_missions; }
    void SetMissions(MissionList missions) { m_missions = std::move(missions); }
    // The reward went to the present box.
    bool IsPresentBox() const noexcept { return m_isPresentBox; }
    void SetIsPresentBox(bool value) noexcept { m_isPresentBox = value; }

private:
    std::shared_ptr<const Domain::Mission::Reward::IType> m_reward;
    MissionList m_missions;
    bool m_isPresentBox = false;
};

class ReceiveMissionRewardsAllUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Mission::Reward::IType>>& Rewards() const noexcept {
        return m_rewards;
    }
    void SetRewards(std::vector<std::shared_ptr<const Domain::Mission::Reward::IType>> rewards) {
        m_rewards = std::move(rewards);
    }
    const MissionList& Missions() const noexcept { return m_missions; }
    void SetMissions(MissionList missions) { m_missions = std::move(missions); }
    bool IsPresentBox() const noexcept { return m_isPresentBox; }
    void SetIsPresentBox(bool value) noexcept { m_isPresentBox = value; }

private:
    std::vector<std::shared_ptr<const Domain::Mission::Reward::IType>> m_rewards;
    MissionList m_missions;
    // One flag for the whole batch: it cannot tell which of several rewards went to the present
    // box.
    bool m_isPresentBox = false;
};

class FetchMissionUseCase final : public UseCase<FetchMissionUseCaseOutput, VoidInput> {
public:
    // The repository is borrowed, not owned, and must outlive the use case. The same holds for the
    // two receive use cases below.
    explicit FetchMissionUseCase(Domain::Mission::IRepository& repository) : m_repository(repository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Mission::IRepository& m_repository;
};

class ReceiveMissionRewardsUseCase final
    : public UseCase<ReceiveMissionRewardsUseCaseOutput, Domain::Mission::MissionId> {
public:
    explicit ReceiveMissionRewardsUseCase(Domain::Mission::IRepository& missionRepository)
        : m_missionRepository(missionRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Mission::MissionId missionId) override;

private:
    Domain::Mission::IRepository& m_missionRepository;
};

// Takes no mission id, so the caller cannot choose which missions are received; the rewards come
// back as a list instead of a single pointer.
class ReceiveMissionRewardsAllUseCase final
    : public UseCase<ReceiveMissionRewardsAllUseCaseOutput, VoidInput> {
public:
    explicit ReceiveMissionRewardsAllUseCase(Domain::Mission::IRepository& missionRepository)
        : m_missionRepository(missionRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Mission::IRepository& m_missionRepository;
};

}  // namespace VRDA::UseCase::Mission

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mission::FetchMissionUseCase::InstanceResult,
    ::VRDA::UseCase::Mission::FetchMissionUseCase::InstanceProtocol>;
// InstanceResult and InstanceProtocol are taken from the use case itself, so its output and input
// types need not be repeated here.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsUseCase::InstanceResult,
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsAllUseCase::InstanceResult,
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsAllUseCase::InstanceProtocol>;
