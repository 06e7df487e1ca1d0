/*
 * Builds the owned cards, master cards, items and player header that tests feed to mocked
 * repositories, and checks the results that come back. The defaults fit together: an owned card
 * points to master 100, and its maximum of 40 equals the one a master card gets. Fixtures derive
 * from the shared one for its thread and log, await a task there, and hand the result to a helper
 * that either unwraps the value or compares the failure code.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "domain/card/CardFactory.h"
#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/mycard/MyCardFactory.h"
#include "domain/player/IPlayer.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/IResult.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"

// Domain objects and checks shared by the tests of the collection's use cases: real cards, items
// and headers built by the domain's own factories, so the domain's checks (a level out of range,
// a card at its last limit break) take part in the tests.
namespace VRDA::Tests::UseCase::Collection {

namespace Answers = Support::Answers;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;

using MyCardPtr = std::shared_ptr<const Domain::MyCard::ICard>;
using CardPtr = std::shared_ptr<const Domain::Card::ICard>;
using ItemPtr = std::shared_ptr<const Domain::PossessionItem::IItem>;
using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;

// An owned card; only what the use cases look at is given.
struct OwnedCard {
    std::int64_t id = 1;
    // Links the card to its master card: a test that pairs the two needs a MakeMaster with the
    // same number.
    std::int32_t cardId = 100;
    std::int32_t level = 10;
    // With the default level of 10 this leaves 10 to 40 as the levels the card can be strengthened
    // to.
    std::int32_t maxLevel = 40;
    Domain::MyCard::LimitBreakState limitBreak = Domain::MyCard::LimitBreakState::None;
    Domain::MyCard::Awakening::IType awakening = Domain::MyCard::Awakening::None;
    bool locked = false;
    bool sold = false;
};

// What OwnedCard does not hold is fixed here: skills are null and special effects empty, so a test
// that needs them has to extend OwnedCard first.
inline MyCardPtr MakeCard(const OwnedCard& c) {
    return Domain::MyCard::MyCardFactory::Create({
        .id = Domain::MyCard::CardId(c.id),
        .baseCardId = Domain::Card::CardId(c.cardId),
        .level = Domain::MyCard::Level(c.level),
        .maxLevel = Domain::MyCard::Level(c.maxLevel),
        .limitBreakState = c.limitBreak,
        .awakeningState = c.awakening,
        .firstPassiveSkill = nullptr,
        .secondPassiveSkill = nullptr,
        .specialSkill = nullptr,
        .eventSpecialEffects = {},
        .isLocked = c.locked,
        .isEntry = false,
        .isFavorite = false,
        .hasSold = c.sold,
        .imageDisplayState = Domain::MyCard::ImageDisplayState::Before,
        .acquisitionAt = Domain::MyCard::AcquisitionAt(Platform::DateTime(2019, 10, 1)),
        .resourceCode = Domain::ResourceCode("card"),
    });
}

// Short form for tests that care about ids. The maximum stays at 40, so MakeCard(10, 3) is owned
// card 10 of master card 3, at level 10 of 40.
inline MyCardPtr MakeCard(std::int64_t id, std::int32_t cardId, std::int32_t level = 10) {
    return MakeCard(OwnedCard{.id = id, .cardId = cardId, .level = level});
}

// The name follows the id, so MakeMaster(100) is named "card 100"; fighterId is the number a later
// fighter lookup has to use.
inline CardPtr MakeMaster(std::int32_t id, std::int32_t fighterId = 7) {
    return Domain::Card::CardFactory::Create({
        .id = Domain::Card::CardId(id),
        .fighterId = Domain::Fighter::FighterId(fighterId),
        .attribute = Domain::Card::Attribute::Strike,
        .rarity = Domain::Card::Rarity::SR,
        .name = Domain::Card::Name("card " + std::to_string(id)),
        .maxLevel = Domain::Card::Level(40),
        .passiveSkill1 = nullptr,
        .passiveSkill2 = nullptr,
        .specialSkill = nullptr,
        .eventSpecialEffects = {},
        .category = Domain::Card::Category::Normal,
        .gachaSerif = Domain::Card::GachaSerif(""),
        .resourceCode = Domain::ResourceCode("c"),
    });
}

inline ItemPtr MakeItem(std::int32_t id, std::int32_t quantity) {
    return Domain::PossessionItem::ItemFactory::Create(
        Domain::Item::ItemId(id), {}, Domain::Item::Name("item " + std::to_string(id)),
        Domain::Item::Description(""), Domain::Item::UseEffect::None, Domain::Item::EffectValue(0),
        Domain::PossessionItem::Quantity(quantity), Domain::ResourceCode("i"));
}

inline std::shared_ptr<const Domain::FightStar::IFightStar> Stars(std::int32_t quantity) {
    return Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(quantity));
}

// A header with the balances the use cases pass on.
class Header final : public Domain::Player::IPlayer {
public:
    // Both crystal amounts are plain integers, so swapped arguments would still compile: paid
    // comes first, then free.
    Header(std::int32_t paid, std::int32_t free, std::int32_t fightStars)
        : m_crystal(Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(paid),
                                                            Domain::Crystal::Quantity(free))),
          m_fightStar(Stars(fightStars)) {}

    // Rank, points and times are fixed fillers, so a test that depends on them needs another
    // player object.
    Domain::Player::Rank Rank() const override { return Domain::Player::Rank(1); }
    Domain::Player::Exp Exp() const override { return Domain::Player::Exp(0); }
    Domain::Player::Exp MinExp() const override { return Domain::Player::Exp(0); }
    Domain::Player::Exp MaxExp() const override { return Domain::Player::Exp(0); }
    Domain::Player::TP TP() const override { return Domain::Player::TP(0); }
    Domain::Player::FP FP() const override { return Domain::Player::FP(0); }
    Domain::Player::RecoveryTime RecoveryTimeTP() const override { return Domain::Player::RecoveryTime(0); }
    Platform::DateTime AllTPRecoveryTime() const override { return {}; }
    Domain::Player::RecoveryTime RecoveryTimeFP() const override { return Domain::Player::RecoveryTime(0); }
    Platform::DateTime AllFPRecoveryTime() const override { return {}; }
    Domain::Player::TP MaxTP() const override { return Domain::Player::TP(0); }
    Domain::Player::FP MaxFP() const override { return Domain::Player::FP(0); }
    // Returns a reference to the member, as FightStar does, so it is valid only while the header
    // lives; copy the pointer to keep it longer.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const override { return m_crystal; }
    const std::shared_ptr<const Domain::FightStar::IFightStar>& FightStar() const override {
        return m_fightStar;
    }

private:
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
};

// The three defaults differ, so a balance passed on in the wrong place shows as a wrong number,
// such as 12 where 30 is due.
inline PlayerPtr MakeHeader(std::int32_t paid = 30, std::int32_t free = 12, std::int32_t fightStars = 500) {
    return std::make_shared<const Header>(paid, free, fightStars);
}

// The caller's thread and the log every use-case test runs with.
struct CollectionTest : ::testing::Test {
    // Mocks in a derived fixture are built after these two members and destroyed before them, so
    // both outlive the mocks.
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
};

// The returned reference points into the result. With a temporary result the caller must copy or
// use the value in the same statement, as const auto output = ValueOf(...) does.
template <class T>
const T& ValueOf(const Domain::System::IResult<T>& result) {
    // ADD_FAILURE records the code but does not stop the test, and the ASSERT macros cannot be
    // used in a function that returns a value. The throw ends the test body before a missing
    // success is read.
    if (const auto* failure = result.AsFailure()) {
        ADD_FAILURE() << "failed with " << failure->ErrorCode().Value();
        throw std::runtime_error("no value");
    }
    return result.AsSuccess()->Result();
}

template <class T>
void ExpectFailure(const Domain::System::IResult<T>& result, Code code) {
    // ASSERT returns from this helper only: AsFailure is not read on a success, but the calling
    // test goes on with its next line.
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), code);
}

}  // namespace VRDA::Tests::UseCase::Collection
