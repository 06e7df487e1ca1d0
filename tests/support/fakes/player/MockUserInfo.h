#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/player/IUserInfo.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// A profile whose answers a test scripts.
class MockUserInfo : public Domain::Player::IUserInfo {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockUserInfo();
    ~MockUserInfo() override;

    MOCK_METHOD(const Domain::Login::UserIdHash&, UserHash, (), (const, override));
    MOCK_METHOD(const Domain::Player::Name&, Name, (), (const, override));
    MOCK_METHOD(const Domain::Player::Birthday&, Birthday, (), (const, override));
    MOCK_METHOD(Domain::Player::RegisterAt, RegisterAt, (), (const, override));
    MOCK_METHOD(const Domain::Player::Heroine&, HeroineInfo, (), (const, override));
    MOCK_METHOD(Domain::Player::LoginDays, LoginDays, (), (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::MyCard::ILeaderCard>&, LeaderCard, (), (const, override));
    MOCK_METHOD((Domain::System::IResult<std::shared_ptr<const Domain::Player::IUserInfo>>), Rename,
                (Domain::Player::Name name), (const, override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockUserInfo);
