#include "tests/support/fakes/gacha/MockGachaRepository.h"

namespace VRDA::Tests::Support {

MockGachaRepository::MockGachaRepository() = default;
MockGachaRepository::~MockGachaRepository() = default;

}  // namespace VRDA::Tests::Support
