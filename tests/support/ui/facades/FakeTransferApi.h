#pragma once

#include "infrastructure/api/ITransferApi.h"
#include "tests/support/ui/FakeOperation.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::Tests::Support::UI {

// A scriptable ITransferApi: each operation Name is scripted and inspected through its member OnName.
class FakeTransferApi : public Infrastructure::Api::ITransferApi {
public:
    FakeTransferApi();
    ~FakeTransferApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_TRANSFER_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
