#include "tests/support/fakes/account/MockAccountRepository.h"

namespace VRDA::Tests::Support {

MockAccountRepository::MockAccountRepository() = default;
MockAccountRepository::~MockAccountRepository() = default;

}  // namespace VRDA::Tests::Support
