#pragma once

#include <cstdint>

#include "domain/card/CardId.h"
#include "domain/story/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/story/EpisodeLists.h"

namespace VRDA::UseCase::Story {

class FindEpisodesByCardIdUseCaseOutput final : public detail::EpisodesOutput {};

// The episodes of a master card's card story.
class FindEpisodesByCardIdUseCase final
    : public UseCase<FindEpisodesByCardIdUseCaseOutput, Domain::Card::CardId> {
public:
    struct FindEpisodesByCardIdProtocol {
        static ValueProtocol<Domain::Card::CardId, std::int32_t> Create(std::int32_t cardId) {
            return ValueProtocol<Domain::Card::CardId, std::int32_t>(cardId);
        }
    };

    explicit FindEpisodesByCardIdUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Card::CardId cardId) override;

private:
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FindEpisodesByCardIdUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FindEpisodesByCardIdUseCase::InstanceProtocol>;
