/*
 * Turns the kit's callback-style login into one awaitable task, then hands the resulting id to the
 * transfer cache and answers what that cache answers.
 */
#include "infrastructure/repository/TwitterAccountRepository.h"

#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/device/ITwitterLogin.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Repository {

using Domain::System::IResult;
using Domain::System::Result;
using Domain::Transfer::LinkToken;

Platform::Task<IResult<LinkToken>> TwitterAccountRepositoryImpl::Open() {
    // Bridges the two callbacks to the coroutine: whichever reports sets the result that the first
    // co_await below waits for.
    Platform::TaskCompletionSource<IResult<LinkToken>> completion;
    Device::ITwitterLogin& kit = Device::TwitterLogin::Instance();
    kit.Initialize();
    kit.Login(
        [completion](std::int64_t sessionUserId) mutable {
            completion.TrySetResult(Result::Success(LinkToken(std::to_string(sessionUserId))));
        },
        [completion](std::string) mutable {
            // The kit's message is dropped; a failed login answers the same code whatever the text
            // was.
            completion.TrySetResult(
                Result::Failure<LinkToken>(Domain::System::Handling::ErrorCode::E11000008));
        });
    auto reported = completion.Task();
    const IResult<LinkToken> login = co_await reported;
    // Returning here keeps a failed login away from the cache and makes the AsSuccess dereference
    // below valid.
    if (const auto* failure = login.AsFailure()) {
        co_return Result::Failure<LinkToken>(*failure);
    }
    auto storing = m_transferCache.RegisterTwitterOpenId(login.AsSuccess()->Result());
    const IResult<LinkToken> stored = co_await storing;
    co_return stored;
}

}  // namespace VRDA::Infrastructure::Repository
