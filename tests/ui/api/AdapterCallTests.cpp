/*
 * Runs the adapters of GameApiManager against fake facades and links to pin down the course of one
 * call. The adapter asks its facade; a success runs the operation's step, if it has one, and then
 * reaches the caller. A failure goes to the policy first, where true repeats the call and false
 * hands the failure on, while an exception faults the task without asking the policy. Tests queue
 * the answers before they start a call, or hold one back to look at the state in between and then
 * let the main thread run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "infrastructure/data/card/StrengtheningResultData.h"
#include "infrastructure/data/user/HeaderData.h"
#include "infrastructure/data/user/StatusData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/core/Exceptions.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "tests/support/ui/ScopedApiLinks.h"
#include "ui/api/GameApiManager.h"

namespace VRDA::UI::Api {
namespace {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Tests::Support::MainThread;
using Tests::Support::UI::FakeApiLinks;
using Tests::Support::UI::FakeFacades;
using Tests::Support::UI::FakePlayerSink;
using Tests::Support::UI::ScopedApiLinks;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using StatusResponse = Response<Data::Shared<Data::User::StatusData>>;
using StrengtheningResponse = Response<Data::Shared<Data::Card::StrengtheningResultData>>;

// Takes the amounts as free, paid and stars, while HeaderData wants stars, paid and free. All are
// plain integers, so a mix-up would compile and only show in the values.
StatusResponse Status(std::int32_t freeCrystal, std::int32_t paidCrystal, std::int32_t fightStar) {
    auto header = std::make_shared<const Data::User::HeaderData>(12, nullptr, nullptr, fightStar, paidCrystal,
                                                                 freeCrystal);
    return StatusResponse::Success(std::make_shared<const Data::User::StatusData>(header, nullptr));
}

StrengtheningResponse Strengthened(std::int32_t fightStar) {
    return StrengtheningResponse::Success(
        std::make_shared<const Data::Card::StrengtheningResultData>(nullptr, nullptr, "voice", fightStar));
}

// Works for any response type that can be built empty and has Error(). The message is made from
// the code, 5 giving "message 5", so a test can tell whose text arrived.
template <class R>
R Failed(std::int32_t code) {
    R response;
    response.Error(HandlingType::Retry, code, "message " + std::to_string(code));
    return response;
}

// The error a faulted task was faulted with.
template <class T>
std::exception_ptr FirstError(const Platform::Task<T>& task) {
    // An exception_ptr has to be rethrown to learn its type. An aggregate is unwrapped by one
    // level; anything else comes back as it is.
    try {
        std::rethrow_exception(task.Exception());
    } catch (const Platform::AggregateException& aggregate) {
        return aggregate.InnerException();
    } catch (...) {
        return std::current_exception();
    }
}

// Members are built in this order and destroyed in reverse, so the main thread and the fakes exist
// for the whole life of api, although it is handed none of them.
class AdapterCallTest : public ::testing::Test {
protected:
    MainThread main;
    FakeFacades facades;
    FakeApiLinks links;
    GameApiManager api;
};

TEST_F(AdapterCallTest, SuccessComesBackAsTheSameResponseAfterItsStepWithoutThePolicy) {
    // Holding the answer makes the time before it visible: the task is open and the player has not
    // been touched.
    auto held = facades.User().OnGetPlayerStatus.Hold();
    auto task = api.UserApi().GetPlayerStatus();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(links.Player().Updates().empty());

    StatusResponse answer = Status(100, 50, 7);
    // Kept to compare addresses later: the caller must get this very record, not an equal copy.
    const auto* record = answer.Data().get();
    held.Release(answer);
    main.RunPending();

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Data().get(), record);
    // Both updates, their order and their values are fixed: crystals with 100 free and 50 paid,
    // then 7 stars.
    EXPECT_EQ(links.Player().Updates(), (std::vector<FakePlayerSink::Update>{FakePlayerSink::Crystal(100, 50),
                                                                             FakePlayerSink::FightStars(7)}));
    EXPECT_EQ(links.Policy().OnProcError.CallCount(), 0u);
}

// What the caller reads of the player when it resumes: the step has run by then.
Platform::Task<std::int32_t> FightStarOnResume(Platform::Task<StrengtheningResponse> call,
                                               const FakePlayerSink* player) {
    // If the step ran only after this resumes, the old star count would be read. A failure gives
    // -1, which cannot be mistaken for the expected count.
    StrengtheningResponse response = co_await call;
    co_return response.IsSuccess() ? player->FightStar() : -1;
}

TEST_F(AdapterCallTest, CallerResumesWithThePlayerAlreadyUpdated) {
    auto held = facades.Card().OnStrengthening.Hold();
    auto caller = FightStarOnResume(api.CardApi().Strengthening(5, 2), &links.Player());
    // The caller is already suspended at its co_await here, so it really resumes through this
    // answer rather than running straight through.
    held.Release(Strengthened(330));
    EXPECT_EQ(main.Await(caller), 330);
}

TEST_F(AdapterCallTest, FailureAnsweredFalseReachesTheCallerAfterOnePolicyCall) {
    // This call is itself recorded as an update. The single update expected at the end is
    // therefore this one, and the failed call added none.
    links.Player().SetFightStar(40);
    facades.Card().OnStrengthening.Answer(Failed<StrengtheningResponse>(21003001));

    auto task = api.CardApi().Strengthening(9, 3);

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.Result().IsSuccess());
    EXPECT_EQ(task.Result().ErrorCode(), 21003001);
    ASSERT_EQ(links.Policy().OnProcError.CallCount(), 1u);
    // The policy is given a ResponseSimple instead of the operation's own type, so code, handling
    // type and message are each checked for having survived the conversion.
    const ResponseSimple& shown = std::get<0>(links.Policy().OnProcError.LastCall());
    EXPECT_FALSE(shown.IsSuccess());
    EXPECT_EQ(shown.ErrorCode(), 21003001);
    EXPECT_EQ(shown.ErrorHandlingType(), HandlingType::Retry);
    EXPECT_EQ(shown.ErrorMessage(), "message 21003001");
    EXPECT_EQ(facades.Card().OnStrengthening.CallCount(), 1u);
    EXPECT_EQ(links.Player().FightStar(), 40);
    EXPECT_EQ(links.Player().Updates().size(), 1u);
}

TEST_F(AdapterCallTest, PolicyAnsweringTrueRepeatsWithEqualArgumentsAndAnswersTheNextResponse) {
    facades.User().OnCreatePlayer.Answer(Failed<ResponseSimple>(10000001));
    ResponseSimple second = ResponseSimple::Success();
    // Marks the second answer: 77 in the result can come neither from the first failure nor from
    // an unmarked success.
    second.SetErrorCode(77);
    facades.User().OnCreatePlayer.Answer(second);
    links.Policy().OnProcError.Answer(true);

    auto task = api.UserApi().CreatePlayer("player", "last", "first");

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result().IsSuccess());
    EXPECT_EQ(task.Result().ErrorCode(), 77);
    EXPECT_EQ(links.Policy().OnProcError.CallCount(), 1u);
    const auto& calls = facades.User().OnCreatePlayer.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_tuple(std::string("player"), std::string("last"), std::string("first")));
    // The arguments must outlive the first attempt. Strings moved into the first call would arrive
    // empty in the second.
    EXPECT_EQ(calls[1], calls[0]);
}

// No counter of its own: the call goes on as long as the policy asks, then answers the last failure.
TEST_F(AdapterCallTest, RepeatsAsOftenAsThePolicyAsks) {
    // Answers are used up in the order they were queued. Failures 1 to 4 are met with true and
    // repeated, failure 5 with false, so the caller gets code 5 after five calls.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        facades.User().OnLogin.Answer(Failed<ResponseSimple>(attempt));
        links.Policy().OnProcError.Answer(attempt < 5);
    }
    auto task = api.UserApi().Login();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().ErrorCode(), 5);
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 5u);
    EXPECT_EQ(links.Policy().OnProcError.CallCount(), 5u);
}

TEST_F(AdapterCallTest, HeldPolicyAnswerHoldsTheCallUntilItIsGiven) {
    // Only the first login has a queued answer; the repeat gets the fake's default, which counts
    // as a success below.
    facades.User().OnLogin.Answer(Failed<ResponseSimple>(1));
    auto decision = links.Policy().OnProcError.Hold();
    auto task = api.UserApi().Login();
    // Running the pending work changes nothing, because the call waits for the policy and not for
    // the main thread.
    main.RunPending();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 1u);

    decision.Release(true);
    main.RunPending();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result().IsSuccess());
    EXPECT_EQ(facades.User().OnLogin.CallCount(), 2u);
}

TEST_F(AdapterCallTest, ExceptionsFaultTheCallWithoutRepeatOrPolicy) {
    // A facade can fail in two ways: by returning a faulted task or by throwing before it returns
    // one. The caller must not be able to tell them apart.
    struct Case {
        const char* name;
        bool thrownByTheCall;
    };
    for (const Case& each : {Case{"faulted task", false}, Case{"thrown by the call", true}}) {
        SCOPED_TRACE(each.name);
        auto error = std::make_exception_ptr(std::runtime_error("facade broke"));
        if (each.thrownByTheCall) {
            facades.User().OnGetPlayerStatus.Throw(error);
        } else {
            facades.User().OnGetPlayerStatus.Fault(error);
        }
        // The counter runs on through both rounds, so each round compares with its own start: 0 to
        // 1, then 1 to 2.
        const auto callsBefore = facades.User().OnGetPlayerStatus.CallCount();

        Platform::Task<StatusResponse> task;
        // The task is declared before this line because the macro wraps its statement in a block,
        // where a new variable would be lost.
        ASSERT_NO_THROW(task = api.UserApi().GetPlayerStatus());
        main.RunPending();

        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(std::rethrow_exception(FirstError(task)), std::runtime_error);
        EXPECT_EQ(facades.User().OnGetPlayerStatus.CallCount(), callsBefore + 1);
    }
    EXPECT_EQ(links.Policy().OnProcError.CallCount(), 0u);
    EXPECT_TRUE(links.Player().Updates().empty());
}

TEST_F(AdapterCallTest, FinishedAnswersCompleteWithinTheCall) {
    facades.User().OnGetFP.Answer(Response<Data::Shared<Data::User::PointData>>::Success(nullptr));
    // Nothing runs the main thread here, so this holds only if the adapter finishes without
    // posting work to it. A null record still counts as a success.
    EXPECT_TRUE(api.UserApi().GetFP().IsCompletedSuccessfully());

    facades.User().OnLogin.Answer(Failed<ResponseSimple>(3));
    links.Policy().OnProcError.Answer(true);
    facades.User().OnLogin.Answer(ResponseSimple::Success());
    // Failure, policy answer and second login are all ready beforehand, so even a repeated call is
    // finished when Login() returns.
    auto repeated = api.UserApi().Login();
    ASSERT_TRUE(repeated.IsCompletedSuccessfully());
    EXPECT_TRUE(repeated.Result().IsSuccess());
}

// The links are read at the moment they are needed; without one the call faults clearly.
TEST(AdapterCallLinksTest, MissingLinksFaultTheCallWithAnInvalidOperation) {
    FakeFacades facades;
    GameApiManager api;
    // Takes the links away for this test, which is why it does not use the fixture with its
    // FakeApiLinks.
    ScopedApiLinks none(nullptr, nullptr);

    facades.User().OnGetFP.Answer(Response<Data::Shared<Data::User::PointData>>::Success(nullptr));
    EXPECT_TRUE(api.UserApi().GetFP().IsCompletedSuccessfully()) << "a call that needs no link needs none";

    facades.User().OnLogin.Answer(Failed<ResponseSimple>(3));
    // A failure needs the policy, and there is none to ask.
    auto failed = api.UserApi().Login();
    ASSERT_TRUE(failed.IsFaulted());

    facades.Card().OnStrengthening.Answer(Strengthened(5));
    // The facade answers with a success here, but the step that follows has no player to update.
    auto stepped = api.CardApi().Strengthening(1, 1);
    ASSERT_TRUE(stepped.IsFaulted());

    EXPECT_THROW(std::rethrow_exception(FirstError(failed)), Platform::InvalidOperationException);
    EXPECT_THROW(std::rethrow_exception(FirstError(stepped)), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::UI::Api
