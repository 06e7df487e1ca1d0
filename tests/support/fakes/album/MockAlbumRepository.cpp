/*
 * Holds the single compiled copy of the album mock and its NiceMock and StrictMock wrappers.
 */
#include "tests/support/fakes/album/MockAlbumRepository.h"

namespace VRDA::Tests::Support {

MockAlbumRepository::MockAlbumRepository() = default;
MockAlbumRepository::~MockAlbumRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockAlbumRepository);
