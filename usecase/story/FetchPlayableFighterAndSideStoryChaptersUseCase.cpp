/*
 * Pairs the player's fighters with their side story chapters by handing the shared
 * FightersWithChapters coroutine two repositories, the search to run and a way to store its
 * result.
 */
#include "usecase/story/FetchPlayableFighterAndSideStoryChaptersUseCase.h"

#include "usecase/story/FighterStoryChapters.h"

namespace VRDA::UseCase::Story {

Platform::Task<FetchPlayableFighterAndSideStoryChaptersUseCase::Answer>
FetchPlayableFighterAndSideStoryChaptersUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    using Output = FetchPlayableFighterAndSideStoryChaptersUseCaseOutput;
    using Chapters = Domain::Story::FindSideStoryChaptersByFighterIdsResult;
    // Output appears only in the helper's return type, so the compiler cannot deduce it and it
    // must be named here.
    return detail::FightersWithChapters<Output, Chapters>(
        &m_playableFighterRepository, &m_storyRepository,
        &Domain::Story::IRepository::FindSideStoryChaptersByFighterIds,
        [](Output::StoryInfo& info, const Chapters& chapters) {
            // The helper has already put the fighters into info, so only the chapters are set.
            info.SetSideStoryChapters(chapters.SideStoryChapters());
        });
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FetchPlayableFighterAndSideStoryChaptersUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FetchPlayableFighterAndSideStoryChaptersUseCase::InstanceProtocol>;
