#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/settings/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockSettingsRepository : public Domain::Settings::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockSettingsRepository();
    ~MockSettingsRepository() override;

    using Settings = std::shared_ptr<const Domain::Settings::ISettings>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Settings>>), Save, (Settings settings), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Settings>>), Load, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockSettingsRepository);
