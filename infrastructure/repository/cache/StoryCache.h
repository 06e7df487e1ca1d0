#pragma once

#include <memory>
#include <vector>

#include "domain/story/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The story chapters and episodes that the story repository built from the server's lists: one
// store per chapter kind, each replaced whole by the refresh of its kind, and the episodes by
// chapter, which refreshes only add to or overwrite. Nothing is written to the device.
class StoryCache {
public:
    StoryCache() = delete;

    class StoryCacheImpl;

    // The process-wide cache, made on first use.
    static StoryCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task; a miss is the unexpected
// failure with an empty message. Each map walks in the order its keys were first inserted.
class StoryCache::StoryCacheImpl final : public Domain::Story::ICache, public IDisposable {
public:
    using ChapterId = Domain::Story::ChapterId;
    using EpisodeId = Domain::Story::EpisodeId;
    using EpisodePtr = std::shared_ptr<const Domain::Story::IEpisode>;
    using EpisodeMap = Platform::OrderedMap<EpisodeId, EpisodePtr>;

    // Each Store empties its kind's store and inserts the chapters in order; a second chapter of the
    // same id faults the task, leaving the chapters inserted before it.
    Platform::Task<Domain::System::IResult<Domain::Story::CStoreMainStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const Domain::Story::IMainStoryChapter>> chapters) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CStoreSideStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const Domain::Story::ISideStoryChapter>> chapters) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CStoreCardStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>> chapters) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CStoreEventStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const Domain::Story::IEventStoryChapter>> chapters) override;
    // Sets each episode under its chapter, replacing one of the same id in its place; answers every
    // chapter's episodes.
    Platform::Task<Domain::System::IResult<Domain::Story::CAppendResult>> Append(
        std::vector<EpisodePtr> episodes) override;

    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Story::IMainStoryChapter>>>
    FindMainStoryChapterById(ChapterId id) override;
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Story::ISideStoryChapter>>>
    FindSideStoryChapterById(ChapterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindSideStoryChaptersByFighterIdResult>>
    FindSideStoryChaptersByFighterId(Domain::Fighter::FighterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindSideStoryChaptersByFighterIdsResult>>
    FindSideStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) override;
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Story::ICardStoryChapter>>>
    FindCardStoryChapterById(ChapterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindCardStoryChaptersByCardIdResult>>
    FindCardStoryChaptersByCardId(Domain::Card::CardId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindCardStoryChaptersByFighterIdResult>>
    FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindCardStoryChaptersByFighterIdsResult>>
    FindCardStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) override;
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Story::IEventStoryChapter>>>
    FindEventStoryChapterById(ChapterId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindEventStoryChapterByIdsResult>>
    FindEventStoryChapterByIds(std::vector<ChapterId> ids) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CFindEpisodesByChapterIdResult>>
    FindEpisodesByChapterId(ChapterId id) override;
    // Chapter after chapter in argument order; an id without episodes faults the task.
    Platform::Task<Domain::System::IResult<Domain::Story::CFindEpisodesByChapterIdsResult>>
    FindEpisodesByChapterIds(std::vector<ChapterId> ids) override;
    Platform::Task<Domain::System::IResult<EpisodePtr>> FindEpisodeByEpisodeId(EpisodeId id) override;
    Platform::Task<Domain::System::IResult<Domain::Story::CAllMainStoryChaptersResult>> AllMainStoryChapters()
        override;
    Platform::Task<Domain::System::IResult<Domain::Story::CAllSideStoryChaptersResult>> AllSideStoryChapters()
        override;
    Platform::Task<Domain::System::IResult<Domain::Story::CAllCardStoryChaptersResult>> AllCardStoryChapters()
        override;
    Platform::Task<Domain::System::IResult<Domain::Story::CAllEventStoryChaptersResult>>
    AllEventStoryChapters() override;

    // Empties all five maps.
    void Dispose() override;

private:
    Platform::OrderedMap<ChapterId, std::shared_ptr<const Domain::Story::IMainStoryChapter>>
        m_mainStoryChapterCache;
    Platform::OrderedMap<ChapterId, std::shared_ptr<const Domain::Story::ISideStoryChapter>>
        m_sideStoryChapterCache;
    Platform::OrderedMap<ChapterId, std::shared_ptr<const Domain::Story::ICardStoryChapter>>
        m_cardStoryChapterCache;
    Platform::OrderedMap<ChapterId, std::shared_ptr<const Domain::Story::IEventStoryChapter>>
        m_eventStoryChapterCache;
    Platform::OrderedMap<ChapterId, EpisodeMap> m_episodeCache;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
