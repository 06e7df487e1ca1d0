#pragma once

#include "infrastructure/api/ISystemApi.h"
#include "tests/support/ui/FakeOperation.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::Tests::Support::UI {

// A scriptable ISystemApi: each operation Name is scripted and inspected through its member OnName.
class FakeSystemApi : public Infrastructure::Api::ISystemApi {
public:
    FakeSystemApi();
    ~FakeSystemApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_SYSTEM_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
