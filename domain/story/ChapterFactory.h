/*
 * Declares one creation function for each chapter kind, each returning a shared pointer to the
 * const interface of that kind. The common values recur in all four signatures, and the rest are
 * what sets the kind apart. The private nested types are only declared, so code outside depends on
 * the interfaces alone.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/story/IChapter.h"

namespace VRDA::Domain::Story {

// Builds the four kinds of chapter; stores what it is given.
class ChapterFactory {
public:
    // No instance can be made, as the factory holds no state.
    ChapterFactory() = delete;

    // Strings, lists and similar values are taken by value, so a caller that is done with them can
    // move them in.
    static std::shared_ptr<const IMainStoryChapter> CreateMainStoryChapter(
        ChapterId id, Story::ChapterNumber chapterNumber, Story::PlaceName placeName, State state,
        Story::UnlockedInfo unlockedInfo, Story::ChapterName chapterName, std::vector<EpisodeId> episodes,
        Story::Seq seq, Domain::ResourceCode resourceCode);

    static std::shared_ptr<const ISideStoryChapter> CreateSideStoryChapter(
        ChapterId id, Story::ChapterNumber chapterNumber, Fighter::FighterId fighterId, State state,
        Story::UnlockedInfo unlockedInfo, Story::ChapterName chapterName, std::vector<EpisodeId> episodes,
        Story::Seq seq, Domain::ResourceCode resourceCode);

    // The card stands in place of the chapter number and fighter id that the side story version
    // takes.
    static std::shared_ptr<const ICardStoryChapter> CreateCardStoryChapter(
        ChapterId id, Story::Card card, State state, Story::UnlockedInfo unlockedInfo,
        Story::ChapterName chapterName, std::vector<EpisodeId> episodes, Story::Seq seq,
        Domain::ResourceCode resourceCode);

    static std::shared_ptr<const IEventStoryChapter> CreateEventStoryChapter(
        ChapterId id, Story::ChapterNumber chapterNumber, Event::EventId eventId,
        Fighter::FighterId fighterId, State state, Story::UnlockedInfo unlockedInfo,
        Story::ChapterName chapterName, std::vector<EpisodeId> episodes, Story::Seq seq,
        Domain::ResourceCode resourceCode);

private:
    struct Fields;
    // A template over the kind's interface, so the common getters are written once and no second
    // base class is needed.
    template <class Kind>
    class ChapterImpl;
    class MainStoryChapterImpl;
    class SideStoryChapterImpl;
    class CardStoryChapterImpl;
    class EventStoryChapterImpl;
};

}  // namespace VRDA::Domain::Story
