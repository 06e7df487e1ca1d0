/*
 * Provides a Google Mock fighter and two ready-made ways to build one. WithId makes a nice mock
 * and gives it default answers for id, experience and rank; FightingFighter starts from WithId and
 * adds the combat values. The answers are ON_CALL defaults, not expectations, so a test does not
 * fail when they are never asked for. Methods that neither builder covers stay unscripted, and a
 * test that reaches them has to supply an answer first.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "domain/playablefighter/IFighter.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// A player's fighter whose answers a test scripts.
class MockPlayableFighter : public Domain::PlayableFighter::IFighter {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockPlayableFighter();
    ~MockPlayableFighter() override;

    using Fighter = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

    MOCK_METHOD(Domain::Fighter::FighterId, Id, (), (const, override));
    // Methods returning a reference have no built-in Google Mock default, so calling one
    // unscripted fails at run time. Script them with ReturnRef on an object that outlives every
    // use of the fighter.
    MOCK_METHOD(const Domain::Fighter::Name&, Name, (), (const, override));
    MOCK_METHOD(const Domain::Fighter::Name&, FullName, (), (const, override));
    MOCK_METHOD(Domain::Fighter::Rank, Rank, (), (const, override));
    MOCK_METHOD(Domain::Fighter::Rank, MaxRank, (), (const, override));
    MOCK_METHOD(Domain::Fighter::HP, HP, (), (const, override));
    MOCK_METHOD(Domain::Fighter::Attack, Attack, (), (const, override));
    MOCK_METHOD(Domain::Fighter::Agility, Agility, (), (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Fighter::Skill>&, Skill1, (), (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::Fighter::Skill>&, Skill2, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ResourceCode, (), (const, override));
    MOCK_METHOD(bool, Equals, (const Domain::Fighter::IFighter& other), (const, override));
    MOCK_METHOD(Domain::PlayableFighter::Exp, Exp, (), (const, override));
    MOCK_METHOD(Domain::PlayableFighter::Exp, MinExp, (), (const, override));
    MOCK_METHOD(Domain::PlayableFighter::Exp, MaxExp, (), (const, override));
    MOCK_METHOD(Domain::PlayableFighter::Friendship, Friendship, (), (const, override));
    MOCK_METHOD(bool, IsPartner, (), (const, override));
    MOCK_METHOD(const Domain::PlayableFighter::Profile&, Profile, (), (const, override));
    // The partner changes are const and return a fighter inside the result, so a test scripts the
    // fighter that comes back instead of expecting this one to change.
    MOCK_METHOD(Domain::System::IResult<Fighter>, BecomePartner, (), (const, override));
    MOCK_METHOD(Domain::System::IResult<Fighter>, CancelPartner, (), (const, override));

    // A fighter answering its id and, when given, its experience band and rank.
    static std::shared_ptr<const MockPlayableFighter> WithId(std::int32_t id, std::int64_t exp = 0,
                                                             std::int64_t minExp = 0, std::int64_t maxExp = 0,
                                                             std::int32_t rank = 1,
                                                             std::int32_t maxRank = 100) {
        // NiceMock silences the warnings for unscripted calls. It keeps doing so after the pointer
        // is converted to the plain mock type, because the object itself is still the nice one.
        auto fighter = std::make_shared<::testing::NiceMock<MockPlayableFighter>>();
        // For example, WithId(7, 120, 100, 199) answers id 7 and experience 120 in the band 100 to
        // 199, with the default rank 1 of 100. Nothing checks that the values agree with each
        // other.
        ON_CALL(*fighter, Id()).WillByDefault(::testing::Return(Domain::Fighter::FighterId(id)));
        ON_CALL(*fighter, Exp()).WillByDefault(::testing::Return(Domain::PlayableFighter::Exp(exp)));
        ON_CALL(*fighter, MinExp()).WillByDefault(::testing::Return(Domain::PlayableFighter::Exp(minExp)));
        ON_CALL(*fighter, MaxExp()).WillByDefault(::testing::Return(Domain::PlayableFighter::Exp(maxExp)));
        ON_CALL(*fighter, Rank()).WillByDefault(::testing::Return(Domain::Fighter::Rank(rank)));
        ON_CALL(*fighter, MaxRank()).WillByDefault(::testing::Return(Domain::Fighter::Rank(maxRank)));
        return fighter;
    }
};

// A fighter of the player with its id and rank band: 1000 HP, attack 100, agility 90.
inline std::shared_ptr<const Domain::PlayableFighter::IFighter> FightingFighter(std::int32_t id,
                                                                                std::int32_t rank = 1,
                                                                                std::int32_t maxRank = 100) {
    // Casting const away is well defined here because WithId creates the object as non-const.
    // FightingFighter(3, 20, 40) has id 3, experience 0 in the band 0 to 99, and rank 20 of 40.
    auto fighter = std::const_pointer_cast<MockPlayableFighter>(
        MockPlayableFighter::WithId(id, 0, 0, 99, rank, maxRank));
    ON_CALL(*fighter, HP()).WillByDefault(::testing::Return(Domain::Fighter::HP(1000.0F)));
    ON_CALL(*fighter, Attack()).WillByDefault(::testing::Return(Domain::Fighter::Attack(100)));
    ON_CALL(*fighter, Agility()).WillByDefault(::testing::Return(Domain::Fighter::Agility(90)));
    return fighter;
}

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayableFighter);
