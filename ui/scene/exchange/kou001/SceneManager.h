#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeData.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "infrastructure/data/exchange/ResultData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Exchange::KOU001 {
namespace UI {
class CompleteDialog;
class EventExchangePanel;
class ExchangeDialog;
class ExchangeMenuPanel;
class ItemExchangePanel;
}  // namespace UI

// The exchange screen: a menu of exchanges, the item list of the one chosen (paid with fight stars or
// an event's points), the quantity dialog and the exchange itself. Another screen may open one event
// exchange directly by storing its id in the exchange cache.
class SceneManager final : public SceneBase {
public:
    enum class State : std::int32_t { Menu = 0, ItemExchange = 1, EventExchange = 2 };

    using ExchangePtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeData>;
    using ItemPtr = Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemData>;

    struct Parts {
        UI::ExchangeMenuPanel* exchangeMenuPanel = nullptr;
        UI::ItemExchangePanel* itemExchangePanel = nullptr;
        UI::EventExchangePanel* eventExchangePanel = nullptr;
        UI::ExchangeDialog* exchangeDialog = nullptr;
        UI::CompleteDialog* completeDialog = nullptr;
    };

    void SetParts(Parts parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }
    State CurrentState() const noexcept { return m_state; }

    void OpenCautionDaialog(Infrastructure::Data::Exchange::ResultData::Caution caution);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<void> Back();
    Platform::Engine::OwnedTask<void> EnterExchange(ExchangePtr exchangeData);
    Platform::Engine::OwnedTask<void> OpenExchangeDialog(ItemPtr itemData, std::int32_t point);
    Platform::Engine::OwnedTask<void> RunExchange(ItemPtr itemData);
    Platform::Engine::OwnedTask<void> CloseCompletion(
        Infrastructure::Data::Exchange::ResultData::Caution caution);
    Platform::Engine::OwnedTask<void> ShowMenu();

    Parts m_parts;
    State m_state = State::Menu;
    // The open step found a cached exchange to open on.
    bool m_isDirectEntry = false;
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001
