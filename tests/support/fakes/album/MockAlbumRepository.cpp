#include "tests/support/fakes/album/MockAlbumRepository.h"

namespace VRDA::Tests::Support {

MockAlbumRepository::MockAlbumRepository() = default;
MockAlbumRepository::~MockAlbumRepository() = default;

}  // namespace VRDA::Tests::Support
