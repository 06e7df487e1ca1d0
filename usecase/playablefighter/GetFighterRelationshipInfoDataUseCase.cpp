/*
 * Gathers the fighter's relationship data in three reads, one after the other: present items, the
 * fighter, then its voice lines. Each read must succeed before the next starts, and the first
 * failure becomes the answer. The output is filled only once all three results are in, so a caller
 * never receives a partly filled one.
 */
#include "usecase/playablefighter/GetFighterRelationshipInfoDataUseCase.h"

#include "domain/system/Result.h"

namespace VRDA::UseCase::PlayableFighter {

using Domain::System::Result;
using Output = GetFighterRelationshipInfoDataUseCaseOutput;

Platform::Task<GetFighterRelationshipInfoDataUseCase::Answer>
GetFighterRelationshipInfoDataUseCase::ExecuteImpl(Domain::Fighter::FighterId id) {
    auto itemsRead = m_itemRepository.FetchPresentItem();
    const auto items = co_await itemsRead;
    if (const auto* failure = items.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    auto fighterRead = m_fighterRepository.FindById(id);
    const auto fighter = co_await fighterRead;
    if (const auto* failure = fighter.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // Reached only when FindById has succeeded, so an id that fails there never leads to a request
    // for voice lines.
    auto voicesRead = m_fighterRepository.GetFighterRelationshipInfoData(id);
    const auto voices = co_await voicesRead;
    if (const auto* failure = voices.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& lines = voices.AsSuccess()->Result();
    Output output;
    output.SetItems(items.AsSuccess()->Result().Items());
    output.SetFighter(fighter.AsSuccess()->Result());
    output.SetTapVoice(lines.TapVoice());
    // Both present voices have the same type, so swapping these two sources would compile without
    // complaint.
    output.SetPresentVoice1(lines.Voice());
    output.SetPresentVoice2(lines.VoiceWhenFavorite());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::PlayableFighter

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::GetFighterRelationshipInfoDataUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::GetFighterRelationshipInfoDataUseCase::InstanceProtocol>;
