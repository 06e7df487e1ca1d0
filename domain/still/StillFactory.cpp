/*
 * Builds the stills of the collection. Four creators, one for each category, take just the values
 * that apply to it, fill the rest with 0 or an absent event name, and pass everything to Create,
 * which constructs the private implementation. Finished stills are handed out as pointers to
 * const, so a change of state means a new object: Finish returns an altered copy and leaves the
 * original alone.
 */
#include "domain/still/StillFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::Still {

class StillFactory::StillImpl final : public IStill {
public:
    StillImpl(StillId id, StillCategory category, Still::Caption caption, Fighter::FighterId fighterId,
              Story::ChapterNumber chapterNumber, Story::EpisodeNumber episodeNumber, Event::EventId eventId,
              std::optional<Event::EventName> eventName, bool isNew, bool isPossession,
              Domain::ResourceCode resourceCode)
        : m_id(id),
          m_category(category),
          m_caption(std::move(caption)),
          m_fighterId(fighterId),
          m_chapterNumber(chapterNumber),
          m_episodeNumber(episodeNumber),
          m_eventId(eventId),
          m_eventName(std::move(eventName)),
          m_isNew(isNew),
          m_isPossession(isPossession),
          m_resourceCode(std::move(resourceCode)) {}

    StillId Id() const override { return m_id; }
    StillCategory Category() const override { return m_category; }
    const Still::Caption& Caption() const override { return m_caption; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }
    Story::ChapterNumber ChapterNumber() const override { return m_chapterNumber; }
    Story::EpisodeNumber EpisodeNumber() const override { return m_episodeNumber; }
    Event::EventId EventId() const override { return m_eventId; }
    const std::optional<Event::EventName>& EventName() const override { return m_eventName; }
    bool IsNew() const override { return m_isNew; }
    bool IsPossession() const override { return m_isPossession; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

    // Copies the still and clears the flag on the copy, so holders of the old pointer go on seeing
    // the old value. A still with new and possessed both true gives a copy with false and true.
    // The caller has to put the result where the old still was kept, as with the cache's Update.
    System::IResult<std::shared_ptr<const IStill>> Finish() const override {
        // Made as a non-const StillImpl, because the next line writes to the copy before it is
        // shared.
        auto finished = std::make_shared<StillImpl>(*this);
        finished->m_isNew = false;
        // Converted to the interface pointer first, so that the result carries the type the
        // signature names.
        return System::Result::Success(std::shared_ptr<const IStill>(std::move(finished)));
    }

private:
    StillId m_id;
    StillCategory m_category;
    Still::Caption m_caption;
    Fighter::FighterId m_fighterId;
    Story::ChapterNumber m_chapterNumber;
    Story::EpisodeNumber m_episodeNumber;
    Event::EventId m_eventId;
    std::optional<Event::EventName> m_eventName;
    // Left non-const because Finish assigns it on its fresh copy.
    bool m_isNew;
    bool m_isPossession;
    Domain::ResourceCode m_resourceCode;
};

// The general form, which the four creators below call. It does not check the category against the
// other values; the creators are what keep them consistent. Chapter, episode and event id stand
// side by side, so keep their order when passing them on.
std::shared_ptr<const IStill> StillFactory::Create(StillId id, StillCategory category, Still::Caption caption,
                                                   Fighter::FighterId fighterId,
                                                   Story::ChapterNumber chapterNumber,
                                                   Story::EpisodeNumber episodeNumber, Event::EventId eventId,
                                                   std::optional<Event::EventName> eventName, bool isNew,
                                                   bool isPossession, Domain::ResourceCode resourceCode) {
    return std::make_shared<const StillImpl>(id, category, std::move(caption), fighterId, chapterNumber,
                                             episodeNumber, eventId, std::move(eventName), isNew,
                                             isPossession, std::move(resourceCode));
}

// A main-story still keeps its fighter, chapter and episode; the event id is 0 and the event name
// absent.
std::shared_ptr<const IStill> StillFactory::CreateMainStill(
    StillId id, Still::Caption caption, Fighter::FighterId fighterId, Story::ChapterNumber chapterNumber,
    Story::EpisodeNumber episodeNumber, bool isNew, bool isPossession, Domain::ResourceCode resourceCode) {
    return Create(id, StillCategory::Main, std::move(caption), fighterId, chapterNumber, episodeNumber,
                  Event::EventId(0), std::nullopt, isNew, isPossession, std::move(resourceCode));
}

std::shared_ptr<const IStill> StillFactory::CreateFighterStill(StillId id, Still::Caption caption,
                                                               Fighter::FighterId fighterId, bool isNew,
                                                               bool isPossession,
                                                               Domain::ResourceCode resourceCode) {
    // Chapter, episode and event do not apply, so their ids and numbers are 0. Readers should tell
    // stills apart by category, not by testing for these zeros.
    return Create(id, StillCategory::Fighter, std::move(caption), fighterId, Story::ChapterNumber(0),
                  Story::EpisodeNumber(0), Event::EventId(0), std::nullopt, isNew, isPossession,
                  std::move(resourceCode));
}

std::shared_ptr<const IStill> StillFactory::CreateCardStill(StillId id, Still::Caption caption,
                                                            Fighter::FighterId fighterId, bool isNew,
                                                            bool isPossession,
                                                            Domain::ResourceCode resourceCode) {
    // Fills the same values as a fighter still; the category alone separates the two.
    return Create(id, StillCategory::Card, std::move(caption), fighterId, Story::ChapterNumber(0),
                  Story::EpisodeNumber(0), Event::EventId(0), std::nullopt, isNew, isPossession,
                  std::move(resourceCode));
}

std::shared_ptr<const IStill> StillFactory::CreateEventStill(StillId id, Still::Caption caption,
                                                             Event::EventId eventId,
                                                             Event::EventName eventName, bool isNew,
                                                             bool isPossession,
                                                             Domain::ResourceCode resourceCode) {
    // The one creator that sets the fighter to 0. The event name parameter is not optional, so an
    // event still always has a name present, even if its text is empty.
    return Create(id, StillCategory::Event, std::move(caption), Fighter::FighterId(0),
                  Story::ChapterNumber(0), Story::EpisodeNumber(0), eventId, std::move(eventName), isNew,
                  isPossession, std::move(resourceCode));
}

}  // namespace VRDA::Domain::Still
