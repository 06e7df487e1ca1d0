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
        static ValueProtocol<Domain::Story::ChapterId, std::int32_t> Create(std::int32_t chapterId) {
            return ValueProtocol<Domain::Story::ChapterId, std::int32_t>(chapterId);
        }
    };

    explicit FindEpisodesByChpterIdUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Story::ChapterId chapterId) override;

private:
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story
