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
    MyCardImpl(MyCard::CardId id, Domain::Card::CardId cardId, MyCard::Level level, MyCard::Level maxLevel,
               LimitBreakState limitBreakStatus, Awakening::IType awakeningStatus,
               std::shared_ptr<const Domain::Card::IPassiveSkill> firstPassiveSkill,
               std::shared_ptr<const Domain::Card::IPassiveSkill> secondPassiveSkill,
               std::shared_ptr<const Domain::Card::SpecialSkill> specialSkill,
               std::shared_ptr<const EffectList> eventSpecialEffects, bool isLocked, bool isEntry,
               bool isFavorite, bool hasSold, ImageDisplayState imageDisplayStatus,
               MyCard::AcquisitionAt acquisitionAt, Domain::ResourceCode resourceCode)
        : m_id(id),
          m_cardId(cardId),
          m_level(level),
          m_maxLevel(maxLevel),
          m_limitBreakStatus(limitBreakStatus),
          m_awakeningStatus(awakeningStatus),
          m_firstPassiveSkill(std::move(firstPassiveSkill)),
          m_secondPassiveSkill(std::move(secondPassiveSkill)),
          m_specialSkill(std::move(specialSkill)),
          m_eventSpecialEffects(std::move(eventSpecialEffects)),
          m_isLocked(isLocked),
          m_isEntry(isEntry),
          m_isFavorite(isFavorite),
          m_hasSold(hasSold),
          m_imageDisplayStatus(imageDisplayStatus),
          m_acquisitionAt(acquisitionAt),
          m_resourceCode(std::move(resourceCode)) {}

    MyCardImpl(const MyCardImpl& other) = default;

    MyCard::CardId Id() const override { return m_id; }
    Domain::Card::CardId CardId() const override { return m_cardId; }
    MyCard::Level Level() const override { return m_level; }
    MyCard::Level MaxLevel() const override { return m_maxLevel; }
    LimitBreakState LimitBreakStatus() const override { return m_limitBreakStatus; }
    Awakening::IType AwakeningStatus() const override { return m_awakeningStatus; }
    const std::shared_ptr<const Domain::Card::IPassiveSkill>& FirstPassiveSkill() const override {
        return m_firstPassiveSkill;
    }
    const std::shared_ptr<const Domain::Card::IPassiveSkill>& SecondPassiveSkill() const override {
        return m_secondPassiveSkill;
    }
    const std::shared_ptr<const Domain::Card::SpecialSkill>& SpecialSkill() const override {
        return m_specialSkill;
    }
    const EffectList& EventSpecialEffects() const override { return *m_eventSpecialEffects; }
    bool IsLocked() const override { return m_isLocked; }
    bool IsEntry() const override { return m_isEntry; }
    bool IsFavorite() const override { return m_isFavorite; }
    bool HasSold() const override { return m_hasSold; }
    bool HasSpecialEffect() const override { return !m_eventSpecialEffects->empty(); }
    ImageDisplayState ImageDisplayStatus() const override { return m_imageDisplayStatus; }
    MyCard::AcquisitionAt AcquisitionAt() const override { return m_acquisitionAt; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

    System::IResult<std::shared_ptr<const ICard>> Strengthen(MyCard::Level level) const override {
        if (LevelExt::checkLevel(m_level, level, m_maxLevel)) {
            return Failed(System::Handling::ErrorCode::E31001004);
        }
        return Changed([level](MyCardImpl& card) { card.m_level = level; });
    }

    System::IResult<std::shared_ptr<const ICard>> Awake() const override {
        if (m_awakeningStatus == Awakening::Third) {
            return Failed(System::Handling::ErrorCode::E31001008);
        }
        return System::ResultExt::FlatMap(Awakening::Awake(m_awakeningStatus), [this](Awakening::IType next) {
            return Changed([next](MyCardImpl& card) { card.m_awakeningStatus = next; });
        });
    }

    System::IResult<std::shared_ptr<const ICard>> LimitBreak() const override {
        if (m_limitBreakStatus == LimitBreakState::Second) {
            return Failed(System::Handling::ErrorCode::E30001012);
        }
        const LimitBreakState next = ValueObjectExt::IncrementLimitBreakeStatus(m_limitBreakStatus);
        return Changed([next](MyCardImpl& card) { card.m_limitBreakStatus = next; });
    }

    System::IResult<std::shared_ptr<const ICard>> Lock() const override {
        if (m_isLocked) {
            return Same();
        }
        return Changed([](MyCardImpl& card) { card.m_isLocked = true; });
    }

    System::IResult<std::shared_ptr<const ICard>> Unlock() const override {
        if (!m_isLocked) {
            return Same();
        }
        return Changed([](MyCardImpl& card) { card.m_isLocked = false; });
    }

private:
    static System::IResult<std::shared_ptr<const ICard>> Failed(System::Handling::Code code) {
        return System::Result::Failure<std::shared_ptr<const ICard>>(code);
    }

    System::IResult<std::shared_ptr<const ICard>> Same() const {
        return System::Result::Success(std::shared_ptr<const ICard>(shared_from_this()));
    }

    // A copy of every field, changed by change.
    template <class Change>
    System::IResult<std::shared_ptr<const ICard>> Changed(Change change) const {
        auto copy = std::make_shared<MyCardImpl>(*this);
        change(*copy);
        return System::Result::Success(std::shared_ptr<const ICard>(std::move(copy)));
    }

    MyCard::CardId m_id;
    Domain::Card::CardId m_cardId;
    MyCard::Level m_level;
    MyCard::Level m_maxLevel;
    LimitBreakState m_limitBreakStatus;
    Awakening::IType m_awakeningStatus;
    std::shared_ptr<const Domain::Card::IPassiveSkill> m_firstPassiveSkill;
    std::shared_ptr<const Domain::Card::IPassiveSkill> m_secondPassiveSkill;
    std::shared_ptr<const Domain::Card::SpecialSkill> m_specialSkill;
    std::shared_ptr<const EffectList> m_eventSpecialEffects;
    bool m_isLocked;
    bool m_isEntry;
    bool m_isFavorite;
    bool m_hasSold;
    ImageDisplayState m_imageDisplayStatus;
    MyCard::AcquisitionAt m_acquisitionAt;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const ICard> MyCardFactory::Create(
    MyCard::CardId id, Domain::Card::CardId baseCardId, Level level, Level maxLevel,
    LimitBreakState limitBreakState, Awakening::IType awakeningState,
    std::shared_ptr<const Domain::Card::IPassiveSkill> firstPassiveSkill,
    std::shared_ptr<const Domain::Card::IPassiveSkill> secondPassiveSkill,
    std::shared_ptr<const Domain::Card::SpecialSkill> specialSkill, EffectList eventSpecialEffects,
    bool isLocked, bool isEntry, bool isFavorite, bool hasSold, ImageDisplayState imageDisplayState,
    AcquisitionAt acquisitionAt, Domain::ResourceCode resourceCode) {
    return std::make_shared<const MyCardImpl>(
        id, baseCardId, level, maxLevel, limitBreakState, awakeningState, std::move(firstPassiveSkill),
        std::move(secondPassiveSkill), std::move(specialSkill),
        std::make_shared<const EffectList>(std::move(eventSpecialEffects)), isLocked, isEntry, isFavorite,
        hasSold, imageDisplayState, acquisitionAt, std::move(resourceCode));
}

}  // namespace VRDA::Domain::MyCard
