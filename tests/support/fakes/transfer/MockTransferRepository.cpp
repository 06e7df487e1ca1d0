/*
 * Compiles the transfer mock's special members and wrappers here, matching the extern line in its
 * header.
 */
#include "tests/support/fakes/transfer/MockTransferRepository.h"

namespace VRDA::Tests::Support {

MockTransferRepository::MockTransferRepository() = default;
MockTransferRepository::~MockTransferRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockTransferRepository);
