#pragma once

#include "infrastructure/api/IAssetApi.h"
#include "tests/support/ui/FacadeOperations.h"
#include "tests/support/ui/FakeOperation.h"

namespace VRDA::Tests::Support::UI {

// A scriptable IAssetApi: each operation Name is scripted and inspected through its member OnName.
class FakeAssetApi : public Infrastructure::Api::IAssetApi {
public:
    FakeAssetApi();
    ~FakeAssetApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_ASSET_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
