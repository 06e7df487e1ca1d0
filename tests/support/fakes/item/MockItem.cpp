#include "tests/support/fakes/item/MockItem.h"

namespace VRDA::Tests::Support {

MockItem::MockItem() = default;
MockItem::~MockItem() = default;

}  // namespace VRDA::Tests::Support
