#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/story/IRepository.h"
#include "domain/system/Result.h"
#include "platform/async/Task.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Story::detail {

// The chapters that the story repository finds for a list of fighters.
template <class Chapters>
using FindByFighterIds = Platform::Task<Domain::System::IResult<Chapters>> (Domain::Story::IRepository::*)(
    std::vector<Domain::Fighter::FighterId>);

// Every fighter of the player, then the chapters of all of them (find); fill puts the chapters into
// the output's StoryInfo.
template <class Output, class Chapters, class Fill>
Platform::Task<Domain::System::IResult<Output>> FightersWithChapters(
    Domain::PlayableFighter::IRepository* fighterRepository, Domain::Story::IRepository* storyRepository,
    FindByFighterIds<Chapters> find, Fill fill) {
    using Domain::System::Result;

    auto fightersTask = fighterRepository->FetchFighters();
    const auto fighters = co_await fightersTask;
    if (const auto* failure = fighters.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& all = fighters.AsSuccess()->Result().Fighters();
    std::vector<Domain::Fighter::FighterId> ids;
    ids.reserve(all.size());
    for (const auto& fighter : all) {
        ids.push_back(Required(fighter)->Id());
    }

    auto chaptersTask = (storyRepository->*find)(std::move(ids));
    const auto chapters = co_await chaptersTask;
    if (const auto* failure = chapters.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    typename Output::StoryInfo info;
    info.SetFighters(all);
    fill(info, chapters.AsSuccess()->Result());
    Output output;
    output.SetInfo(std::move(info));
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Story::detail
