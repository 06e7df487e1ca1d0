/*
 * Tells whether the opening tutorial is still due, marks it done and builds the pages of the
 * how-to-play dialog. The tutorial has no flag of its own here: CompleteTutorial finishes a story
 * episode, and IsTutorial reads that same episode's state back through the story repository. The
 * how-to-play pages come from the resource table TutorialImage, while the use case adds only
 * whether this is the first showing.
 */
#include "infrastructure/api/TutorialApi.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "domain/story/IEpisode.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/story/ChoiceData.h"
#include "infrastructure/db/resource/TutorialImage.h"
#include "infrastructure/repository/StoryRepository.h"
#include "infrastructure/repository/TutorialRepository.h"
#include "platform/core/Log.h"
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"
#include "usecase/story/FinishNovelUseCase.h"
#include "usecase/tutorial/IsHowToPlayTutorialUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Data::Tutorial::TutorialHowToPlayData;
using UseCase::Story::FindEpisodesByChpterIdUseCase;

// Whether the tutorial episode is still to be read; an answer without it is the failure with no
// code, title or message.
Platform::Task<ITutorialApi::Response<bool>> Pending(std::unique_ptr<FindEpisodesByChpterIdUseCase> useCase) {
    Platform::Task<FindEpisodesByChpterIdUseCase::Answer> executing =
        useCase->Execute(FindEpisodesByChpterIdUseCase::FindEpisodesByChpterIdProtocol::Create(
            TutorialApi::TutorialChapterId));
    const auto result = co_await executing;
    // Checked before the loop, which dereferences AsSuccess() without a test.
    if (const auto* failure = result.AsFailure()) {
        Platform::Task<ITutorialApi::Response<bool>> failed =
            FacadeFrame::Fail<ITutorialApi::Response<bool>>(*failure);
        co_return co_await failed;
    }
    // Null entries are skipped and the first episode with the tutorial's id decides. Every state
    // other than Read counts as pending, so an episode that was opened but not finished still
    // answers true.
    for (const auto& episode : result.AsSuccess()->Result().Episodes()) {
        if (episode && episode->Id().Value() == TutorialApi::TutorialEpisodeId) {
            co_return ITutorialApi::Response<bool>::Success(episode->State() != Domain::Story::State::Read);
        }
    }
    co_return ITutorialApi::Response<bool>::Failure(::VRDA::Infrastructure::Response::ErrorType::None,
                                                    std::string(), std::string());
}

std::shared_ptr<const TutorialHowToPlayData> Pages(TutorialHowToPlayData::Type type, bool isFirstTransition,
                                                   Platform::Sqlite::Database& resource) {
    const auto rows = ResourceRows::All<DB::Resource::TutorialImage>(resource);
    // Holds pointers into rows, so rows must stay alive and unchanged until the record is built.
    std::vector<const DB::Resource::TutorialImage*> pages;
    for (const auto& row : rows) {
        if (row.TutorialType == static_cast<std::int32_t>(type)) {
            pages.push_back(&row);
        }
    }
    // The sort is stable so that pages with equal SortNum keep their table order, which also
    // settles which of two pages with one picture comes first and is kept. SortNum 2, 1, 1 gives
    // the two 1s in row order, then the 2.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const auto* left, const auto* right) { return left->SortNum < right->SortNum; });
    std::vector<std::string> titles;
    TutorialHowToPlayData::PageMap dictionary;
    for (const auto* page : pages) {
        // The dialog shows one page per picture; a second page with the same picture is a data fault
        // that costs only that page.
        if (!dictionary.TryAdd(page->Image, page->DisplayCaption())) {
            Platform::Log::Warning("how-to-play kind " + std::to_string(static_cast<std::int32_t>(type)) +
                                   ": a second page shows picture " + page->Image + " and is left out");
            continue;
        }
        // Added only after the picture was accepted, which keeps titles and dictionary at the same
        // count: pictures a, b, a give two titles and two entries.
        titles.push_back(page->TutorialTitle);
    }
    return std::make_shared<const TutorialHowToPlayData>(isFirstTransition, std::move(titles),
                                                         std::move(dictionary));
}

}  // namespace

// Pending is started directly rather than through FacadeFrame, so an exception from creating the
// use case is turned into a faulted task here.
Platform::Task<ITutorialApi::Response<bool>> TutorialApi::IsTutorial() {
    try {
        return Pending(
            std::make_unique<FindEpisodesByChpterIdUseCase>(Repository::StoryRepository::Instance()));
    } catch (...) {
        return Platform::Tasks::FromException<Response<bool>>(std::current_exception());
    }
}

// IsTutorial turns false only once the story answer shows this episode as Read, so both must keep
// using the same episode id.
Platform::Task<ITutorialApi::ResponseSimple> TutorialApi::CompleteTutorial() {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Story::FinishNovelUseCase>(
                Repository::StoryRepository::Instance());
        },
        UseCase::Story::FinishNovelUseCase::FinishNovelProtocol::Create(
            TutorialEpisodeId, std::vector<Data::Story::ChoiceData>()));
}

// The kind is needed twice: in the protocol for the use case, and captured for Pages, which
// filters the table by it. The record holds its own copies of the texts and does not depend on the
// database afterwards.
Platform::Task<ITutorialApi::Response<std::shared_ptr<const TutorialHowToPlayData>>>
TutorialApi::GetTutorialHowToPlayData(TutorialHowToPlayData::Type type) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Tutorial::IsHowToPlayTutorialUseCase>(
                Repository::TutorialRepository::Instance());
        },
        UseCase::Tutorial::IsHowToPlayTutorialUseCase::GetHowToPlayProtocol::Create(type),
        [type](bool isFirstTransition, Platform::Sqlite::Database& resource) {
            return Pages(type, isFirstTransition, resource);
        });
}

}  // namespace VRDA::Infrastructure::Api
