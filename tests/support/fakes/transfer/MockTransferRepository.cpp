#include "tests/support/fakes/transfer/MockTransferRepository.h"

namespace VRDA::Tests::Support {

MockTransferRepository::MockTransferRepository() = default;
MockTransferRepository::~MockTransferRepository() = default;

}  // namespace VRDA::Tests::Support
