/*
 * Holds the two steps around a change to an owned card. FindAndChange reads the card and applies
 * the change before anything is sent, and passes failures on; LookUpChangedCard runs after the
 * change and answers with whatever it could read.
 */
#include "usecase/mycard/ChangedCardLookup.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using CardResult = Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>>;

Platform::Task<ChangedCardInfo> LookUpChangedCard(Domain::Card::IRepository& cardRepository,
                                                  Domain::PlayableFighter::IRepository& fighterRepository,
                                                  std::shared_ptr<const Domain::MyCard::ICard> changed) {
    ChangedCardInfo info;
    // The id must be taken before the next line moves changed away and leaves it null.
    auto cardRead = ReadAfterCommit(cardRepository.FindById(Required(changed)->CardId()));
    info.SetICard(std::move(changed));
    const auto card = co_await cardRead;
    // Either no value or a null card ends the lookup, since the fighter's id comes from the master
    // card.
    if (!card || !*card) {
        co_return info;
    }
    info.SetCCard(*card);
    auto fighterRead = ReadAfterCommit(fighterRepository.FindById((*card)->FighterId()));
    const auto fighter = co_await fighterRead;
    if (fighter) {
        info.SetIFighter(*fighter);
    }
    co_return info;
}

Platform::Task<CardResult> FindAndChange(Domain::MyCard::IRepository& myCardRepository,
                                         Domain::MyCard::CardId id, CardChange change) {
    auto cardRead = myCardRepository.FindById(id);
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Domain::System::Result::Failure<std::shared_ptr<const Domain::MyCard::ICard>>(*failure);
    }
    // A refusal by change is returned unaltered, so callers check one result for both steps.
    co_return change(*Required(found.AsSuccess()->Result()));
}

}  // namespace VRDA::UseCase::MyCard
