#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeData.h"
#include "infrastructure/data/exchange/ExchangeListInfoData.h"
#include "platform/async/Task.h"
#include "platform/core/Guid.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// The menu of exchanges: a character who says one of its lines at a time, in a fresh random order each
// round, and one button per exchange.
class ExchangeMenuPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using ExchangePtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeData>;
    using SelectedCallback = std::function<Platform::Task<void>(ExchangePtr)>;
    // Where the shuffle's keys come from (fresh GUIDs unless a test gives its own).
    using GuidSource = std::function<Platform::Guid()>;

    struct Parts {
        Platform::UI::Text* characterNameText = nullptr;
        Platform::UI::Text* characterSpeechText = nullptr;
        Platform::UI::Image* characterImage = nullptr;
        Platform::UI::ScrollRect* scrollRect = nullptr;
        std::string exchange{};
    };

    void SetMenuParts(Parts parts) { m_menuParts = std::move(parts); }
    const Parts& GetMenuParts() const noexcept { return m_menuParts; }
    void SetGuidSource(GuidSource source) { m_newGuid = std::move(source); }

    void Init(const Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeListInfoData>& data);
    // The first exchange of that id, or none.
    void SelectExchange(std::int32_t exchangeId);
    void UpdateSpeech();
    void UpdateScrollList();
    void RegisterSelectedItemExchangeCallback(SelectedCallback callback) {
        m_onSelectedItemExchangeCallback = std::move(callback);
    }
    void RegisterSelectedEventExchangeCallback(SelectedCallback callback) {
        m_onSelectedEventExchangeCallback = std::move(callback);
    }
    const ExchangePtr& SelectedExchangeData() const noexcept { return m_selectedExchangeData; }
    void SetSelectedExchangeData(ExchangePtr data) { m_selectedExchangeData = std::move(data); }

private:
    Platform::Engine::OwnedTask<void> Selected(ExchangePtr data);

    Parts m_menuParts;
    ExchangePtr m_selectedExchangeData;
    Infrastructure::Data::List<Infrastructure::Data::Exchange::ExchangeData> m_exchangeList;
    std::vector<std::string> m_speechList;
    std::int32_t m_speechCount = 0;
    SelectedCallback m_onSelectedItemExchangeCallback;
    SelectedCallback m_onSelectedEventExchangeCallback;
    GuidSource m_newGuid = [] { return Platform::Guid::NewGuid(); };
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
