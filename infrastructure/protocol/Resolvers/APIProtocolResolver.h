#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "infrastructure/protocol/Resolvers/ListFormatter.h"
#include "infrastructure/protocol/Resolvers/MessageFormatter.h"
#include "infrastructure/protocol/Resolvers/NullableFormatter.h"
#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

namespace Detail {

template <class T>
struct ListOf : std::false_type {};
template <class E>
struct ListOf<std::optional<std::vector<E>>> : std::true_type {
    using Element = E;
};

template <class T>
struct NullableOf : std::false_type {};
template <class R>
struct NullableOf<std::optional<R>> : std::true_type {
    using Value = R;
};

template <class T>
constexpr bool IsListElement() {
    return Platform::Json::DescribedRecord<T> || std::is_same_v<T, std::int32_t> ||
           std::is_same_v<T, std::int64_t>;
}

template <class T>
constexpr bool IsProtocolType() {
    if constexpr (Platform::Json::DescribedRecord<T>) {
        return true;
    } else if constexpr (ListOf<T>::value) {
        return IsListElement<typename ListOf<T>::Element>();
    } else if constexpr (NullableOf<T>::value) {
        return Platform::Json::DescribedRecord<typename NullableOf<T>::Value>;
    } else {
        return false;
    }
}

}  // namespace Detail

// The types APIProtocolResolver serves: every message record (a type with JsonFields()), every list
// of records, of int32 or of int64 (std::optional<std::vector<E>>, null being no list), and every
// optional record.
template <class T>
concept ProtocolType = Detail::IsProtocolType<T>();

// Makes the formatter of a protocol type.
class APIProtocolResolverGetFormatterHelper {
public:
    // A new formatter for T on each call, or none when T is not a protocol type.
    template <class T>
    static std::unique_ptr<const IJsonFormatter<T>> GetFormatter() {
        if constexpr (Platform::Json::DescribedRecord<T>) {
            return std::make_unique<const MessageFormatter<T>>();
        } else if constexpr (ProtocolType<T> && Detail::ListOf<T>::value) {
            return std::make_unique<const ListFormatter<typename Detail::ListOf<T>::Element>>();
        } else if constexpr (ProtocolType<T> && Detail::NullableOf<T>::value) {
            return std::make_unique<const NullableFormatter<typename Detail::NullableOf<T>::Value>>();
        } else {
            return nullptr;
        }
    }
};

// The one registry of the formatters of the messages, their lists and their optionals. Each type
// gets its formatter on first request, made once even when first requests race, and keeps it for
// the process; a type that is not a protocol type gets none. Holds no state of its own.
class APIProtocolResolver {
public:
    static const APIProtocolResolver& Instance() {
        static const APIProtocolResolver instance;
        return instance;
    }

    template <class T>
    const IJsonFormatter<T>* GetFormatter() const {
        return FormatterCache<T>::Formatter();
    }

private:
    APIProtocolResolver() = default;

    template <class T>
    struct FormatterCache {
        static const IJsonFormatter<T>* Formatter() {
            static const std::unique_ptr<const IJsonFormatter<T>> formatter =
                APIProtocolResolverGetFormatterHelper::GetFormatter<T>();
            return formatter.get();
        }
    };
};

template <class T>
const IJsonFormatter<T>* CompositeResolver::GetFormatter() const {
    if constexpr (std::is_same_v<T, Platform::DateTime>) {
        return &m_dateTime;
    } else if constexpr (std::is_same_v<T, std::optional<Platform::DateTime>>) {
        return &m_nullableDateTime;
    } else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>) {
        return &m_nullableInt64;
    } else if constexpr (std::is_same_v<T, std::optional<std::int32_t>>) {
        return &m_nullableInt32;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return &m_int64;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return &m_int32;
    } else {
        static_assert(ProtocolType<T>, "no JSON formatter serves this member type");
        return APIProtocolResolver::Instance().GetFormatter<T>();
    }
}

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
