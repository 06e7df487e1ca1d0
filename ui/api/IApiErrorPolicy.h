#pragma once

#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::UI::Api {

// The error policy as the adapters see it: the scene root's policy lives above this layer and is
// registered at start-up (ApiLinks).
class IApiErrorPolicy {
public:
    virtual ~IApiErrorPolicy() = default;

    // Shows the failure and answers whether the caller should repeat the call. The outcome is
    // passed by value so that it outlives every suspension of the policy.
    virtual Platform::Task<bool> ProcError(Infrastructure::Response::ResponseSimple response) = 0;
};

}  // namespace VRDA::UI::Api
