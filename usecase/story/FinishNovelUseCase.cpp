/*
 * Turns the raw ids of a finished scene into domain types, then looks up the episode, marks it
 * read and reports it with the choices to the story repository. Each of these three steps can
 * fail, and a failure ends the run with that same failure under this use case's output type.
 */
#include "usecase/story/FinishNovelUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Story {

using Domain::System::IResult;
using Domain::System::Result;

IResult<FinishNovelUseCaseInput> FinishNovelUseCase::FinishNovelProtocol::Impl::ToUseCaseProtocol() const {
    std::vector<FinishNovelUseCaseInput::NovelInfo> novelInfos;
    novelInfos.reserve(m_choices.size());
    // Order and duplicates are kept: the pairs (0, 1), (2, 0) give two entries, group 0 choice 1
    // and then group 2 choice 0.
    for (const auto& [groupIndex, choiceIndex] : m_choices) {
        novelInfos.emplace_back(Domain::Story::GroupIndex(groupIndex),
                                Domain::Story::ChoiceIndex(choiceIndex));
    }
    return Result::Success(
        FinishNovelUseCaseInput(Domain::Story::EpisodeId(m_episodeId), std::move(novelInfos)));
}

Platform::Task<FinishNovelUseCase::Answer> FinishNovelUseCase::ExecuteImpl(FinishNovelUseCaseInput input) {
    using Output = FinishNovelUseCaseOutput;

    auto episodeTask = m_storyRepository.FindEpisodeByEpisodeId(input.EpisodeId());
    const auto episode = co_await episodeTask;
    if (const auto* failure = episode.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // This step works on the fetched episode; if it fails, nothing has been reported to the
    // repository yet.
    const auto read = Required(episode.AsSuccess()->Result())->Read();
    if (const auto* failure = read.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    std::vector<Domain::Story::IRepository::Choice> choices;
    choices.reserve(input.NovelInfos().size());
    // The input was taken by value, so the coroutine still holds it here, after the first await.
    for (const auto& info : input.NovelInfos()) {
        choices.emplace_back(info.GroupIndex(), info.ChoiceIndex());
    }
    auto reportTask = m_storyRepository.Read(read.AsSuccess()->Result(), std::move(choices));
    const auto report = co_await reportTask;
    if (const auto* failure = report.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    // Refers into report, which therefore has to stay in scope until the output is filled.
    const auto& readResult = report.AsSuccess()->Result();
    Output output;
    output.SetReadEpisode(readResult.ReadEpisode());
    output.SetUnlockedEpisodes(readResult.UnlockedEpisodes());
    output.SetRewards(readResult.Rewards());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Story

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Story::FinishNovelUseCase::InstanceResult,
                                        ::VRDA::UseCase::Story::FinishNovelUseCase::InstanceProtocol>;
