#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The adapter rows of cards, the album, items, exchange, gacha, the present box and music.
namespace VRDA::UI::Api::OperationTable {
namespace {

std::vector<OperationCase> Operations() {
    return {VRDA_CARD_API_OPERATIONS(VRDA_CARD_CASE) VRDA_ALBUM_API_OPERATIONS(VRDA_ALBUM_CASE)
                VRDA_ITEM_API_OPERATIONS(VRDA_ITEM_CASE) VRDA_EXCHANGE_API_OPERATIONS(VRDA_EXCHANGE_CASE)
                    VRDA_GACHA_API_OPERATIONS(VRDA_GACHA_CASE)
                        VRDA_PRESENT_BOX_API_OPERATIONS(VRDA_PRESENT_BOX_CASE)
                            VRDA_MUSIC_API_OPERATIONS(VRDA_MUSIC_CASE)};
}

INSTANTIATE_TEST_SUITE_P(CollectionAdapters, AdapterOperationTest, ::testing::ValuesIn(Operations()), NameOf);

}  // namespace
}  // namespace VRDA::UI::Api::OperationTable
