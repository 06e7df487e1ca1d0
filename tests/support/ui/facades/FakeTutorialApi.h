#pragma once

#include "infrastructure/api/ITutorialApi.h"
#include "tests/support/ui/FacadeOperations.h"
#include "tests/support/ui/FakeOperation.h"

namespace VRDA::Tests::Support::UI {

// A scriptable ITutorialApi: each operation Name is scripted and inspected through its member OnName.
class FakeTutorialApi : public Infrastructure::Api::ITutorialApi {
public:
    FakeTutorialApi();
    ~FakeTutorialApi() override;

    // The operations called so far, in order.
    const std::vector<std::string>& CalledOperations() const noexcept { return m_callLog.Calls(); }

private:
    CallLog m_callLog;

public:
    VRDA_TUTORIAL_API_OPERATIONS(VRDA_FAKE_OPERATION)
};

}  // namespace VRDA::Tests::Support::UI
