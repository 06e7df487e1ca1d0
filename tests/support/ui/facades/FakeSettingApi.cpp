/*
 * Defines the setting fake's members out of line, expanding the setting operation list with
 * FakeSettingApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeSettingApi.h"

namespace VRDA::Tests::Support::UI {

FakeSettingApi::FakeSettingApi() = default;
FakeSettingApi::~FakeSettingApi() = default;

#define VRDA_FAKE_FACADE FakeSettingApi
VRDA_SETTING_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
