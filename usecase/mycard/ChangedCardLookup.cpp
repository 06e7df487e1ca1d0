#include "usecase/mycard/ChangedCardLookup.h"

#include "usecase/ReadAfterCommit.h"

namespace VRDA::UseCase::MyCard {

Platform::Task<ChangedCardLookup> LookUpChangedCard(Domain::Card::IRepository& cardRepository,
                                                    Domain::PlayableFighter::IRepository& fighterRepository,
                                                    Domain::Card::CardId cardId) {
    ChangedCardLookup found;
    auto cardRead = ReadAfterCommit(cardRepository.FindById(cardId));
    const auto card = co_await cardRead;
    if (!card || !*card) {
        co_return found;
    }
    found.card = *card;
    auto fighterRead = ReadAfterCommit(fighterRepository.FindById(found.card->FighterId()));
    const auto fighter = co_await fighterRead;
    if (fighter) {
        found.fighter = *fighter;
    }
    co_return found;
}

}  // namespace VRDA::UseCase::MyCard
