#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"

namespace VRDA::UI::Component::Scroll {

// A pooled item that the list's owner fills through a callback instead of a component of its own.
class ItemRecyclingUpDataOutsideComponent : public Platform::Engine::Component, public IRecyclableScrollItem {
public:
    using UpDataCallBack = std::function<void(std::int32_t index, Platform::Engine::GameObject& item)>;

    void RegisterUpDataCallBack(UpDataCallBack action) { m_upDataCallBack = std::move(action); }

    void UpdateItem(std::int32_t index) override {
        if (m_upDataCallBack) {
            m_upDataCallBack(index, GetGameObject());
        }
    }
    void SetDataList(const DataListPtr&) override {}

private:
    UpDataCallBack m_upDataCallBack;
};

}  // namespace VRDA::UI::Component::Scroll
