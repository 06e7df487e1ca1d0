#pragma once

#include <gmock/gmock.h>

#include "tests/support/fakes/MockWrappers.h"
#include "usecase/web/ISaveDataConnection.h"

namespace VRDA::Tests::Support {

// The save file as the contact page reads it.
class MockSaveDataConnection : public ::VRDA::UseCase::Web::ISaveDataConnection {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockSaveDataConnection();
    ~MockSaveDataConnection() override;

    MOCK_METHOD(bool, Exists, (), (override));
    MOCK_METHOD((Platform::Task<Data>), Load, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockSaveDataConnection);
