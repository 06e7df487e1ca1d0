/*
 * Declares the asynchronous source of story data. Chapters are requested by the key that suits
 * their kind, such as fighter, card or event, and episodes by chapter, event or their own id. Read
 * is the one call that reports something back. Each call yields a Task with an IResult, so the
 * outcome has to be checked before the value is used.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/event/EventId.h"
#include "domain/fighter/FighterId.h"
#include "domain/story/ChoiceIndex.h"
#include "domain/story/GroupIndex.h"
#include "domain/story/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Story {

// The story as the server and the master data tell it: chapters and episodes with their current
// read states.
class IRepository {
public:
    using Choice = std::pair<GroupIndex, ChoiceIndex>;

    // Virtual so that an implementation can be owned and destroyed through this interface.
    virtual ~IRepository() = default;

    // Main story chapters have neither a fighter nor a card to select by, so they are requested as
    // a whole.
    virtual Platform::Task<System::IResult<FetchAllMainStoryChaptersResult>> FetchAllMainStoryChapters() = 0;
    virtual Platform::Task<System::IResult<FindSideStoryChaptersByFighterIdResult>>
    FindSideStoryChaptersByFighterId(Fighter::FighterId id) = 0;
    // Serves several fighters with one call and one result, in place of a separate task for each.
    virtual Platform::Task<System::IResult<FindSideStoryChaptersByFighterIdsResult>>
    FindSideStoryChaptersByFighterIds(std::vector<Fighter::FighterId> ids) = 0;
    // Takes event ids, whereas ICache looks event chapters up by chapter id, so the two calls are
    // not interchangeable.
    virtual Platform::Task<System::IResult<FindEventStoryChaptersByEventIdsResult>>
    FindEventStoryChaptersByEventIds(std::vector<Event::EventId> ids) = 0;
    virtual Platform::Task<System::IResult<FindCardStoryChaptersByCardIdResult>>
    FindCardStoryChaptersByCardId(Domain::Card::CardId id) = 0;
    virtual Platform::Task<System::IResult<FindCardStoryChaptersByFighterIdResult>>
    FindCardStoryChaptersByFighterId(Fighter::FighterId id) = 0;
    virtual Platform::Task<System::IResult<FindCardStoryChaptersByFighterIdsResult>>
    FindCardStoryChaptersByFighterIds(std::vector<Fighter::FighterId> ids) = 0;
    virtual Platform::Task<System::IResult<FindEpisodesByChapterIdResult>> FindEpisodesByChapterId(
        ChapterId id) = 0;
    virtual Platform::Task<System::IResult<FindEpisodesByChapterIdsResult>> FindEpisodesByChapterIds(
        std::vector<ChapterId> ids) = 0;
    // Spares the caller the step from event to chapters that FindEpisodesByChapterIds would
    // require.
    virtual Platform::Task<System::IResult<FindEpisodesByEventIdResult>> FindEpisodesByEventId(
        Event::EventId id) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IEpisode>>> FindEpisodeByEpisodeId(
        EpisodeId id) = 0;
    // Reports that the player finished the episode with these choices.
    virtual Platform::Task<System::IResult<ReadResult>> Read(std::shared_ptr<const IEpisode> episode,
                                                             std::vector<Choice> choices) = 0;
    // Concerns ids, not episodes; a caller that needs the episode itself can pass an id to
    // FindEpisodeByEpisodeId.
    virtual Platform::Task<System::IResult<FetchAllEpisodeIdsResult>> FetchAllEpisodeIds() = 0;
};

}  // namespace VRDA::Domain::Story
