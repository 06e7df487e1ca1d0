#include "usecase/mycard/LockCardUseCase.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard::detail {

using Domain::System::Result;

Platform::Task<LockStateUseCase::Answer> LockStateUseCase::ExecuteImpl(Domain::MyCard::CardId id) {
    auto cardRead = m_myCardRepository.FindById(id);
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<LockCardInfo>(*failure);
    }
    const auto changed = Change(*Required(found.AsSuccess()->Result()));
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
