#pragma once

#include <cstdint>

#include "ui/common/component/scroll/RecyclableDataList.h"

namespace VRDA::UI::Component::Scroll {

// The component of a pooled item that shows one entry of the data list.
class IRecyclableScrollItem {
public:
    virtual ~IRecyclableScrollItem() = default;

    // Binds the item to the entry at index of the list last given.
    virtual void UpdateItem(std::int32_t index) = 0;
    // The list the indexes refer to.
    virtual void SetDataList(const DataListPtr& list) = 0;
};

}  // namespace VRDA::UI::Component::Scroll
