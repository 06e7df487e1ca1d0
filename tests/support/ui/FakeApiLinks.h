#pragma once

#include <memory>

#include "tests/support/ui/FakeErrorPolicy.h"
#include "tests/support/ui/FakePlayerSink.h"
#include "tests/support/ui/ScopedApiLinks.h"

namespace VRDA::Tests::Support::UI {

// A fake error policy and a fake player sink, registered for as long as this lives.
//   FakeApiLinks links;
//   links.Policy().OnProcError.Answer(true);  ...  EXPECT_EQ(links.Player().FightStar(), 120);
class FakeApiLinks {
public:
    FakeErrorPolicy& Policy() noexcept { return *m_policy; }
    FakePlayerSink& Player() noexcept { return *m_player; }

private:
    std::shared_ptr<FakeErrorPolicy> m_policy = std::make_shared<FakeErrorPolicy>();
    std::shared_ptr<FakePlayerSink> m_player = std::make_shared<FakePlayerSink>();
    ScopedApiLinks m_scope{m_policy, m_player};
};

}  // namespace VRDA::Tests::Support::UI
