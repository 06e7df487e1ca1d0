#pragma once

#include <string_view>
#include <tuple>

namespace Platform::Json {

// One member of a record as JSON sees it: its key and where the value lives. A record lists its fields
// in declaration order from a static JsonFields(), which is what the generic formatters read:
//
//     struct Point {
//         std::int32_t X = 0;
//         std::int32_t Y = 0;
//         static constexpr auto JsonFields() {
//             return std::tuple{Field{"x", &Point::X}, Field{"y", &Point::Y}};
//         }
//     };
template <class Record, class Member>
struct Field {
    std::string_view key;
    Member Record::*member;
};

template <class Record, class Member>
Field(std::string_view, Member Record::*) -> Field<Record, Member>;

// A record that describes its JSON fields.
template <class T>
concept DescribedRecord = requires {
    std::tuple_size<decltype(T::JsonFields())>::value;
};

}  // namespace Platform::Json
