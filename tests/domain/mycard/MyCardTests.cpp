/*
 * Checks the operations on an owned card: strengthening, awakening, limit break and locking. A
 * card is immutable here: an operation answers a result holding either a card with the change
 * applied or an error code, and the original keeps its values. Tests build cards with Make, unwrap
 * results with Value or ExpectFailure, and use ExpectCopied to confirm that unrelated fields
 * survived. The last tests cover equality and the state enumerations behind these operations.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "domain/mycard/IRepository.h"
#include "domain/mycard/LeaderCardFactory.h"
#include "domain/mycard/MyCardFactory.h"
#include "domain/mycard/ValueObjectExt.h"
#include "domain/system/handling/ErrorCode.h"

namespace VRDA::Domain::MyCard {
namespace {

using System::Handling::Code;
using System::Handling::ErrorCode;

// Inputs for Make, with defaults describing an unlocked card at level 10 of 40. Tests name just
// the fields they care about, and designated initializers must follow the declaration order. The
// name hides the Domain::Card namespace here, which is why that namespace is written out in full
// below.
struct Card {
    std::int32_t level = 10;
    std::int32_t maxLevel = 40;
    LimitBreakState limitBreak = LimitBreakState::None;
    Awakening::IType awakening = Awakening::None;
    bool locked = false;
    std::int64_t id = 5;
};

// Every card made here points to this one object, so a copy that rebuilt the skill instead of
// sharing it would show up as a different pointer.
const auto SPECIAL = std::make_shared<const Domain::Card::SpecialSkill>(
    Domain::Card::SpecialSkillId(1), Domain::Card::SpecialSkillName("必殺"),
    Domain::Card::SpecialSkillBody("body"), Domain::Card::SpecialSkillScope::Single,
    Domain::Card::SpecialSkillPower(1500));

std::shared_ptr<const ICard> Make(const Card& c) {
    // Fields outside the Card struct get fixed values. Both passive skills are null, which the
    // factory accepts, and the single event effect gives HasSpecialEffect() something to find.
    return MyCardFactory::Create({
        .id = CardId(c.id),
        .baseCardId = Domain::Card::CardId(700),
        .level = Level(c.level),
        .maxLevel = Level(c.maxLevel),
        .limitBreakState = c.limitBreak,
        .awakeningState = c.awakening,
        .firstPassiveSkill = nullptr,
        .secondPassiveSkill = nullptr,
        .specialSkill = SPECIAL,
        .eventSpecialEffects = {Domain::Card::EventSpecialEffect(
            Domain::Card::EffectName("e"), Domain::Card::EffectDescript("d"),
            Domain::Card::EventEndAt(Platform::DateTime(2019, 12, 1)))},
        .isLocked = c.locked,
        .isEntry = true,
        .isFavorite = false,
        .hasSold = false,
        .imageDisplayState = ImageDisplayState::After,
        .acquisitionAt = AcquisitionAt(Platform::DateTime(2019, 1, 2)),
        .resourceCode = ResourceCode("card_700"),
    });
}

// The card a successful operation answers.
std::shared_ptr<const ICard> Value(const System::IResult<std::shared_ptr<const ICard>>& result) {
    // The expectation records a failure but does not stop the function, so the conditional keeps
    // AsSuccess() from being read on a failed result.
    EXPECT_TRUE(result.IsSuccess());
    return result.IsSuccess() ? result.AsSuccess()->Result() : nullptr;
}

// A refused operation is an ordinary answer, not an exception: it carries just a code, with a null
// exception and an empty message. ASSERT_TRUE leaves only this helper, so the calling test goes on
// with its next line.
void ExpectFailure(const System::IResult<std::shared_ptr<const ICard>>& result, Code code) {
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), code);
    EXPECT_EQ(result.AsFailure()->Exception(), nullptr);
    EXPECT_TRUE(result.AsFailure()->Message().Value().empty());
}

// Every field but the changed ones is carried over, the shared objects by reference.
void ExpectCopied(const ICard& copy, const ICard& original) {
    // Level, limit break, awakening and lock are left out because those are what the operations
    // change; each test checks its own changed value.
    EXPECT_EQ(copy.Id(), original.Id());
    EXPECT_EQ(copy.CardId(), original.CardId());
    EXPECT_EQ(copy.MaxLevel(), original.MaxLevel());
    EXPECT_EQ(copy.SpecialSkill(), original.SpecialSkill());
    // Comparing addresses proves that both cards refer to the same list, which equal contents
    // would not show.
    EXPECT_EQ(&copy.EventSpecialEffects(), &original.EventSpecialEffects());
    EXPECT_EQ(copy.IsEntry(), original.IsEntry());
    EXPECT_EQ(copy.ImageDisplayStatus(), original.ImageDisplayStatus());
    EXPECT_EQ(copy.AcquisitionAt(), original.AcquisitionAt());
    EXPECT_EQ(copy.ResourceCode(), original.ResourceCode());
}

// Both ends of the range are inclusive. With level 10 and cap 40, target 10 succeeds although
// nothing rises, and 40 succeeds as the cap. Targets 41, 9 and 0 all answer the same code, so a
// caller cannot tell from it whether the target was too high or too low.
TEST(MyCardTest, StrengthenAcceptsTargetsFromTheLevelUpToTheCap) {
    const auto card = Make({});
    for (std::int32_t target : {10, 11, 40}) {
        const auto strengthened = Value(card->Strengthen(Level(target)));
        EXPECT_EQ(strengthened->Level(), Level(target));
        ExpectCopied(*strengthened, *card);
    }
    ExpectFailure(card->Strengthen(Level(41)), ErrorCode::E31001004);
    ExpectFailure(card->Strengthen(Level(9)), ErrorCode::E31001004);
    ExpectFailure(card->Strengthen(Level(0)), ErrorCode::E31001004);
    EXPECT_EQ(card->Level(), Level(10));
    // A cap below the level is accepted by the factory and refuses every target.
    ExpectFailure(Make({.level = 50, .maxLevel = 40})->Strengthen(Level(50)), ErrorCode::E31001004);
}

// None goes to First and Second to Third, one stage per call. At Third the call fails and the card
// stays as it was.
TEST(MyCardTest, AwakeClimbsOneStageUntilThird) {
    EXPECT_EQ(Value(Make({})->Awake())->AwakeningStatus(), Awakening::First);
    const auto second = Make({.awakening = Awakening::Second});
    const auto third = Value(second->Awake());
    EXPECT_EQ(third->AwakeningStatus(), Awakening::Third);
    ExpectCopied(*third, *second);
    const auto atThird = Make({.awakening = Awakening::Third});
    ExpectFailure(atThird->Awake(), ErrorCode::E31001008);
    EXPECT_EQ(atThird->AwakeningStatus(), Awakening::Third);
}

// Limit break moves the state only: MaxLevel is still 40 afterwards, so the range Strengthen
// accepts does not widen on the returned card. A card already at Second is refused with its own
// code.
TEST(MyCardTest, LimitBreakRaisesTheStateAndKeepsTheOldCap) {
    const auto first = Make({.limitBreak = LimitBreakState::First});
    const auto second = Value(first->LimitBreak());
    EXPECT_EQ(second->LimitBreakStatus(), LimitBreakState::Second);
    EXPECT_EQ(second->MaxLevel(), Level(40));
    ExpectCopied(*second, *first);
    EXPECT_EQ(Value(Make({})->LimitBreak())->LimitBreakStatus(), LimitBreakState::First);
    ExpectFailure(Make({.limitBreak = LimitBreakState::Second})->LimitBreak(), ErrorCode::E30001012);
}

TEST(MyCardTest, LockAndUnlockAnswerTheSameCardWhenNothingChanges) {
    const auto unlocked = Make({});
    const auto locked = Make({.locked = true});
    // These compare shared pointers, not cards. Since cards are equal by id, only pointer identity
    // can show that no new object was made.
    EXPECT_EQ(locked->Lock().AsSuccess()->Result(), locked);
    EXPECT_EQ(unlocked->Unlock().AsSuccess()->Result(), unlocked);

    // A real change gives a new object and leaves the source alone, so holders of the old pointer
    // keep seeing the old lock state.
    const auto nowLocked = unlocked->Lock().AsSuccess()->Result();
    EXPECT_NE(nowLocked, unlocked);
    EXPECT_TRUE(nowLocked->IsLocked());
    EXPECT_FALSE(unlocked->IsLocked());
    ExpectCopied(*nowLocked, *unlocked);
    const auto nowUnlocked = locked->Unlock().AsSuccess()->Result();
    EXPECT_FALSE(nowUnlocked->IsLocked());
    EXPECT_NE(nowUnlocked, locked);
}

TEST(MyCardTest, CardsAreEqualByTheirOwnIdAlone) {
    // Both cards take the default id 5, so their differing levels must affect neither equality nor
    // hash. Changing only the id to 6 makes them unequal.
    EXPECT_EQ(*Make({.level = 1}), *Make({.level = 30}));
    EXPECT_EQ(Make({.level = 1})->GetHashCode(), Make({.level = 30})->GetHashCode());
    EXPECT_FALSE(*Make({}) == *Make({.id = 6}));
    EXPECT_TRUE(Make({})->HasSpecialEffect());
    // An owned card id 5 and a master card id 5 are different kinds of value.
    EXPECT_FALSE((std::equality_comparable_with<CardId, Domain::Card::CardId>));

    // A leader card is identified by its master card id; display state and resource code both
    // differ here and are ignored. Its hash must be exactly that of the id.
    const auto leader =
        LeaderCardFactory::Create(Domain::Card::CardId(3), ImageDisplayState::Before, ResourceCode("a"));
    EXPECT_EQ(*leader, *LeaderCardFactory::Create(Domain::Card::CardId(3), ImageDisplayState::After,
                                                  ResourceCode("b")));
    EXPECT_EQ(leader->GetHashCode(), std::hash<Domain::Card::CardId>{}(Domain::Card::CardId(3)));
}

TEST(MyCardStatesTest, EnumerationsOfTheCardsStates) {
    using ValueObjectExt::IncrementLimitBreakeStatus;
    // The increment stays at Second when called on Second, so it cannot signal that the limit is
    // reached; the refusal seen in the card's LimitBreak() has to come from elsewhere. A value it
    // does not recognise throws.
    EXPECT_EQ(IncrementLimitBreakeStatus(LimitBreakState::None), LimitBreakState::First);
    EXPECT_EQ(IncrementLimitBreakeStatus(LimitBreakState::First), LimitBreakState::Second);
    EXPECT_EQ(IncrementLimitBreakeStatus(LimitBreakState::Second), LimitBreakState::Second);
    EXPECT_THROW(IncrementLimitBreakeStatus(static_cast<LimitBreakState>(3)),
                 Platform::InvalidOperationException);

    // Numbers outside 0 to 3 are argument errors and throw, while awakening past Third is an
    // ordinary failure result with the same code the card answers.
    EXPECT_EQ(Awakening::CreateBy(0), Awakening::None);
    EXPECT_THROW(Awakening::CreateBy(4), Platform::ArgumentException);
    EXPECT_THROW(Awakening::CreateBy(-1), Platform::ArgumentException);
    EXPECT_EQ(Awakening::NameOf(Awakening::Second).Value(), "Second");
    EXPECT_EQ(Awakening::Awake(Awakening::First).AsSuccess()->Result(), Awakening::Second);
    EXPECT_EQ(Awakening::Awake(Awakening::Third).AsFailure()->ErrorCode(), ErrorCode::E31001008);
}

}  // namespace
}  // namespace VRDA::Domain::MyCard
