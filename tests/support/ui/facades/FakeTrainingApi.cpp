/*
 * Defines the training fake's members out of line, expanding the training operation list with
 * FakeTrainingApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeTrainingApi.h"

namespace VRDA::Tests::Support::UI {

FakeTrainingApi::FakeTrainingApi() = default;
FakeTrainingApi::~FakeTrainingApi() = default;

#define VRDA_FAKE_FACADE FakeTrainingApi
VRDA_TRAINING_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
