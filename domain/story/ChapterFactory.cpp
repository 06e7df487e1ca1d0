/*
 * Implements the four chapter kinds behind their interfaces. Each Create function packs the seven
 * common values into Fields and passes them, with the extras of its kind, to a concrete class.
 * That class hands Fields down to the ChapterImpl base, which answers the common getters, and
 * keeps only its extras. Callers receive a shared pointer to the const interface, so a chapter
 * does not change through it after creation. Values are stored without being compared with each
 * other.
 */
#include "domain/story/ChapterFactory.h"

#include <utility>

namespace VRDA::Domain::Story {

// What every kind of chapter holds.
struct ChapterFactory::Fields {
    // The four Create functions fill this struct by position, so reordering or inserting a member
    // means changing all four initialisers as well.
    ChapterId id;
    State state;
    Story::UnlockedInfo unlockedInfo;
    Story::ChapterName chapterName;
    // Kept in the order given, duplicates included; an empty list is accepted.
    std::vector<EpisodeId> episodes;
    Story::Seq seq;
    Domain::ResourceCode resourceCode;
};

// The part every kind of chapter shares; Kind is the chapter interface of one kind.
template <class Kind>
class ChapterFactory::ChapterImpl : public Kind {
public:
    // Fields arrives by value and is moved on, so the episode list changes owner instead of being
    // copied element by element.
    explicit ChapterImpl(Fields fields) : m_fields(std::move(fields)) {}

    ChapterId Id() const override { return m_fields.id; }
    State Status() const override { return m_fields.state; }
    // This getter and the others returning a reference point into the chapter itself, so the
    // shared pointer must be kept for as long as the reference is used.
    const Story::UnlockedInfo& UnlockedInfo() const override { return m_fields.unlockedInfo; }
    const Story::ChapterName& ChapterName() const override { return m_fields.chapterName; }
    const std::vector<EpisodeId>& Episodes() const override { return m_fields.episodes; }
    Story::Seq Seq() const override { return m_fields.seq; }
    const Domain::ResourceCode& ResourceCode() const override { return m_fields.resourceCode; }

private:
    Fields m_fields;
};

// Deriving from ChapterImpl<IMainStoryChapter> puts the common overrides directly over that
// interface, which leaves just the two getters of this kind to write. A new common getter in
// IChapter therefore needs one override in ChapterImpl, not four.
class ChapterFactory::MainStoryChapterImpl final : public ChapterImpl<IMainStoryChapter> {
public:
    MainStoryChapterImpl(Fields fields, Story::ChapterNumber chapterNumber, Story::PlaceName placeName)
        : ChapterImpl(std::move(fields)), m_chapterNumber(chapterNumber), m_placeName(std::move(placeName)) {}

    // The getter has the same name as its type and hides it inside the class, which is why the
    // type is written Story::ChapterNumber.
    Story::ChapterNumber ChapterNumber() const override { return m_chapterNumber; }
    const Story::PlaceName& PlaceName() const override { return m_placeName; }

private:
    Story::ChapterNumber m_chapterNumber;
    Story::PlaceName m_placeName;
};

// Repeats the chapter number instead of sharing it through ChapterImpl, because card chapters have
// none.
class ChapterFactory::SideStoryChapterImpl final : public ChapterImpl<ISideStoryChapter> {
public:
    SideStoryChapterImpl(Fields fields, Story::ChapterNumber chapterNumber, Fighter::FighterId fighterId)
        : ChapterImpl(std::move(fields)), m_chapterNumber(chapterNumber), m_fighterId(fighterId) {}

    Story::ChapterNumber ChapterNumber() const override { return m_chapterNumber; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }

private:
    Story::ChapterNumber m_chapterNumber;
    Fighter::FighterId m_fighterId;
};

class ChapterFactory::CardStoryChapterImpl final : public ChapterImpl<ICardStoryChapter> {
public:
    // The card is copied, not moved, since it consists of just two ids.
    CardStoryChapterImpl(Fields fields, Story::Card card) : ChapterImpl(std::move(fields)), m_card(card) {}

