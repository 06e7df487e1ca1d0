#pragma once

#include "platform/async/Task.h"

namespace VRDA::Tests::Support {

// An answer that arrives from the thread pool, as a repository whose work runs there. The pool job
// itself carries nothing: the answer stays in this coroutine's frame and is handed over on the
// caller's context. A pool thread that held the answer (doubles among it) could drop it only after
// the test process had begun to exit, which the mocking library reports as leaked doubles.
template <class Answer>
Platform::Task<Answer> PoolAnswer(Answer answer) {
    auto onThePool = Platform::Tasks::Run([] {});
    co_await onThePool;
    co_return answer;
}

}  // namespace VRDA::Tests::Support
