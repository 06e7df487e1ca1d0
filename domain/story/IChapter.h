/*
 * Defines the read-only view of a chapter: a common base identified by its id, and one derived
 * interface for each of the four kinds. Code that handles chapters in general needs only IChapter,
 * while kind-specific values such as the place name or the card require the derived type.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/event/EventId.h"
#include "domain/fighter/FighterId.h"
#include "domain/story/Card.h"
#include "domain/story/ChapterId.h"
#include "domain/story/ChapterName.h"
#include "domain/story/ChapterNumber.h"
#include "domain/story/EpisodeId.h"
#include "domain/story/PlaceName.h"
#include "domain/story/Seq.h"
#include "domain/story/State.h"
#include "domain/story/UnlockedInfo.h"

namespace VRDA::Domain::Story {

// What every story chapter has. Its status is derived by the repository from its episodes and
// stored as given.
class IChapter : public IEntity<ChapterId> {
public:
    virtual State Status() const = 0;
    virtual const Story::UnlockedInfo& UnlockedInfo() const = 0;
    virtual const Story::ChapterName& ChapterName() const = 0;
    // Holds ids only; the episodes themselves are looked up separately.
    virtual const std::vector<EpisodeId>& Episodes() const = 0;
    virtual Story::Seq Seq() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // Uses the id alone, like operator== below, so that equal chapters have equal hashes; change
    // the two together.
    std::size_t GetHashCode() const { return std::hash<ChapterId>{}(Id()); }
    // Two snapshots of chapter 5 with different states are equal, so this cannot detect a change
    // of state. It applies to chapters, not to shared pointers, which compare addresses.
    friend bool operator==(const IChapter& left, const IChapter& right) { return left.Id() == right.Id(); }
};

class IMainStoryChapter : public IChapter {
public:
    virtual Story::ChapterNumber ChapterNumber() const = 0;
    virtual const Story::PlaceName& PlaceName() const = 0;
};

class ISideStoryChapter : public IChapter {
public:
    virtual Story::ChapterNumber ChapterNumber() const = 0;
    // The fighter whose side story it is.
    virtual Fighter::FighterId FighterId() const = 0;
};

// Has no chapter number, so code that sorts chapters of all kinds has Seq to go by.
class ICardStoryChapter : public IChapter {
public:
    virtual const Story::Card& Card() const = 0;
};

class IEventStoryChapter : public IChapter {
public:
    virtual Story::ChapterNumber ChapterNumber() const = 0;
    virtual Event::EventId EventId() const = 0;
    virtual Fighter::FighterId FighterId() const = 0;
};

}  // namespace VRDA::Domain::Story
