#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/event/EventId.h"
#include "domain/event/EventName.h"
#include "domain/fighter/FighterId.h"
#include "domain/still/Caption.h"
#include "domain/still/StillCategory.h"
#include "domain/still/StillId.h"
#include "domain/story/ChapterNumber.h"
#include "domain/story/EpisodeNumber.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::Still {

// An illustration of the collection. The values that do not apply to its category hold 0 (the
// event name is absent).
class IStill : public IEntity<StillId> {
public:
    virtual StillCategory Category() const = 0;
    virtual const Still::Caption& Caption() const = 0;
    virtual Fighter::FighterId FighterId() const = 0;
    // The chapter and episode of a main-story still.
    virtual Story::ChapterNumber ChapterNumber() const = 0;
    virtual Story::EpisodeNumber EpisodeNumber() const = 0;
    // The event of an event still.
    virtual Event::EventId EventId() const = 0;
    virtual const std::optional<Event::EventName>& EventName() const = 0;
    // Obtained and not yet looked at.
    virtual bool IsNew() const = 0;
    // Obtained at least once.
    virtual bool IsPossession() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // A copy that is no longer new, whatever the flags are now; never fails.
    virtual System::IResult<std::shared_ptr<const IStill>> Finish() const = 0;

    std::size_t GetHashCode() const { return std::hash<StillId>{}(Id()); }
    friend bool operator==(const IStill& left, const IStill& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Still
