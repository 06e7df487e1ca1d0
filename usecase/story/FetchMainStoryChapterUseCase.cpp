/*
 * Asks the story repository for all main story chapters and moves the answer into the output
 * record with a single mapping step, without filtering or sorting them.
 */
#include "usecase/story/FetchMainStoryChapterUseCase.h"

#include "domain/system/ResultExt.h"

namespace VRDA::UseCase::Story {

Platform::Task<FetchMainStoryChapterUseCase::Answer> FetchMainStoryChapterUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    return Domain::System::ResultExt::MapAsync(
        m_storyRepository.FetchAllMainStoryChapters(),
        [](const Domain::Story::FetchAllMainStoryChaptersResult& chapters) {
            FetchMainStoryChapterUseCaseOutput output;
            output.SetMainStoryChapters(chapters.MainStoryChapters());
            return output;
        });
}

}  // namespace VRDA::UseCase::Story

// Supplies the code that the header's extern template line promises; without it, callers would
// fail to link.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FetchMainStoryChapterUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FetchMainStoryChapterUseCase::InstanceProtocol>;
