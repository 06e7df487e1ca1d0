#pragma once

// Where the messenger's newest message stands against its open stamp area: the walks and the shots
// of the messenger check it on every form.
#include <sstream>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"

namespace VRDA::EndToEnd::Messenger {

using UI::Layout::Extent;
using UI::Layout::ExtentOf;

inline std::string Describe(const Extent& e) {
    std::ostringstream out;
    out << "[" << e.left << ", " << e.bottom << " .. " << e.right << ", " << e.top << "]";
    return out.str();
}

// The messenger's frame: the home form's window, or the download form's panel itself.
inline const Platform::Engine::GameObject& FrameOf(
    const UI::Scene::Mypage::MYP001::UI::SNS::SnsPanelManager& manager) {
    const Platform::Engine::GameObject* window = manager.GetParts().snsObject->FindChild("Window");
    return window != nullptr ? *window : manager.GetGameObject();
}

// Empty when the conversation's newest panel lies wholly in the list's view, above the open stamp
// area and its in/out button, and the area ends inside the messenger's frame; else what is wrong.
inline std::string NewestClearOfTheStampArea(
    const UI::Scene::Mypage::MYP001::UI::SNS::SnsPanelManager& manager) {
    constexpr float SLACK = 0.5f;
    const auto& contact = *manager.GetParts().snsContactControl;
    const auto& area = *manager.GetParts().snsStampAreaControl;
    const Platform::Engine::GameObject* content = contact.NowContainer();
    if (content == nullptr || content->ChildCount() == 0)
        return "the conversation is empty";
    const Platform::Engine::GameObject& sliding = *area.GetParts().snsStampAreaObject;
    const Extent newest = ExtentOf(*content->GetChild(content->ChildCount() - 1));
    const Extent view = ExtentOf(contact.NowScrollRect()->GetGameObject());
    const Extent open = ExtentOf(sliding);
    const Extent button = ExtentOf(*sliding.FindChild("InOutButton"));
    const Extent frame = ExtentOf(FrameOf(manager));
    std::string faults;
    if (newest.bottom < view.bottom - SLACK || newest.top > view.top + SLACK)
        faults += "the newest panel " + Describe(newest) + " is not wholly in the list's view " +
                  Describe(view) + "; ";
    if (newest.bottom < open.top - SLACK || newest.bottom < button.top - SLACK)
        faults += "the newest panel " + Describe(newest) + " reaches under the open stamp area " +
                  Describe(open) + " or its button " + Describe(button) + "; ";
    if (open.bottom < frame.bottom - SLACK)
        faults += "the open stamp area " + Describe(open) + " runs past the frame's bottom " +
                  Describe(frame) + "; ";
    return faults;
}

}  // namespace VRDA::EndToEnd::Messenger
