#pragma once

#include "infrastructure/api/IStoryApi.h"

namespace VRDA::Infrastructure::Api {

// Every list is whole when the response arrives, so a missing picture or script row faults the
// operation that needed it. Fighters without a picture row are not listed.
class StoryApi final : public IStoryApi {
public:
    Platform::Task<Response<List<Data::Story::ChapterData>>> GetMainStoryChapterList() override;
    Platform::Task<Response<List<Data::Story::MainStoryData>>> GetMainStoryList(
        std::int32_t chapterId) override;
    Platform::Task<Response<List<Data::Story::StoryFighterData>>> GetSideStoryFighterList() override;
    Platform::Task<Response<List<Data::Story::SideStoryData>>> GetSideStoryList(
        std::int32_t fighterId) override;
    Platform::Task<Response<List<Data::Story::StoryFighterData>>> GetCardStoryFighterList() override;
    // Only the cards the player holds.
    Platform::Task<Response<List<Data::Story::StoryCardData>>> GetCardStoryCardList(
        std::int32_t fighterId) override;
    Platform::Task<Response<List<Data::Story::StoryData>>> GetCardStoryList(std::int32_t cardId) override;
    // An event without story chapters is listed with no banner.
    Platform::Task<Response<List<Data::Story::EventData>>> GetEventStoryEventList() override;
    Platform::Task<Response<List<Data::Story::StoryData>>> GetEventStoryList(std::int32_t eventId) override;
    // Rewards by kind, equal kinds in the server's order; both lists are empty for a second reading.
    Platform::Task<Response<std::shared_ptr<const Data::Story::ResultData>>> FinishNovel(
        std::int32_t storyId, std::vector<Data::Story::ChoiceData> selectedChoiceList) override;
};

}  // namespace VRDA::Infrastructure::Api
