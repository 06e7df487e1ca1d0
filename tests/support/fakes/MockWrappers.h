#pragma once

#include <gmock/gmock.h>

// The strictness wrappers' vtables name every mocked method, so a test that makes a
// StrictMock<M> or NiceMock<M> would otherwise compile all of M's mock methods again, used or not.
// A mock's header declares the wrappers extern and its .cpp compiles them once.
#define VRDA_EXTERN_MOCK_WRAPPERS(Mock)              \
    extern template class ::testing::NiceMock<Mock>; \
    extern template class ::testing::StrictMock<Mock>

#define VRDA_DEFINE_MOCK_WRAPPERS(Mock)       \
    template class ::testing::NiceMock<Mock>; \
    template class ::testing::StrictMock<Mock>
