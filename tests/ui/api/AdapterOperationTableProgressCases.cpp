#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The rows of teams, trainings, the album, exchanges, my page and missions.
namespace VRDA::UI::Api::OperationTable {

std::vector<OperationCase> ProgressOperations() {
    return {VRDA_TEAM_API_OPERATIONS(VRDA_TEAM_CASE) VRDA_TRAINING_API_OPERATIONS(VRDA_TRAINING_CASE)
                VRDA_ALBUM_API_OPERATIONS(VRDA_ALBUM_CASE) VRDA_EXCHANGE_API_OPERATIONS(VRDA_EXCHANGE_CASE)
                    VRDA_MYPAGE_API_OPERATIONS(VRDA_MYPAGE_CASE)
                        VRDA_MISSION_API_OPERATIONS(VRDA_MISSION_CASE)};
}

}  // namespace VRDA::UI::Api::OperationTable
