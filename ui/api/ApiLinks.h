#pragma once

#include <memory>

#include "ui/api/IApiErrorPolicy.h"
#include "ui/api/IApiPlayerSink.h"

namespace VRDA::UI::Api {

// The two upward links of the adapters. The scene root registers them when it is created; the
// adapter call reads them afresh at every use, so a replaced root is seen at once. Main thread only.
class ApiLinks {
public:
    // Null unregisters. Each answers the link it replaced, so that a scoped registration can put it back.
    static std::shared_ptr<IApiErrorPolicy> RegisterErrorPolicy(std::shared_ptr<IApiErrorPolicy> policy);
    static std::shared_ptr<IApiPlayerSink> RegisterPlayerSink(std::shared_ptr<IApiPlayerSink> sink);

    // The registered link; InvalidOperationException when none is registered.
    static IApiErrorPolicy& ErrorPolicy();
    static IApiPlayerSink& PlayerSink();

    static bool HasErrorPolicy() noexcept;
    static bool HasPlayerSink() noexcept;
};

}  // namespace VRDA::UI::Api
