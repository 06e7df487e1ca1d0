/*
 * Declares the static functions that build stills and hand them out as shared pointers to const
 * IStill, so holders can read a still but not change it. Create takes the full set of values,
 * category included. The four shortcuts ask only for the values that belong to their kind of
 * still. The implementing class is private, so callers work through the interface.
 */
#pragma once

#include <memory>
#include <optional>

#include "domain/still/IStill.h"

namespace VRDA::Domain::Still {

class StillFactory {
public:
    // With no constructor the class cannot be instantiated; it serves as a scope for the static
    // functions.
    StillFactory() = delete;

    // Only eventName is optional, so a caller without an event passes std::nullopt there but still
    // has to supply an EventId, a FighterId and both story numbers.
    static std::shared_ptr<const IStill> Create(StillId id, StillCategory category, Still::Caption caption,
                                                Fighter::FighterId fighterId,
                                                Story::ChapterNumber chapterNumber,
                                                Story::EpisodeNumber episodeNumber, Event::EventId eventId,
                                                std::optional<Event::EventName> eventName, bool isNew,
                                                bool isPossession, Domain::ResourceCode resourceCode);

    // The shortcuts fix the category and put 0 (no event name) where a value does not apply.
    static std::shared_ptr<const IStill> CreateMainStill(
        StillId id, Still::Caption caption, Fighter::FighterId fighterId, Story::ChapterNumber chapterNumber,
        Story::EpisodeNumber episodeNumber, bool isNew, bool isPossession, Domain::ResourceCode resourceCode);
    static std::shared_ptr<const IStill> CreateFighterStill(StillId id, Still::Caption caption,
                                                            Fighter::FighterId fighterId, bool isNew,
                                                            bool isPossession,
                                                            Domain::ResourceCode resourceCode);
    static std::shared_ptr<const IStill> CreateCardStill(StillId id, Still::Caption caption,
                                                         Fighter::FighterId fighterId, bool isNew,
                                                         bool isPossession,
                                                         Domain::ResourceCode resourceCode);
    // Unlike in Create, eventName is required here, and there is no fighter parameter.
    static std::shared_ptr<const IStill> CreateEventStill(StillId id, Still::Caption caption,
                                                          Event::EventId eventId, Event::EventName eventName,
                                                          bool isNew, bool isPossession,
                                                          Domain::ResourceCode resourceCode);

private:
    // Declared but not defined here, so its layout can change without touching code that includes
    // this header.
    class StillImpl;
};

}  // namespace VRDA::Domain::Still
