/*
 * Replaces a master card with one whose getters are answered by gmock actions. A test either
 * builds the mock and scripts each getter it needs, or calls WithId for a card that already knows
 * its ids.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/card/ICard.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// A master card whose answers a test scripts.
class MockCard : public Domain::Card::ICard {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockCard();
    ~MockCard() override;

    // Types stay qualified throughout because several getters share a type's name: inside this
    // class, a bare FighterId finds the method.
    MOCK_METHOD(Domain::Card::CardId, Id, (), (const, override));
    MOCK_METHOD(Domain::Fighter::FighterId, FighterId, (), (const, override));
    MOCK_METHOD(Domain::Card::Attribute::IType, Attribute, (), (const, override));
    MOCK_METHOD(Domain::Card::Rarity::IType, Rarity, (), (const, override));
    // Getters returning references have no built-in gmock default, so an unscripted call fails at
    // run time. Script them with ReturnRef on an object that outlives the calls.
    MOCK_METHOD(const Domain::Card::Name&, Name, (), (const, override));
    MOCK_METHOD(Domain::Card::Level, MaxLevel, (), (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Card::IPassiveSkill>&, FirstPassiveSkill, (),
                (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Card::IPassiveSkill>&, SecondPassiveSkill, (),
                (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Card::SpecialSkill>&, SpecialSkill, (),
                (const, override));
    MOCK_METHOD(const std::vector<Domain::Card::EventSpecialEffect>&, EventSpecialEffects, (),
                (const, override));
    MOCK_METHOD(Domain::Card::Category, Category, (), (const, override));
    MOCK_METHOD(const Domain::Card::GachaSerif&, GachaSerif, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ResourceCode, (), (const, override));

    // A card answering only its id (and its fighter's, when given).
    static std::shared_ptr<const MockCard> WithId(std::int32_t id, std::int32_t fighterId = 0) {
        // NiceMock only silences warnings about calls without expectations; it supplies no extra
        // answers.
        auto card = std::make_shared<::testing::NiceMock<MockCard>>();
        ON_CALL(*card, Id()).WillByDefault(::testing::Return(Domain::Card::CardId(id)));
        // This default is set even when fighterId is omitted: WithId(5) answers CardId(5) and
        // FighterId(0), while WithId(5, 2) answers FighterId(2).
        ON_CALL(*card, FighterId()).WillByDefault(::testing::Return(Domain::Fighter::FighterId(fighterId)));
        return card;
    }
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockCard);
