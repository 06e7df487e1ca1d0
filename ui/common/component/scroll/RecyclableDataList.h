#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Exceptions.h"

namespace VRDA::UI::Component::Scroll {

template <class T>
class TypedRecyclableDataList;

// The entries a recycling scroll shows, of any element type. The scroll only counts them; each
// pooled item casts the list back to the element type it was made with.
class RecyclableDataList {
public:
    virtual ~RecyclableDataList() = default;

    virtual std::int32_t Count() const noexcept = 0;

    // Throws InvalidOperationException when the list holds another element type.
    template <class T>
    const std::vector<T>& As() const {
        if (const auto* typed = dynamic_cast<const TypedRecyclableDataList<T>*>(this)) {
            return typed->Items();
        }
        throw Platform::InvalidOperationException(std::string("the scroll's data list is not a list of ") +
                                                  typeid(T).name());
    }
};

template <class T>
class TypedRecyclableDataList final : public RecyclableDataList {
public:
    explicit TypedRecyclableDataList(std::vector<T> items) : m_items(std::move(items)) {}

    std::int32_t Count() const noexcept override { return static_cast<std::int32_t>(m_items.size()); }
    const std::vector<T>& Items() const noexcept { return m_items; }

private:
    std::vector<T> m_items;
};

using DataListPtr = std::shared_ptr<const RecyclableDataList>;

template <class T>
DataListPtr MakeRecyclableDataList(std::vector<T> items) {
    return std::make_shared<TypedRecyclableDataList<T>>(std::move(items));
}

}  // namespace VRDA::UI::Component::Scroll
