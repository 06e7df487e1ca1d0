/*
 * Declares the lookup of one chapter's episodes: a caller wraps a raw id through the nested
 * Create, and the UseCase base leads to ExecuteImpl, which asks the story repository.
 */
#pragma once

#include <cstdint>

#include "domain/story/ChapterId.h"
#include "domain/story/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/story/EpisodeLists.h"

namespace VRDA::UseCase::Story {

class FindEpisodesByChpterIdUseCaseOutput final : public detail::EpisodesOutput {};

// The episodes of one chapter.
class FindEpisodesByChpterIdUseCase final
    : public UseCase<FindEpisodesByChpterIdUseCaseOutput, Domain::Story::ChapterId> {
public:
    struct FindEpisodesByChpterIdProtocol {
        // Takes the id as a plain 32-bit integer, so callers need not build a ChapterId, the type
        // ExecuteImpl receives.
        static ValueProtocol<Domain::Story::ChapterId, std::int32_t> Create(std::int32_t chapterId) {
            return ValueProtocol<Domain::Story::ChapterId, std::int32_t>(chapterId);
        }
    };

    explicit FindEpisodesByChpterIdUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Story::ChapterId chapterId) override;

private:
    // Held by reference and not owned, so the repository must outlive this use case.
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByChpterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByChpterIdUseCase::InstanceProtocol>;
