/*
 * Pairs the player's fighters with their card story chapters. The order of the reads and the
 * handling of failures lie in FightersWithChapters; this code only chooses the search and the
 * field to fill.
 */
#include "usecase/story/FetchPlayableFighterUseCase.h"

#include "usecase/story/FighterStoryChapters.h"

namespace VRDA::UseCase::Story {

Platform::Task<FetchPlayableFighterUseCase::Answer> FetchPlayableFighterUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    using Output = FetchPlayableFighterUseCaseOutput;
    using Chapters = Domain::Story::FindCardStoryChaptersByFighterIdsResult;
    return detail::FightersWithChapters<Output, Chapters>(
        &m_playableFighterRepository, &m_storyRepository,
        &Domain::Story::IRepository::FindCardStoryChaptersByFighterIds,
        [](Output::StoryInfo& info, const Chapters& chapters) {
            // Runs only after both reads succeeded, since the helper returns early on either
            // failure.
            info.SetCardStoryChapters(chapters.CardStoryChapters());
        });
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FetchPlayableFighterUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FetchPlayableFighterUseCase::InstanceProtocol>;
