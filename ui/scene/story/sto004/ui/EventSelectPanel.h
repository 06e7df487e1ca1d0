#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/EventData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class ScrollRect;
}

namespace VRDA::UI::Scene::Story::STO004 {

using EventList = Infrastructure::Data::List<Infrastructure::Data::Story::EventData>;

// The horizontal row of event banners, each with its unread mark, or a message when no event is listed.
class EventSelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    // Event id, the episode list's background and logo.
    using EventCallback = std::function<Platform::Task<void>(std::int32_t eventId, std::string backgroundId,
                                                             std::string logoId)>;

    static constexpr std::int32_t SCROLL_PANEL_NUM = 5;
    // The child of a banner that carries its picture.
    static constexpr const char* BANNER_ROOT = "root";

    struct Parts {
        std::string eventPanelTemplate{};
        Platform::UI::ScrollRect* scrollRect = nullptr;
        Platform::Engine::RectTransform* content = nullptr;
        Platform::Engine::GameObject* emptyMessage = nullptr;
    };

    explicit EventSelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Adds one banner per event, in order; a banner whose picture fails to load ends the row there.
    Platform::Engine::OwnedTask<void> SetEventPanel(EventList events);
    Platform::Engine::OwnedTask<void> OnClickEventPanel(std::int32_t eventId, std::string backgroundId,
                                                        std::string logoId);
    void RegisterOnClickEventPnaleCallback(EventCallback callback) {
        m_onClickEventPanelCallback = std::move(callback);
    }
    // The banners made, in order.
    const std::vector<Platform::Engine::GameObject*>& Banners() const noexcept { return m_banners; }

private:
    Parts m_parts;
    EventCallback m_onClickEventPanelCallback;
    std::vector<Platform::Engine::GameObject*> m_banners;
};

}  // namespace VRDA::UI::Scene::Story::STO004
