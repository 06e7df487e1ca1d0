#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "domain/system/IResult.h"
#include "domain/system/Result.h"
#include "domain/system/handling/Code.h"
#include "platform/async/Task.h"

// Scripted answers for the repository mocks of tests/support/fakes: finished successes and
// failures, and answers held back until the test releases them.
//
//   EXPECT_CALL(repo, FetchAllFights()).WillOnce(Return(Answers::Ok(list)));
//   EXPECT_CALL(repo, Finish(_, _)).WillOnce(Return(Answers::Fail<FinishResult>(Code(21003001))));
//   Answers::Held<FinishResult> held;  ... .WillOnce(Return(held.Task())); ... held.Succeed(result);
namespace VRDA::Tests::Support::Answers {

template <class T>
Platform::Task<Domain::System::IResult<std::decay_t<T>>> Ok(T&& value) {
    return Platform::Tasks::FromResult(Domain::System::Result::Success(std::forward<T>(value)));
}

template <class T>
Platform::Task<Domain::System::IResult<T>> Fail(Domain::System::Handling::Code code) {
    return Platform::Tasks::FromResult(Domain::System::Result::Failure<T>(code));
}

template <class T>
Platform::Task<Domain::System::IResult<T>> Unexpected() {
    return Platform::Tasks::FromResult(Domain::System::Result::Unexpected<T>());
}

// A task that faults with error, as a repository whose work threw.
template <class T>
Platform::Task<Domain::System::IResult<T>> Throw(std::exception_ptr error) {
    return Platform::Tasks::FromException<Domain::System::IResult<T>>(std::move(error));
}

// An answer that stays pending until the test succeeds or fails it, to check what a caller does
// while it waits (what it has already sent, what it sends next) and in which order joins finish.
template <class T>
class Held {
public:
    Platform::Task<Domain::System::IResult<T>> Task() const { return m_source.Task(); }
    bool IsReleased() const { return m_source.Task().IsCompleted(); }

    template <class U>
    void Succeed(U&& value) {
        m_source.SetResult(Domain::System::Result::Success(T(std::forward<U>(value))));
    }
    void Fail(Domain::System::Handling::Code code) {
        m_source.SetResult(Domain::System::Result::Failure<T>(code));
    }

private:
    Platform::TaskCompletionSource<Domain::System::IResult<T>> m_source;
};

}  // namespace VRDA::Tests::Support::Answers
