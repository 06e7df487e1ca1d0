/*
 * Answers a card id with its story episodes through two chained lookups: the card's chapters
 * first, then the episodes of those chapters' ids, which are finally wrapped in the use case's
 * output.
 */
#include "usecase/story/FindEpisodesByCardIdUseCase.h"

#include <utility>

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Story {

namespace ResultExt = Domain::System::ResultExt;

Platform::Task<FindEpisodesByCardIdUseCase::Answer> FindEpisodesByCardIdUseCase::ExecuteImpl(
    Domain::Card::CardId cardId) {
    // The lambda below captures the repository rather than this, so the chained step needs only
    // the repository alive when the chapters arrive.
    auto& stories = m_storyRepository;
    auto episodes = ResultExt::FlatMapAsync(
        stories.FindCardStoryChaptersByCardId(cardId),
        [&stories](const Domain::Story::FindCardStoryChaptersByCardIdResult& chapters) {
            return stories.FindEpisodesByChapterIds(detail::ChapterIdsOf(chapters.CardStoryChapters()));
        });
    return ResultExt::MapAsync(
        std::move(episodes),
        detail::EpisodesOf<FindEpisodesByCardIdUseCaseOutput, Domain::Story::FindEpisodesByChapterIdsResult>);
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByCardIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByCardIdUseCase::InstanceProtocol>;
