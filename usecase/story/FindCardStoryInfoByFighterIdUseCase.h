/*
 * Declares the use case that takes one fighter number and answers that fighter's card story
 * chapters, their cards and the album cards. It draws on three repositories, which it refers to
 * but does not own. The caller's plain number is wrapped by Create, and ExecuteImpl receives it as
 * a typed FighterId.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/album/IAlbumCard.h"
#include "domain/album/IRepository.h"
#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/fighter/FighterId.h"
#include "domain/story/IChapter.h"
#include "domain/story/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Story {

// Three separate lists that are not matched by position: Cards()[0] need not be the card of
// CardStoryChapters()[0]. To join them, compare the card id of a chapter with the id of a card.
class FindCardStoryInfoByFighterIdUseCaseOutput {
public:
    // The master card of each chapter, in the master cards' order.
    const std::vector<std::shared_ptr<const Domain::Card::ICard>>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<std::shared_ptr<const Domain::Card::ICard>> value) {
        m_cards = std::move(value);
    }
    // These come from reading the whole album and are not narrowed to the fighter, so the list can
    // hold cards that no chapter here refers to.
    const std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>>& AlbumCards() const noexcept {
        return m_albumCards;
    }
    void SetAlbumCards(std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>> value) {
        m_albumCards = std::move(value);
    }
    // The same list that supplied the card ids, in the order the story repository gave it.
    const std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>>& CardStoryChapters()
        const noexcept {
        return m_cardStoryChapters;
    }
    void SetCardStoryChapters(std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>> value) {
        m_cardStoryChapters = std::move(value);
    }

private:
    std::vector<std::shared_ptr<const Domain::Card::ICard>> m_cards;
    std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>> m_albumCards;
    std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>> m_cardStoryChapters;
};

// A fighter's card stories with their cards, as the album shows them now.
class FindCardStoryInfoByFighterIdUseCase final
    : public UseCase<FindCardStoryInfoByFighterIdUseCaseOutput, Domain::Fighter::FighterId> {
public:
    struct FindCardStoryInfoByFighterIdProtocol {
        // Only wraps the number, so Create(105) reads nothing from a repository.
        static ValueProtocol<Domain::Fighter::FighterId, std::int32_t> Create(std::int32_t fighterId) {
            return ValueProtocol<Domain::Fighter::FighterId, std::int32_t>(fighterId);
        }
    };

    // The arguments are card, album, story, while ExecuteImpl reads story, card, album; the order
    // here has no effect on the order of the reads.
    FindCardStoryInfoByFighterIdUseCase(Domain::Card::IRepository& cardRepository,
                                        Domain::Album::IRepository& albumRepository,
                                        Domain::Story::IRepository& storyRepository)
        : m_cardRepository(cardRepository),
          m_albumRepository(albumRepository),
          m_storyRepository(storyRepository) {}

protected:
    // A coroutine that uses the repository members after its waits, so the use case itself must
    // stay alive until the task has finished.
    Platform::Task<Answer> ExecuteImpl(Domain::Fighter::FighterId fighterId) override;

private:
    Domain::Card::IRepository& m_cardRepository;
    Domain::Album::IRepository& m_albumRepository;
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindCardStoryInfoByFighterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindCardStoryInfoByFighterIdUseCase::InstanceProtocol>;
