#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The rows of the system, the player and cards.
namespace VRDA::UI::Api::OperationTable {

std::vector<OperationCase> AccountOperations() {
    return {VRDA_SYSTEM_API_OPERATIONS(VRDA_SYSTEM_CASE) VRDA_USER_API_OPERATIONS(VRDA_USER_CASE)
                VRDA_CARD_API_OPERATIONS(VRDA_CARD_CASE)};
}

}  // namespace VRDA::UI::Api::OperationTable
