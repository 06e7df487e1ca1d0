/*
 * Replaces the repository for app and device information with a Google Mock object, so a test
 * chooses the version, battery level, model and OS that the code sees. Each answer is a result
 * inside a task.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>

#include "domain/system/gamesystem/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockGameSystemRepository : public Domain::System::GameSystem::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockGameSystemRepository();
    ~MockGameSystemRepository() override;

    using Version = const Domain::System::ExecuteVersion*;
    using Battery = std::optional<Domain::System::BatteryLevel>;

    // Version is a raw pointer and owns nothing, so the test has to keep the version object alive
    // for as long as the code may read it.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Version>>), FetchAppVersion, (), (override));
    // The battery level is optional inside the result, so a test can script a result that carries
    // no level.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Battery>>), GetBattery, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<std::int32_t>>), Init, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::System::ModelName>>), GetModelName, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::System::OSVersion>>), GetOSVersion, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), ClearCache, (Domain::System::AssetPath path),
                (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockGameSystemRepository);
