#pragma once

#include <memory>
#include <utility>

#include "ui/api/ApiLinks.h"
#include "ui/api/IApiErrorPolicy.h"
#include "ui/api/IApiPlayerSink.h"

namespace VRDA::Tests::Support::UI {

// Registers an error policy and a player sink for the adapters (null registers none) for as long as
// this lives, then puts back the ones registered before.
class ScopedApiLinks {
public:
    ScopedApiLinks(std::shared_ptr<VRDA::UI::Api::IApiErrorPolicy> policy,
                   std::shared_ptr<VRDA::UI::Api::IApiPlayerSink> sink)
        : m_previousPolicy(VRDA::UI::Api::ApiLinks::RegisterErrorPolicy(std::move(policy))),
          m_previousSink(VRDA::UI::Api::ApiLinks::RegisterPlayerSink(std::move(sink))) {}
    ~ScopedApiLinks() {
        VRDA::UI::Api::ApiLinks::RegisterErrorPolicy(std::move(m_previousPolicy));
        VRDA::UI::Api::ApiLinks::RegisterPlayerSink(std::move(m_previousSink));
    }
    ScopedApiLinks(const ScopedApiLinks&) = delete;
    ScopedApiLinks& operator=(const ScopedApiLinks&) = delete;

private:
    std::shared_ptr<VRDA::UI::Api::IApiErrorPolicy> m_previousPolicy;
    std::shared_ptr<VRDA::UI::Api::IApiPlayerSink> m_previousSink;
};

}  // namespace VRDA::Tests::Support::UI
