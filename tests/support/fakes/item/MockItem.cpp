/*
 * Holds the item mock's defaulted constructor and destructor with its wrappers.
 */
#include "tests/support/fakes/item/MockItem.h"

namespace VRDA::Tests::Support {

MockItem::MockItem() = default;
MockItem::~MockItem() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockItem);
