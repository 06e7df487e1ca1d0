#pragma once

// Whole-table reads of the resource database and the lookups the facades' conversions make on them.
// A row a conversion needs and does not find throws InvalidOperationException naming the table and
// the key, which faults the operation's task:
//
//   const auto images = ResourceRows::All<DB::Resource::CharacterImage>(resource);
//   const auto& image = ResourceRows::First(images, "CharacterImage", "character_id " + std::to_string(id),
//                                           [&](const auto& row) { return row.CharacterId == id; });

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/sqlite/Database.h"

namespace VRDA::Infrastructure::Api {

class ResourceRows {
public:
    ResourceRows() = delete;

    // Every row of Row's table, in stored order.
    template <class Row>
    static std::vector<Row> All(Platform::Sqlite::Database& resource) {
        return Row::Map().ReadAll(resource);
    }

    // The first row matching pred, or null.
    template <class Row, class Pred>
    static const Row* FirstOrNull(const std::vector<Row>& rows, Pred pred) {
        for (const Row& row : rows) {
            if (pred(row)) {
                return &row;
            }
        }
        return nullptr;
    }

    // The first row matching pred; none throws, naming table and key.
    template <class Row, class Pred>
    static const Row& First(const std::vector<Row>& rows, std::string_view table, const std::string& key,
                            Pred pred) {
        if (const Row* row = FirstOrNull(rows, std::move(pred))) {
            return *row;
        }
        throw Platform::InvalidOperationException(Missing(table, key));
    }

    static std::string Missing(std::string_view table, const std::string& key) {
        return "no " + std::string(table) + " row for " + key;
    }
};

}  // namespace VRDA::Infrastructure::Api
