/*
 * Runs the two present box operations: listing, and receiving chosen entries. Listing reads the
 * box and then the history, and needs both. Receiving sends the ids first, and only that step can
 * turn into a failure answer; the later history and header reads fill in optional parts. Entries
 * from either source pass through the same wrapping helper before they go into PresentBoxInfos.
 */
#include "usecase/presentbox/PresentBoxUseCases.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::PresentBox {

using Domain::System::Result;
using Ids = std::vector<Domain::PresentBox::PresentBoxId>;

namespace {

// Gives one wrapper for each entry in the same order, so an empty list gives an empty vector.
std::vector<PresentBoxInfos::PresentBox> Wrapped(const Domain::PresentBox::Entries& entries) {
    std::vector<PresentBoxInfos::PresentBox> boxes;
    boxes.reserve(entries.size());
    for (const auto& entry : entries) {
        boxes.emplace_back(entry);
    }
    return boxes;
}

}  // namespace

std::shared_ptr<const Domain::System::IProtocol<Ids>>
ReceivePresentBoxUseCase::ReceivePresentBoxProtocol::Create(std::vector<std::int64_t> presentboxids) {
    // Callers pass plain 64-bit numbers; the element type named here makes the sequence one of
    // PresentBoxId, the input ExecuteImpl takes.
    return MakeSequenceProtocol<Domain::PresentBox::PresentBoxId>(std::move(presentboxids));
}

Platform::Task<FetchPresentBoxesUseCase::Answer> FetchPresentBoxesUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid> /*input*/) {
    auto boxRead = m_repository.FetchAllPresentBoxes();
    const auto box = co_await boxRead;
    // Ends before the history is requested, so a failed box read costs one call, not two.
    if (const auto* failure = box.AsFailure()) {
        co_return Result::Failure<PresentBoxInfos>(*failure);
    }
    auto historyRead = m_repository.GetHistoryList();
    const auto history = co_await historyRead;
    // A history failure fails the whole listing here, unlike after a receive, where it only leaves
    // the history absent.
    if (const auto* failure = history.AsFailure()) {
        co_return Result::Failure<PresentBoxInfos>(*failure);
    }
    PresentBoxInfos infos;
    infos.SetPresentBoxs(Wrapped(box.AsSuccess()->Result().PresentBoxes()));
    infos.SetHistory(Wrapped(history.AsSuccess()->Result().PresentBoxes()));
    infos.SetIsOverDisplayable(box.AsSuccess()->Result().IsOverDisplayable());
    co_return Result::Success(std::move(infos));
}

Platform::Task<ReceivePresentBoxUseCase::Answer> ReceivePresentBoxUseCase::ExecuteImpl(Ids ids) {
    // The ids are moved away here and must not be read further down.
    auto receive = m_repository.RecievePresent(std::move(ids));
    const auto received = co_await receive;
    if (const auto* failure = received.AsFailure()) {
        co_return Result::Failure<ReceivePresentBoxUseCaseOutput>(*failure);
    }
    const auto& result = received.AsSuccess()->Result();

    // The presents are the player's from here on: the history and the balances only complete the
    // answer, each left absent when it cannot be read.
    auto historyRead = ReadAfterCommit(m_repository.GetHistoryList());
    const auto history = co_await historyRead;
    auto playerRead = ReadAfterCommit(m_playerRepository.GetHeaderInfoRefresh());
    const auto player = co_await playerRead;

    PresentBoxInfos boxes;
    boxes.SetPresentBoxs(Wrapped(result.PresentBoxes()));
    // Skipping the setter keeps the history absent, which callers can tell from a history that was
    // read and is empty.
    if (history) {
        boxes.SetHistory(Wrapped(history->PresentBoxes()));
    }
    std::vector<ReceivePresentBoxUseCaseOutput::RewardInfo> rewards;
    rewards.reserve(result.PresentInfo().size());
    // Grants are copied one for one: two with the same name stay two rewards and are not summed.
    for (const auto& [name, quantity] : result.PresentInfo()) {
        rewards.emplace_back(name, quantity);
    }
    ReceivePresentBoxUseCaseOutput output;
    output.SetBoxs(std::move(boxes));
    output.SetRewardInfos(std::move(rewards));
    // Two conditions are needed: the read must have given a value, and the pointer inside it must
    // not be null before it is followed.
    if (player && *player) {
        output.SetCrystal((*player)->Crystal());
        output.SetFightStar((*player)->FightStar());
    }
    output.SetIsOverDisplayable(result.IsOverDisplayable());
    output.SetIsHavingFull(result.IsOverflow());
    output.SetIsTimeOut(result.IsTimeOut());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::PresentBox

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PresentBox::FetchPresentBoxesUseCase::InstanceResult,
    ::VRDA::UseCase::PresentBox::FetchPresentBoxesUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PresentBox::ReceivePresentBoxUseCase::InstanceResult,
    ::VRDA::UseCase::PresentBox::ReceivePresentBoxUseCase::InstanceProtocol>;
