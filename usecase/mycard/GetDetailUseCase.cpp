/*
 * Reads an owned card and then its master card, and answers the two together. The reads run in
 * turn because the second needs the card id found by the first; a failure of either ends the task.
 */
#include "usecase/mycard/GetDetailUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = GetDetailUseCaseOutput;

Platform::Task<GetDetailUseCase::Answer> GetDetailUseCase::ExecuteImpl(Domain::MyCard::CardId id) {
    auto cardRead = m_myCardRepository.FindById(id);
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto card = Required(found.AsSuccess()->Result());
    // A sold card is answered as unexpected even though its read succeeded, and its master card is
    // never asked for.
    if (card->HasSold()) {
        co_return Result::Unexpected<Output>();
    }
    auto masterRead = m_cardRepository.FindById(card->CardId());
    const auto master = co_await masterRead;
    if (const auto* failure = master.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    Output output;
    output.SetCCard(master.AsSuccess()->Result());
    output.SetICard(card);
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::GetDetailUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::GetDetailUseCase::InstanceProtocol>;
