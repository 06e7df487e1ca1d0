/*
 * Answers a chapter id with the chapter's episodes: one repository lookup, whose success is mapped
 * into the use case's output.
 */
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Story {

Platform::Task<FindEpisodesByChpterIdUseCase::Answer> FindEpisodesByChpterIdUseCase::ExecuteImpl(
    Domain::Story::ChapterId chapterId) {
    return Domain::System::ResultExt::MapAsync(
        m_storyRepository.FindEpisodesByChapterId(chapterId),
        detail::EpisodesOf<FindEpisodesByChpterIdUseCaseOutput,
                           Domain::Story::FindEpisodesByChapterIdResult>);
}

}  // namespace VRDA::UseCase::Story

// Pairs with the header's extern template: including files rely on this instantiation when they
// link.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByChpterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByChpterIdUseCase::InstanceProtocol>;
