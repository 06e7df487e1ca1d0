/*
 * Defines the music fake's members out of line, expanding the music operation list with
 * FakeMusicApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeMusicApi.h"

namespace VRDA::Tests::Support::UI {

FakeMusicApi::FakeMusicApi() = default;
FakeMusicApi::~FakeMusicApi() = default;

#define VRDA_FAKE_FACADE FakeMusicApi
VRDA_MUSIC_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
