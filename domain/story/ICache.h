/*
 * Declares the asynchronous cache for chapters and episodes. Data enters through Store, one
 * overload for each chapter kind, and through Append for episodes; it leaves through finders by
 * id, fighter or card and through the All functions. Store replaces and Append merges, so a
 * partial list is fit for Append but would drop the other chapters of its kind in Store. Each call
 * yields a Task with an IResult, whose failure is to be read as a miss.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/fighter/FighterId.h"
#include "domain/story/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Story {

// The memory cache behind the story repository. A failure means the cache holds nothing for the
// request.
class ICache {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ICache() = default;

    // Each Store replaces every cached chapter of its kind and answers the chapters now cached.
    virtual Platform::Task<System::IResult<CStoreMainStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const IMainStoryChapter>> chapters) = 0;
    // The overload is chosen by the element type of the vector, so a bare {} is ambiguous; an
    // empty list has to be passed as a typed vector.
    virtual Platform::Task<System::IResult<CStoreSideStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const ISideStoryChapter>> chapters) = 0;
    // Storing chapters 1 and 2 and later 2 and 3 leaves 2 and 3 cached, while the other kinds keep
    // what they had.
    virtual Platform::Task<System::IResult<CStoreCardStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const ICardStoryChapter>> chapters) = 0;
    virtual Platform::Task<System::IResult<CStoreEventStoryChaptersResult>> Store(
        std::vector<std::shared_ptr<const IEventStoryChapter>> chapters) = 0;
    // Adds or replaces episodes, kept per chapter by episode id, and answers the cached episodes of
    // every chapter.
    virtual Platform::Task<System::IResult<CAppendResult>> Append(
        std::vector<std::shared_ptr<const IEpisode>> episodes) = 0;

    // Lookup by chapter id is split by kind, so the caller has to know the kind beforehand and
    // gets its full interface without a cast.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IMainStoryChapter>>>
    FindMainStoryChapterById(ChapterId id) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const ISideStoryChapter>>>
    FindSideStoryChapterById(ChapterId id) = 0;
    virtual Platform::Task<System::IResult<CFindSideStoryChaptersByFighterIdResult>>
    FindSideStoryChaptersByFighterId(Fighter::FighterId id) = 0;
    // The ids are taken by value, since a reference could outlive the caller's vector while the
    // task is still running.
    virtual Platform::Task<System::IResult<CFindSideStoryChaptersByFighterIdsResult>>
    FindSideStoryChaptersByFighterIds(std::vector<Fighter::FighterId> ids) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICardStoryChapter>>>
    FindCardStoryChapterById(ChapterId id) = 0;
    virtual Platform::Task<System::IResult<CFindCardStoryChaptersByCardIdResult>>
    FindCardStoryChaptersByCardId(Domain::Card::CardId id) = 0;
    // A card chapter has no fighter getter of its own; its fighter is the one in Card().
    virtual Platform::Task<System::IResult<CFindCardStoryChaptersByFighterIdResult>>
    FindCardStoryChaptersByFighterId(Fighter::FighterId id) = 0;
    virtual Platform::Task<System::IResult<CFindCardStoryChaptersByFighterIdsResult>>
    FindCardStoryChaptersByFighterIds(std::vector<Fighter::FighterId> ids) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IEventStoryChapter>>>
    FindEventStoryChapterById(ChapterId id) = 0;
    // Event chapters are found by chapter id only; a caller that starts from an event id must
    // first work out the chapter ids or filter on EventId().
    virtual Platform::Task<System::IResult<CFindEventStoryChapterByIdsResult>> FindEventStoryChapterByIds(
        std::vector<ChapterId> ids) = 0;
    virtual Platform::Task<System::IResult<CFindEpisodesByChapterIdResult>> FindEpisodesByChapterId(
        ChapterId id) = 0;
    virtual Platform::Task<System::IResult<CFindEpisodesByChapterIdsResult>> FindEpisodesByChapterIds(
        std::vector<ChapterId> ids) = 0;
    // The chapter is not passed in, although episodes are kept per chapter, so an implementation
    // has to find the episode from its id alone.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IEpisode>>> FindEpisodeByEpisodeId(
        EpisodeId id) = 0;
    // Like the three functions below, answers one kind only; there is no call that spans all
    // kinds.
    virtual Platform::Task<System::IResult<CAllMainStoryChaptersResult>> AllMainStoryChapters() = 0;
    virtual Platform::Task<System::IResult<CAllSideStoryChaptersResult>> AllSideStoryChapters() = 0;
    virtual Platform::Task<System::IResult<CAllCardStoryChaptersResult>> AllCardStoryChapters() = 0;
    virtual Platform::Task<System::IResult<CAllEventStoryChaptersResult>> AllEventStoryChapters() = 0;
};

}  // namespace VRDA::Domain::Story
