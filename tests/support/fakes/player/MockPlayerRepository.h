/*
 * Replaces the player repository with a Google Mock object covering profile reads, TP and FP
 * recovery, and profile changes. Each call returns a task that wraps a result, and the two shared
 * pointer aliases keep the profile and header signatures short.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/player/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// No answers are preset, so a test scripts each call its scenario reaches. Wrapping the mock in
// NiceMock hides warnings about unscripted calls but does not give them useful results.
class MockPlayerRepository : public Domain::Player::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockPlayerRepository();
    ~MockPlayerRepository() override;

    using UserInfo = std::shared_ptr<const Domain::Player::IUserInfo>;
    using Player = std::shared_ptr<const Domain::Player::IPlayer>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<UserInfo>>), GetUserInfo, (), (override));
    // Recovery by crystal takes no argument, while recovery by item names the item, so only the
    // item calls can be matched on what was spent. Tp and TP are spelled differently between the
    // two pairs, and override makes each name match the interface exactly.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Player::RecoveryTPByCrystalResult>>),
                RecoveryTpByCrystal, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Player::RecoveryFPByCrystalResult>>),
                RecoveryFpByCrystal, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Player>>), GetHeaderInfoRefresh, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Player>>), GetTPFPInfo, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Player::RecoveryTPByUseItemResult>>),
                RecoveryTPByItem, (Domain::Item::ItemId itemId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Player::RecoveryFPByUseItemResult>>),
                RecoveryFPByItem, (Domain::Item::ItemId itemId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<UserInfo>>), Register, (UserInfo userInfo),
                (override));
    // The rename methods each take their own name type but all yield the profile, so a test
    // scripts the updated profile itself; the mock does not apply the new name to anything.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<UserInfo>>), RenamePlayer,
                (Domain::Player::Name name), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<UserInfo>>), RenameAvatarFirstName,
                (Domain::Player::HeroineFirstName name), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<UserInfo>>), RenameAvatarLastName,
                (Domain::Player::HeroineLastName name), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<UserInfo>>), RegisterBirthDay,
                (Domain::Player::Birthday birthDay), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayerRepository);
