#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

class Image;
class Text;

// A choice among options: the caption shows the chosen one; a tap opens the list over the
// whole canvas (above everything, with a blocker behind it that closes it), and a tap on an
// option chooses it and closes the list. A list longer than the screen's room, or than
// MAX_SHOWN_ITEMS rows, scrolls.
class Dropdown : public Selectable, public Engine::IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Assets::Sprite> image;
    };

    static constexpr int LIST_SORTING_ORDER = 30000;
    static constexpr float ITEM_HEIGHT = 60;
    static constexpr float MAX_SHOWN_ITEMS = 9;

    const std::vector<OptionData>& Options() const noexcept { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const noexcept { return m_value; }
    // Clamped to the options; raises the value event when it changed.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    UIEvent<int>& OnValueChanged() noexcept { return m_onValueChanged; }

    void SetCaptionText(Text* text);
    void SetCaptionImage(Image* image);
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const noexcept { return static_cast<bool>(m_list); }
    // The open list's root object (named "Dropdown List", its rows under its "Content"), or null.
    Engine::GameObject* List() const noexcept { return m_list.Get(); }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> m_options;
    int m_value = 0;
    UIEvent<int> m_onValueChanged;
    Text* m_captionText = nullptr;
    Image* m_captionImage = nullptr;
    Engine::WeakRef<Engine::GameObject> m_list;
    Engine::WeakRef<Engine::GameObject> m_blocker;
};

}  // namespace Platform::UI
