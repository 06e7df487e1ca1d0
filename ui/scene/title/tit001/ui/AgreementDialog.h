#pragma once

#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

// The terms a new player agrees to before the account is made. "同意しない" closes it; what
// "同意する" does is the title screen's. The two links open the terms and the privacy policy.
class AgreementDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    struct LinkParts {
        Platform::UI::Button* contractButton = nullptr;
        Platform::UI::Button* privacyPolicyButton = nullptr;
    };

    void SetLinkParts(const LinkParts& parts) { m_linkParts = parts; }
    const LinkParts& GetLinkParts() const noexcept { return m_linkParts; }

protected:
    void OnInit() override;

private:
    LinkParts m_linkParts;
};

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
