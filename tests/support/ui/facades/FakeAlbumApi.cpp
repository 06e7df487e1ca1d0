/*
 * Defines the album fake's members out of line, expanding the album operation list with
 * FakeAlbumApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeAlbumApi.h"

namespace VRDA::Tests::Support::UI {

FakeAlbumApi::FakeAlbumApi() = default;
FakeAlbumApi::~FakeAlbumApi() = default;

#define VRDA_FAKE_FACADE FakeAlbumApi
VRDA_ALBUM_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
