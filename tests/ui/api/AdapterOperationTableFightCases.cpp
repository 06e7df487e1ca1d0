#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The rows of fights, fighters, items, music and stories.
namespace VRDA::UI::Api::OperationTable {

std::vector<OperationCase> FightOperations() {
    return {VRDA_FIGHT_API_OPERATIONS(VRDA_FIGHT_CASE) VRDA_FIGHTER_API_OPERATIONS(VRDA_FIGHTER_CASE)
                VRDA_ITEM_API_OPERATIONS(VRDA_ITEM_CASE) VRDA_MUSIC_API_OPERATIONS(VRDA_MUSIC_CASE)
                    VRDA_STORY_API_OPERATIONS(VRDA_STORY_CASE)};
}

}  // namespace VRDA::UI::Api::OperationTable
