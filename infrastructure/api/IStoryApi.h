/*
 * Abstract asynchronous reads that walk down each kind of story, and the one call that reports a
 * novel as finished. Main stories go from chapter to story, side stories from fighter to story,
 * event stories from event to story. Card stories have one level more: fighter, card, story.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/ChapterData.h"
#include "infrastructure/data/story/ChoiceData.h"
#include "infrastructure/data/story/EventData.h"
#include "infrastructure/data/story/ResultData.h"
#include "infrastructure/data/story/StoryCardData.h"
#include "infrastructure/data/story/StoryData.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The story selection screens (main, side, card and event stories) and the end of a novel.
class IStoryApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    // Shortens the list type inside this class; the alias adds no type of its own, so values pass
    // freely between List and Data::List.
    template <class T>
    using List = Data::List<T>;

    virtual ~IStoryApi() = default;

    virtual Platform::Task<Response<List<Data::Story::ChapterData>>> GetMainStoryChapterList() = 0;
    virtual Platform::Task<Response<List<Data::Story::MainStoryData>>> GetMainStoryList(
        std::int32_t chapterId) = 0;
    virtual Platform::Task<Response<List<Data::Story::StoryFighterData>>> GetSideStoryFighterList() = 0;
    virtual Platform::Task<Response<List<Data::Story::SideStoryData>>> GetSideStoryList(
        std::int32_t fighterId) = 0;
    virtual Platform::Task<Response<List<Data::Story::StoryFighterData>>> GetCardStoryFighterList() = 0;
    virtual Platform::Task<Response<List<Data::Story::StoryCardData>>> GetCardStoryCardList(
        std::int32_t fighterId) = 0;
    // Takes the card id, not the fighter id of the step before; both are std::int32_t, so passing
    // the wrong one compiles.
    virtual Platform::Task<Response<List<Data::Story::StoryData>>> GetCardStoryList(std::int32_t cardId) = 0;
    virtual Platform::Task<Response<List<Data::Story::EventData>>> GetEventStoryEventList() = 0;
    virtual Platform::Task<Response<List<Data::Story::StoryData>>> GetEventStoryList(
        std::int32_t eventId) = 0;
    // The choices travel together with the story id in a vector taken by value; an empty vector is
    // a valid argument for a story without choices.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Story::ResultData>>> FinishNovel(
        std::int32_t storyId, std::vector<Data::Story::ChoiceData> selectedChoiceList) = 0;
};

}  // namespace VRDA::Infrastructure::Api
