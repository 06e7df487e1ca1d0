/*
 * Runs the LINE and Twitter account repositories against scripted logins that store their
 * callbacks. A test calls Open, fires the stored callback by hand as the service would, and then
 * awaits the result. What a login leaves behind is read back from the shared TransferCache, which
 * holds one token per service. The callbacks have to be fired before the await, since nothing else
 * completes the login.
 */
#include "infrastructure/repository/AccountRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/TransferCache.h"
#include "infrastructure/repository/device/ILineLogin.h"
#include "infrastructure/repository/device/ITwitterLogin.h"
#include "tests/support/repository/RepositoryTest.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Data::Transfer::TransferInfoData;
using Domain::System::Handling::ErrorCode;
using Domain::Transfer::LinkToken;
using Domain::Transfer::TransferType;

// A LINE login that keeps each login's report callback for the test to call, as often as it likes.
class ScriptedLineLogin final : public Device::ILineLogin {
public:
    // Does not report by itself. The callbacks are kept in call order, so reports[1] belongs to
    // the second Open and earlier ones stay callable.
    void Login(const std::vector<std::string>& scopes,
               std::function<void(Device::LineLoginReport)> report) override {
        askedScopes = scopes;
        reports.push_back(std::move(report));
    }

    // Holds the scopes of the latest login; each call overwrites them.
    std::vector<std::string> askedScopes;
    std::vector<std::function<void(Device::LineLoginReport)>> reports;
};

// Keeps just the latest pair of callbacks, unlike the LINE one. A late call meant for an earlier
// login must be made before the next Open replaces the pair.
class ScriptedTwitterLogin final : public Device::ITwitterLogin {
public:
    void Initialize() override { ++initialized; }
    void Login(std::function<void(std::int64_t)> success, std::function<void(std::string)> failure) override {
        // The parameters hide the members of the same name, so this-> is needed on the left.
        this->success = std::move(success);
        this->failure = std::move(failure);
    }

    int initialized = 0;
    std::function<void(std::int64_t)> success;
    std::function<void(std::string)> failure;
};

class AccountRepositoryTest : public RepositoryTest {
protected:
    // The scripted logins are installed by address before a test body runs, so an Open in the test
    // reaches them.
    AccountRepositoryTest() {
        Device::LineLogin::SetForTesting(&line);
        Device::TwitterLogin::SetForTesting(&twitter);
    }

    static Domain::Account::IRepository& Line() {
        return AccountRepository::Instance(TransferInfoData::TransferType::Line);
    }
    static Domain::Account::IRepository& Twitter() {
        return AccountRepository::Instance(TransferInfoData::TransferType::Twitter);
    }
    // Reads the token now held for a service. The result is a failure as long as no login has
    // stored one.
    static Domain::System::IResult<LinkToken> Held(TransferType type) {
        return Cache::TransferCache::Instance().LoadOpenId(type).Result();
    }

    ScriptedLineLogin line;
    ScriptedTwitterLogin twitter;
};

TEST_F(AccountRepositoryTest, InstanceIsOnePerServiceAndRefusesAnyOtherNumber) {
    EXPECT_EQ(&Line(), &Line());
    EXPECT_EQ(&Twitter(), &Twitter());
    EXPECT_NE(static_cast<void*>(&Line()), static_cast<void*>(&Twitter()));
    try {
        // The value 2 is neither Line nor Twitter. ADD_FAILURE is reached only if the call
        // returns, and the message is compared exactly, so rewording it breaks this test.
        AccountRepository::Instance(static_cast<TransferInfoData::TransferType>(2));
        ADD_FAILURE() << "no exception";
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Line/Twitterしか対応しません");
    }
}

TEST_F(AccountRepositoryTest, LineLoginHoldsTheFirstReportedIdAndACancelKeepsTheEarlierOne) {
    auto opened = Line().Open();
    // Open has to start the login before it returns: the callback must already be there, with no
    // await in between.
    ASSERT_EQ(line.reports.size(), 1u);
    EXPECT_EQ(line.askedScopes, (std::vector<std::string>{"profile"}));
    line.reports[0]({std::string("U-first"), ""});
    line.reports[0]({std::string("U-late"), ""});  // a second report is ignored
    auto result = Await(opened);
    ASSERT_TRUE(result.AsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), LinkToken("U-first"));

    // A report without an id is a cancel. Open then fails with E11000008, and the cache still
    // holds U-first from the login before.
    opened = Line().Open();
    line.reports[1]({std::nullopt, "cancelled"});
    result = Await(opened);
    ASSERT_TRUE(result.AsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000008);
    EXPECT_EQ(Held(TransferType::Line).AsSuccess()->Result(), LinkToken("U-first"));

    // A later success replaces the held token. The Twitter slot is still empty after three LINE
    // logins, so the services do not share one.
    opened = Line().Open();
    line.reports[2]({std::string("U-second"), ""});
    EXPECT_TRUE(Await(opened).AsSuccess());
    EXPECT_EQ(Held(TransferType::Line).AsSuccess()->Result(), LinkToken("U-second"));
    EXPECT_TRUE(Held(TransferType::Twitter).AsFailure());
}

TEST_F(AccountRepositoryTest, TwitterLoginInitialisesEachTimeAndHoldsTheSessionIdInDecimal) {
    auto opened = Twitter().Open();
    // This id is 2^53 + 1, which a double cannot hold: a detour through floating point would give
    // ...992 instead of ...993.
    twitter.success(9007199254740993);
    // The login has already succeeded, so this failure must not change the result awaited below.
    twitter.failure("late");
    auto result = Await(opened);
    ASSERT_TRUE(result.AsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), LinkToken("9007199254740993"));

    opened = Twitter().Open();
    twitter.failure("cancelled");
    result = Await(opened);
    ASSERT_TRUE(result.AsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000008);
    EXPECT_EQ(twitter.initialized, 2);
    EXPECT_EQ(Held(TransferType::Twitter).AsSuccess()->Result(), LinkToken("9007199254740993"));
}

TEST_F(AccountRepositoryTest, OnADesktopBothLoginsFailAtOnce) {
    // With no scripted login installed and no callback for the test to fire, Open must fail by
    // itself for the await to finish.
    Device::LineLogin::SetForTesting(nullptr);
    Device::TwitterLogin::SetForTesting(nullptr);
    for (auto* repository : {&Line(), &Twitter()}) {
        const auto result = Await(repository->Open());
        ASSERT_TRUE(result.AsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000008);
    }
    EXPECT_TRUE(Held(TransferType::Line).AsFailure());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
