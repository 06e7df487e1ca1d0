/*
 * Defines the transfer fake's members out of line, expanding the transfer operation list with
 * FakeTransferApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeTransferApi.h"

namespace VRDA::Tests::Support::UI {

FakeTransferApi::FakeTransferApi() = default;
FakeTransferApi::~FakeTransferApi() = default;

#define VRDA_FAKE_FACADE FakeTransferApi
VRDA_TRANSFER_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
