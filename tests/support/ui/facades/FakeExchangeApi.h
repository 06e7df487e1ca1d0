#pragma once

#include "infrastructure/api/IExchangeApi.h"
#include "tests/support/ui/FakeOperation.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::Tests::Support::UI {

// A scriptable IExchangeApi: each operation Name is scripted and inspected through its member OnName.
class FakeExchangeApi : public Infrastructure::Api::IExchangeApi {
public:
    FakeExchangeApi();
    ~FakeExchangeApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_EXCHANGE_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
