/*
 * Defines the mypage fake's members out of line, expanding the mypage operation list with
 * FakeMypageApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeMypageApi.h"

namespace VRDA::Tests::Support::UI {

FakeMypageApi::FakeMypageApi() = default;
FakeMypageApi::~FakeMypageApi() = default;

#define VRDA_FAKE_FACADE FakeMypageApi
VRDA_MYPAGE_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