    const Story::Card& Card() const override { return m_card; }

private:
    Story::Card m_card;
};

// Carries both an event id and a fighter id, so one event can be told apart from another and a
// chapter can still be tied to a fighter.
class ChapterFactory::EventStoryChapterImpl final : public ChapterImpl<IEventStoryChapter> {
public:
    EventStoryChapterImpl(Fields fields, Story::ChapterNumber chapterNumber, Event::EventId eventId,
                          Fighter::FighterId fighterId)
        : ChapterImpl(std::move(fields)),
          m_chapterNumber(chapterNumber),
          m_eventId(eventId),
          m_fighterId(fighterId) {}

    Story::ChapterNumber ChapterNumber() const override { return m_chapterNumber; }
    Event::EventId EventId() const override { return m_eventId; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }

private:
    Story::ChapterNumber m_chapterNumber;
    Event::EventId m_eventId;
    Fighter::FighterId m_fighterId;
};

// The concrete class is private to the factory; the shared pointer converts to the interface on
// return and still destroys the object as its concrete type.
std::shared_ptr<const IMainStoryChapter> ChapterFactory::CreateMainStoryChapter(
    ChapterId id, Story::ChapterNumber chapterNumber, Story::PlaceName placeName, State state,
    Story::UnlockedInfo unlockedInfo, Story::ChapterName chapterName, std::vector<EpisodeId> episodes,
    Story::Seq seq, Domain::ResourceCode resourceCode) {
    // Each parameter is moved at most once, and placeName is not part of Fields, so the order in
    // which the arguments are evaluated does not matter.
    return std::make_shared<const MainStoryChapterImpl>(
        Fields{id, state, std::move(unlockedInfo), std::move(chapterName), std::move(episodes), seq,
               std::move(resourceCode)},
        chapterNumber, std::move(placeName));
}

std::shared_ptr<const ISideStoryChapter> ChapterFactory::CreateSideStoryChapter(
    ChapterId id, Story::ChapterNumber chapterNumber, Fighter::FighterId fighterId, State state,
    Story::UnlockedInfo unlockedInfo, Story::ChapterName chapterName, std::vector<EpisodeId> episodes,
    Story::Seq seq, Domain::ResourceCode resourceCode) {
    // For example, episodes {11, 12} with fighter 3 end up in m_fields.episodes and m_fighterId;
    // Episodes() then answers 11, 12 in that order and FighterId() answers 3.
    return std::make_shared<const SideStoryChapterImpl>(
        Fields{id, state, std::move(unlockedInfo), std::move(chapterName), std::move(episodes), seq,
               std::move(resourceCode)},
        chapterNumber, fighterId);
}

// Takes no chapter number, as ICardStoryChapter offers none; the fighter is reached through the
// card.
std::shared_ptr<const ICardStoryChapter> ChapterFactory::CreateCardStoryChapter(
    ChapterId id, Story::Card card, State state, Story::UnlockedInfo unlockedInfo,
    Story::ChapterName chapterName, std::vector<EpisodeId> episodes, Story::Seq seq,
    Domain::ResourceCode resourceCode) {
    return std::make_shared<const CardStoryChapterImpl>(
        Fields{id, state, std::move(unlockedInfo), std::move(chapterName), std::move(episodes), seq,
               std::move(resourceCode)},
        card);
}

std::shared_ptr<const IEventStoryChapter> ChapterFactory::CreateEventStoryChapter(
    ChapterId id, Story::ChapterNumber chapterNumber, Event::EventId eventId, Fighter::FighterId fighterId,
    State state, Story::UnlockedInfo unlockedInfo, Story::ChapterName chapterName,
    std::vector<EpisodeId> episodes, Story::Seq seq, Domain::ResourceCode resourceCode) {
    // The three extras follow Fields in the order of the constructor: chapter number, event,
    // fighter.
    return std::make_shared<const EventStoryChapterImpl>(
        Fields{id, state, std::move(unlockedInfo), std::move(chapterName), std::move(episodes), seq,
               std::move(resourceCode)},
        chapterNumber, eventId, fighterId);
}

}  // namespace VRDA::Domain::Story
