/*
 * Compares the proportions of the canvas and the game screen once at start, hides one pair of bars
 * and gives each bar of the other pair half of the leftover space.
 */
#include "ui/shell/common/ScreenFrame.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Common {

namespace {

void Hide(Platform::Engine::RectTransform* frame) {
    if (frame) {
        frame->GetGameObject().SetActive(false);
    }
}

// Only the width changes: the height is written back as read. A bar that isn't set is skipped.
void SetWidth(Platform::Engine::RectTransform* frame, float width) {
    if (frame) {
        frame->SetSizeDelta({width, frame->SizeDelta().y});
    }
}

void SetHeight(Platform::Engine::RectTransform* frame, float height) {
    if (frame) {
        frame->SetSizeDelta({frame->SizeDelta().x, height});
    }
}

}  // namespace

void ScreenFrame::Start() {
    if (!m_parts.canvasTransform || !m_parts.gameScreenTransform) {
        throw Platform::NullReferenceException("The screen frame has no canvas or game screen.");
    }
    const Platform::Engine::Vector2 canvas = m_parts.canvasTransform->SizeDelta();
    const Platform::Engine::Vector2 game = m_parts.gameScreenTransform->SizeDelta();
    // Without a height (a minimised window) there is no proportion to compare: keep the frames.
    if (canvas.y == 0 || game.y == 0) {
        return;
    }
    // A 2400x1080 canvas around a 1920x1080 game screen compares 2.22 with 1.78, so each side bar
    // becomes (2400 - 1920) / 2 = 240 wide. Equal proportions take the other branch, where equal
    // sizes give a height of 0.
    if (canvas.x / canvas.y > game.x / game.y) {
        Hide(m_parts.topFrame);
        Hide(m_parts.bottomFrame);
        const float width = (canvas.x - game.x) * 0.5f;
        SetWidth(m_parts.leftFrame, width);
        SetWidth(m_parts.rightFrame, width);
    } else {
        Hide(m_parts.leftFrame);
        Hide(m_parts.rightFrame);
        const float height = (canvas.y - game.y) * 0.5f;
        SetHeight(m_parts.topFrame, height);
        SetHeight(m_parts.bottomFrame, height);
    }
}

}  // namespace VRDA::UI::Common
