/*
 * Turns the device's callback-style LINE login into an awaitable task and stores the user id it
 * reports. Open starts the login, waits for the completion source that the callback fills, then
 * registers the token with the transfer cache, whose result becomes the answer.
 */
#include "infrastructure/repository/LineAccountRepository.h"

#include <utility>

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/AccountRepository.h"
#include "infrastructure/repository/device/ILineLogin.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Repository {

using Domain::System::IResult;
using Domain::System::Result;
using Domain::Transfer::LinkToken;

Platform::Task<IResult<LinkToken>> LineAccountRepositoryImpl::Open() {
    Platform::TaskCompletionSource<IResult<LinkToken>> completion;
    // The callback captures completion by value, so it does not depend on this coroutine's local
    // when it reports.
    Device::LineLogin::Instance().Login(
        AccountRepository::LINE_SCOPES, [completion](Device::LineLoginReport report) mutable {
            // The report's error text is the kit's own and may name the account: it is not logged.
            completion.TrySetResult(
                report.userId ? Result::Success(LinkToken(*report.userId))
                              : Result::Failure<LinkToken>(Domain::System::Handling::ErrorCode::E11000008));
        });
    auto reported = completion.Task();
    const IResult<LinkToken> login = co_await reported;
    // Returning here keeps a failed login from reaching the cache.
    if (const auto* failure = login.AsFailure()) {
        co_return Result::Failure<LinkToken>(*failure);
    }
    auto storing = m_transferCache.RegisterLineOpenId(login.AsSuccess()->Result());
    const IResult<LinkToken> stored = co_await storing;
    co_return stored;
}

}  // namespace VRDA::Infrastructure::Repository
