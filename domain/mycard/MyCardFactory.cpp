/*
 * Makes owned cards and the changed copies their operations answer with. Create moves the fields
 * into one shared MyCardImpl. An operation first tests its rule, then ends in Failed, in Same for
 * a card already in the wanted state, or in Changed, which copies the card and alters one field.
 * The original stays as it was, so holders of an older pointer keep seeing the old values.
 */
#include "domain/mycard/MyCardFactory.h"

#include <utility>

#include "domain/mycard/LevelExt.h"
#include "domain/mycard/ValueObjectExt.h"
#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/system/handling/ErrorCode.h"

namespace VRDA::Domain::MyCard {

using EffectList = std::vector<Domain::Card::EventSpecialEffect>;

class MyCardFactory::MyCardImpl final : public ICard, public std::enable_shared_from_this<MyCardImpl> {
public:
    // The effects move out of the fields into the list every copy of this card shares.
    explicit MyCardImpl(Fields fields)
        : m(std::move(fields)),
          m_eventSpecialEffects(std::make_shared<const EffectList>(std::move(m.eventSpecialEffects))) {}

    // The copy points to the same effect list instead of duplicating it. The base class does not
    // carry the source's ownership over, so the copy gets its own from make_shared.
    MyCardImpl(const MyCardImpl& other) = default;

    MyCard::CardId Id() const override { return m.id; }
    Domain::Card::CardId CardId() const override { return m.baseCardId; }
    MyCard::Level Level() const override { return m.level; }
    MyCard::Level MaxLevel() const override { return m.maxLevel; }
    LimitBreakState LimitBreakStatus() const override { return m.limitBreakState; }
    Awakening::IType AwakeningStatus() const override { return m.awakeningState; }
    const std::shared_ptr<const Domain::Card::IPassiveSkill>& FirstPassiveSkill() const override {
        return m.firstPassiveSkill;
    }
    const std::shared_ptr<const Domain::Card::IPassiveSkill>& SecondPassiveSkill() const override {
        return m.secondPassiveSkill;
    }
    const std::shared_ptr<const Domain::Card::SpecialSkill>& SpecialSkill() const override {
        return m.specialSkill;
    }
    // Effects must be read from the shared list, since the constructor has moved them out of m.
    const EffectList& EventSpecialEffects() const override { return *m_eventSpecialEffects; }
    bool IsLocked() const override { return m.isLocked; }
    bool IsEntry() const override { return m.isEntry; }
    bool IsFavorite() const override { return m.isFavorite; }
    bool HasSold() const override { return m.hasSold; }
    bool HasSpecialEffect() const override { return !m_eventSpecialEffects->empty(); }
    ImageDisplayState ImageDisplayStatus() const override { return m.imageDisplayState; }
    MyCard::AcquisitionAt AcquisitionAt() const override { return m.acquisitionAt; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }

    System::IResult<std::shared_ptr<const ICard>> Strengthen(MyCard::Level level) const override {
        // The current level is itself a valid target and yields an equal copy. With level 10 and
        // cap 40, targets 10 to 40 pass while 9 and 41 fail.
        if (LevelExt::checkLevel(m.level, level, m.maxLevel)) {
            return Failed(System::Handling::ErrorCode::E31001004);
        }
        return Changed([level](MyCardImpl& card) { card.m.level = level; });
    }

    System::IResult<std::shared_ptr<const ICard>> Awake() const override {
        if (m.awakeningState == Awakening::Third) {
            return Failed(System::Handling::ErrorCode::E31001008);
        }
        // Only the stage is replaced. The passive skills, event effects and displayed picture in
        // the copy are still those of the stage before.
        return System::ResultExt::FlatMap(Awakening::Awake(m.awakeningState), [this](Awakening::IType next) {
            return Changed([next](MyCardImpl& card) { card.m.awakeningState = next; });
        });
    }

    System::IResult<std::shared_ptr<const ICard>> LimitBreak() const override {
        if (m.limitBreakState == LimitBreakState::Second) {
            return Failed(System::Handling::ErrorCode::E30001012);
        }
        // Second has been ruled out above, so there is a next state to step to. The copy keeps the
        // old maxLevel.
        const LimitBreakState next = ValueObjectExt::IncrementLimitBreakeStatus(m.limitBreakState);
        return Changed([next](MyCardImpl& card) { card.m.limitBreakState = next; });
    }

    System::IResult<std::shared_ptr<const ICard>> Lock() const override {
        if (m.isLocked) {
            return Same();
        }
        return Changed([](MyCardImpl& card) { card.m.isLocked = true; });
    }

    System::IResult<std::shared_ptr<const ICard>> Unlock() const override {
        if (!m.isLocked) {
            return Same();
        }
        return Changed([](MyCardImpl& card) { card.m.isLocked = false; });
    }

private:
    static System::IResult<std::shared_ptr<const ICard>> Failed(System::Handling::Code code) {
        return System::Result::Failure<std::shared_ptr<const ICard>>(code);
    }

    System::IResult<std::shared_ptr<const ICard>> Same() const {
        // Shares ownership with the pointers that already hold this card. It works only on a card
        // owned by a shared pointer, which both Create and Changed ensure; otherwise
        // shared_from_this throws.
        return System::Result::Success(std::shared_ptr<const ICard>(shared_from_this()));
    }

    // A copy of every field, changed by change.
    template <class Change>
    System::IResult<std::shared_ptr<const ICard>> Changed(Change change) const {
        // The copy stays non-const just long enough for change to write to it, and leaves as a
        // pointer to const. As nobody else holds it yet, the write cannot be seen from outside.
        auto copy = std::make_shared<MyCardImpl>(*this);
        change(*copy);
        return System::Result::Success(std::shared_ptr<const ICard>(std::move(copy)));
    }

    // Must stay declared before m_eventSpecialEffects: members are initialised in declaration
    // order, and the list is built from this one.
    Fields m;
    std::shared_ptr<const EffectList> m_eventSpecialEffects;
};

std::shared_ptr<const ICard> MyCardFactory::Create(Fields fields) {
    // The fields are taken as given; no check is made here that the level lies within maxLevel.
    return std::make_shared<const MyCardImpl>(std::move(fields));
}

}  // namespace VRDA::Domain::MyCard
