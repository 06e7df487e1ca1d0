/*
 * Answers a fighter id with the episodes of the fighter's side story: the side story chapters are
 * looked up first, their ids select the episodes in a second call, and the result is wrapped in
 * the use case's output.
 */
#include "usecase/story/FindEpisodesByFighterIdUseCase.h"

#include <utility>

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Story {

namespace ResultExt = Domain::System::ResultExt;

Platform::Task<FindEpisodesByFighterIdUseCase::Answer> FindEpisodesByFighterIdUseCase::ExecuteImpl(
    Domain::Fighter::FighterId fighterId) {
    // Capturing this reference instead of this keeps the second lookup independent of the use case
    // object; the repository must still exist when the lambda runs.
    auto& stories = m_storyRepository;
    auto episodes = ResultExt::FlatMapAsync(
        stories.FindSideStoryChaptersByFighterId(fighterId),
        [&stories](const Domain::Story::FindSideStoryChaptersByFighterIdResult& chapters) {
            return stories.FindEpisodesByChapterIds(detail::ChapterIdsOf(chapters.SideStoryChapters()));
        });
    return ResultExt::MapAsync(std::move(episodes),
                               detail::EpisodesOf<FindEpisodesByFighterIdUseCaseOutput,
                                                  Domain::Story::FindEpisodesByChapterIdsResult>);
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByFighterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByFighterIdUseCase::InstanceProtocol>;
