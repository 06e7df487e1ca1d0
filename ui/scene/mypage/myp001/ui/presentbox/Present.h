#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/presentbox/PresentData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/text/Ellipsis.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

// One row of the present list: the icon, the name with its quantity, why it was given, when it
// came and until when it can be received. A tap on the row receives this present alone.
class Present final : public Platform::Engine::Component {
public:
    using Action = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Text* itemNameText = nullptr;
        Platform::UI::Text* itemDescriptionText = nullptr;
        Platform::UI::Text* acquiredDateText = nullptr;
        Platform::UI::Text* limitTimeText = nullptr;
        Platform::UI::Image* itemImage = nullptr;
    };

    explicit Present(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::PresentBox::PresentData& data,
              std::shared_ptr<Platform::Assets::Sprite> icon);
    void RegisterClickButtonCallback(Action action) { m_onClickButtonCallback = std::move(action); }
    void OnClickButton();

    // The row's name line: the name and "×" with the quantity in its own colour.
    static std::string NameWithQuantity(const std::string& name, std::int32_t quantity);

    // What a present row and a history row show alike: the icon, then, only when there is one, the
    // name line, the reason and the arrival time. Answers whether the icon was there.
    template <class Entry>
    static bool FillRow(Platform::UI::Image* image, Platform::UI::Text* name, Platform::UI::Text* description,
                        Platform::UI::Text* acquired, const Entry& entry,
                        std::shared_ptr<Platform::Assets::Sprite> icon) {
        if (image == nullptr)
            return false;
        image->SetSprite(std::move(icon));
        if (image->GetSprite() == nullptr)
            return false;
        if (name != nullptr)
            name->SetText(NameWithQuantity(entry.ItemName(), entry.ItemQuantity()));
        // One line beside the dates: a reason longer than that ends in the ellipsis mark.
        if (description != nullptr)
            ::VRDA::UI::Component::Text::SetTextWithEllipsis(*description, entry.ItemDescript());
        if (acquired != nullptr)
            acquired->SetText(Utility::StringUtility::ConvertDateTimeToTimeFormat(entry.AcquiredDate()));
        return true;
    }

private:
    Platform::Engine::OwnedTask<void> Run(Action action);

    Parts m_parts;
    Action m_onClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
