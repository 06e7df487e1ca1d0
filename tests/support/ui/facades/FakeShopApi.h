#pragma once

#include "infrastructure/api/IShopApi.h"
#include "tests/support/ui/FacadeOperations.h"
#include "tests/support/ui/FakeOperation.h"

namespace VRDA::Tests::Support::UI {

// A scriptable IShopApi: each operation Name is scripted and inspected through its member OnName.
class FakeShopApi : public Infrastructure::Api::IShopApi {
public:
    FakeShopApi();
    ~FakeShopApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_SHOP_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
