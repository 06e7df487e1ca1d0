/*
 * Runs locking and unlocking through one sequence, in which the subclass's Change alone decides
 * the flag. The card is read and changed, then sent, then its master card is read for the answer.
 * Failures up to the send are returned; a failed master card read is not.
 */
#include "usecase/mycard/LockCardUseCase.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"
#include "usecase/mycard/ChangedCardLookup.h"

namespace VRDA::UseCase::MyCard::detail {

using Domain::System::Result;

Platform::Task<LockStateUseCase::Answer> LockStateUseCase::ExecuteImpl(Domain::MyCard::CardId id) {
    // The lambda captures this, so the use case must stay alive until the change has ended.
    auto change = FindAndChange(m_myCardRepository, id,
                                [this](const Domain::MyCard::ICard& card) { return Change(card); });
    const auto changed = co_await change;
    if (const auto* failure = changed.AsFailure()) {
        co_return Result::Failure<LockCardInfo>(*failure);
    }
    auto send = m_myCardRepository.LockUnlock(changed.AsSuccess()->Result());
    const auto sent = co_await send;
    if (const auto* failure = sent.AsFailure()) {
        co_return Result::Failure<LockCardInfo>(*failure);
    }
    // The server holds the new flag from here on: the master card only completes the answer.
    const auto& card = Required(sent.AsSuccess()->Result());
    auto masterRead = ReadAfterCommit(m_cardRepository.FindById(card->CardId()));
    const auto master = co_await masterRead;

    LockCardInfo info;
    info.SetCard(master ? *master : nullptr);
    info.SetMycard(card);
    co_return Result::Success(std::move(info));
}

}  // namespace VRDA::UseCase::MyCard::detail

// One instantiation serves both LockCardUseCase and UnlockCardUseCase, as they share this base.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::detail::LockStateUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::detail::LockStateUseCase::InstanceProtocol>;
