/*
 * Replaces an owned card with one that answers from gmock actions. The state getters and the
 * operations that yield a card are independent, so a test scripts both sides of a change. WithIds
 * covers the common case where only the two ids matter.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/mycard/ICard.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// An owned card whose answers a test scripts.
class MockMyCard : public Domain::MyCard::ICard {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockMyCard();
    ~MockMyCard() override;

    using Card = std::shared_ptr<const Domain::MyCard::ICard>;

    // This is the owned card's own id; CardId below is the master card's, a different type from
    // another namespace.
    MOCK_METHOD(Domain::MyCard::CardId, Id, (), (const, override));
    MOCK_METHOD(Domain::Card::CardId, CardId, (), (const, override));
    MOCK_METHOD(Domain::MyCard::Level, Level, (), (const, override));
    MOCK_METHOD(Domain::MyCard::Level, MaxLevel, (), (const, override));
    MOCK_METHOD(Domain::MyCard::LimitBreakState, LimitBreakStatus, (), (const, override));
    MOCK_METHOD(Domain::MyCard::Awakening::IType, AwakeningStatus, (), (const, override));
    // Returned by reference, so gmock has no built-in value to fall back on. Script it with
    // ReturnRef on a shared_ptr that stays alive, even when the skill is null.
    MOCK_METHOD(const std::shared_ptr<const Domain::Card::IPassiveSkill>&, FirstPassiveSkill, (),
                (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Card::IPassiveSkill>&, SecondPassiveSkill, (),
                (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Card::SpecialSkill>&, SpecialSkill, (),
                (const, override));
    MOCK_METHOD(const std::vector<Domain::Card::EventSpecialEffect>&, EventSpecialEffects, (),
                (const, override));
    MOCK_METHOD(bool, IsLocked, (), (const, override));
    MOCK_METHOD(bool, IsEntry, (), (const, override));
    MOCK_METHOD(bool, IsFavorite, (), (const, override));
    MOCK_METHOD(bool, HasSold, (), (const, override));
    MOCK_METHOD(bool, HasSpecialEffect, (), (const, override));
    MOCK_METHOD(Domain::MyCard::ImageDisplayState, ImageDisplayStatus, (), (const, override));
    MOCK_METHOD(Domain::MyCard::AcquisitionAt, AcquisitionAt, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ResourceCode, (), (const, override));
    // The operations are const and answer directly, without a Task. The mock keeps its level and
    // flags, so the changed card must be the one placed in the scripted result.
    MOCK_METHOD(Domain::System::IResult<Card>, Strengthen, (Domain::MyCard::Level level), (const, override));
    MOCK_METHOD(Domain::System::IResult<Card>, Awake, (), (const, override));
    MOCK_METHOD(Domain::System::IResult<Card>, LimitBreak, (), (const, override));
    MOCK_METHOD(Domain::System::IResult<Card>, Lock, (), (const, override));
    MOCK_METHOD(Domain::System::IResult<Card>, Unlock, (), (const, override));

    // An owned card answering only its id and its master card's id.
    static std::shared_ptr<const MockMyCard> WithIds(std::int64_t id, std::int32_t cardId) {
        // The result points to const, yet a test can still add ON_CALL defaults to it, since these
        // mock methods are const too.
        auto card = std::make_shared<::testing::NiceMock<MockMyCard>>();
        // For example, WithIds(7, 101) answers MyCard::CardId(7) here and Card::CardId(101) below.
        // The owned id is 64-bit and the master id 32-bit.
        ON_CALL(*card, Id()).WillByDefault(::testing::Return(Domain::MyCard::CardId(id)));
        ON_CALL(*card, CardId()).WillByDefault(::testing::Return(Domain::Card::CardId(cardId)));
        return card;
    }
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockMyCard);
