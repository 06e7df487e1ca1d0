/*
 * Gathers a fighter's card stories in three reads, one after another: the chapters, the master
 * cards those chapters name, and the album. The first failure ends the run and is returned as the
 * answer, so a caller gets the three lists together or none of them.
 */
#include "usecase/story/FindCardStoryInfoByFighterIdUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Story {

using Domain::System::Result;

Platform::Task<FindCardStoryInfoByFighterIdUseCase::Answer> FindCardStoryInfoByFighterIdUseCase::ExecuteImpl(
    Domain::Fighter::FighterId fighterId) {
    using Output = FindCardStoryInfoByFighterIdUseCaseOutput;

    auto chaptersTask = m_storyRepository.FindCardStoryChaptersByFighterId(fighterId);
    const auto chapters = co_await chaptersTask;
    if (const auto* failure = chapters.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // Used again after two more waits; that works because chapters stays in the coroutine's frame
    // until the end.
    const auto& cardChapters = chapters.AsSuccess()->Result().CardStoryChapters();

    // One id per chapter, in chapter order and with repeats kept. A fighter without chapters gives
    // an empty list, and the card and album reads still take place.
    std::vector<Domain::Card::CardId> cardIds;
    cardIds.reserve(cardChapters.size());
    for (const auto& chapter : cardChapters) {
        cardIds.push_back(Required(chapter)->Card().Id());
    }
    auto cardsTask = m_cardRepository.FindByIds(std::move(cardIds));
    const auto cards = co_await cardsTask;
    if (const auto* failure = cards.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    // The album is read again: a card story may have been opened since it was cached.
    auto albumTask = m_albumRepository.FetchAllAlbumCards(true);
    const auto album = co_await albumTask;
    if (const auto* failure = album.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    // Built only now, when the AsFailure checks above have ruled out a failure in each read.
    Output output;
    output.SetCards(cards.AsSuccess()->Result().Cards());
    output.SetAlbumCards(album.AsSuccess()->Result().AlbumCards());
    output.SetCardStoryChapters(cardChapters);
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindCardStoryInfoByFighterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindCardStoryInfoByFighterIdUseCase::InstanceProtocol>;
