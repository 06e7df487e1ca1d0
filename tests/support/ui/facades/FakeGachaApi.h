#pragma once

#include "infrastructure/api/IGachaApi.h"
#include "tests/support/ui/FakeOperation.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::Tests::Support::UI {

// A scriptable IGachaApi: each operation Name is scripted and inspected through its member OnName.
class FakeGachaApi : public Infrastructure::Api::IGachaApi {
public:
    FakeGachaApi();
    ~FakeGachaApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_GACHA_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
