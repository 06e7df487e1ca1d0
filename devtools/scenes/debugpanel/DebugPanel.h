#pragma once

#include <vector>

#include "devtools/scenes/debugpanel/DebugPanelOptions.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::DevTools::DebugPanel {

// The developer's debug panel: an overlay page over every scene with one row per option of
// DebugPanelOptions, in sort order under its category. A number steps by its increment within its
// range; a switch flips. While shown it reads every option anew each frame, so a value changed
// elsewhere shows at once. It exists only where development is on, hidden until toggled (by a key
// of the window, see KEY_NAME).
class DebugPanel final : public Platform::Engine::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "DebugPanel";
    static constexpr const char* KEY_NAME = "F9";

    struct Row {
        const DebugPanelOptions::Option* option = nullptr;
        Platform::UI::Text* value = nullptr;
    };
    void SetParts(Platform::Engine::GameObject* page, std::vector<Row> rows);

    // The start-up step: makes the panel (kept across scene changes, hidden) when development is
    // on and there is none yet. Answers whether a panel exists afterwards.
    static bool Init();
    static DebugPanel* I();
    // Shows or hides the panel; false, doing nothing, when there is none.
    static bool Toggle();

    bool IsShown() const;
    void Show(bool shown);

    // What the row buttons do: direction +1 or -1 steps a number and clamps it to its range; a
    // switch writes the opposite of what it reads.
    void Step(const DebugPanelOptions::Option& option, int direction);
    void Flip(const DebugPanelOptions::Option& option);
    // The value text of a row, as the panel shows it.
    static std::string Format(const DebugPanelOptions::Option& option, double value);

    DebugPanelOptions& Options() noexcept { return m_options; }
    const std::vector<Row>& Rows() const noexcept { return m_rows; }

protected:
    void Update() override;

private:
    void Refresh();

    DebugPanelOptions m_options;
    Platform::Engine::GameObject* m_page = nullptr;
    std::vector<Row> m_rows;
};

}  // namespace VRDA::DevTools::DebugPanel
