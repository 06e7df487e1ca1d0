#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The rows of the present box, events, both messengers, transfers, gacha and the title.
namespace VRDA::UI::Api::OperationTable {

std::vector<OperationCase> SocialOperations() {
    return {VRDA_PRESENT_BOX_API_OPERATIONS(VRDA_PRESENT_BOX_CASE) VRDA_EVENT_API_OPERATIONS(VRDA_EVENT_CASE)
                VRDA_SNS_API_OPERATIONS(VRDA_SNS_CASE) VRDA_SNS_API_OPERATIONS(VRDA_LOADING_SNS_CASE)
                    VRDA_TRANSFER_API_OPERATIONS(VRDA_TRANSFER_CASE)
                        VRDA_GACHA_API_OPERATIONS(VRDA_GACHA_CASE)
                            VRDA_TITLE_API_OPERATIONS(VRDA_TITLE_CASE)};
}

}  // namespace VRDA::UI::Api::OperationTable
