/*
 * Defines the story fake's members out of line, expanding the story operation list with
 * FakeStoryApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeStoryApi.h"

namespace VRDA::Tests::Support::UI {

FakeStoryApi::FakeStoryApi() = default;
FakeStoryApi::~FakeStoryApi() = default;

#define VRDA_FAKE_FACADE FakeStoryApi
VRDA_STORY_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
