/*
 * Lists the missions, claims one mission's reward or claims all rewards, each through a single
 * repository call whose result is copied into the use case's own output type. No mission state is
 * kept here between calls. Both claims take their mission list from the claim's own answer,
 * without a second fetch.
 */
#include "usecase/mission/MissionUseCases.h"

namespace VRDA::UseCase::Mission {

using Domain::System::ResultExt::MapAsync;

Platform::Task<FetchMissionUseCase::Answer> FetchMissionUseCase::ExecuteImpl(VoidInput /*input*/) {
    // The callback receives the plain result, so it deals with success only, and it captures
    // nothing of this object.
    return MapAsync(m_repository.FetchMissionData(),
                    [](const Domain::Mission::FetchMissionDataResult& result) {
                        FetchMissionUseCaseOutput output;
                        output.SetMissions(result.Missions());
                        return output;
                    });
}

Platform::Task<ReceiveMissionRewardsUseCase::Answer> ReceiveMissionRewardsUseCase::ExecuteImpl(
    Domain::Mission::MissionId missionId) {
    // The id is passed on unchecked: whether the mission exists or its reward can be claimed is
    // not tested here.
    return MapAsync(m_missionRepository.ReceiveMissionReward(missionId),
                    [](const Domain::Mission::ReceiveMissionRewardResult& result) {
                        ReceiveMissionRewardsUseCaseOutput output;
                        output.SetReward(result.Reward());
                        output.SetMissions(result.Missions());
                        output.SetIsPresentBox(result.IsPresentBox());
                        return output;
                    });
}

Platform::Task<ReceiveMissionRewardsAllUseCase::Answer> ReceiveMissionRewardsAllUseCase::ExecuteImpl(
    VoidInput /*input*/) {
    // No ids are sent, so the choice of rewards to claim is left to the repository's side.
    return MapAsync(m_missionRepository.ReceiveMissionRewardAll(),
                    [](const Domain::Mission::ReceiveMissionRewardAllResult& result) {
                        ReceiveMissionRewardsAllUseCaseOutput output;
                        // Unlike the single claim, this answers a list of rewards, passed on as
                        // received, even when empty.
                        output.SetRewards(result.Rewards());
                        output.SetMissions(result.Missions());
                        output.SetIsPresentBox(result.IsPresentBox());
                        return output;
                    });
}

}  // namespace VRDA::UseCase::Mission

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Mission::FetchMissionUseCase::InstanceResult,
                                        ::VRDA::UseCase::Mission::FetchMissionUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsUseCase::InstanceResult,
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsAllUseCase::InstanceResult,
    ::VRDA::UseCase::Mission::ReceiveMissionRewardsAllUseCase::InstanceProtocol>;
