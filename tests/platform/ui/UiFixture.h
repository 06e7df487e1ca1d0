#pragma once

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HeadlessUi.h"

namespace Platform::UI::Testing {

// A booted headless engine with one root canvas named "Canvas".
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        host.BootEmptyScene();
        canvasObject = Engine::GameObject::CreateUI("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    // A rectangle centred at position (canvas units from the parent's centre) of the size.
    static Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent,
                                        Engine::Vector2 position, Engine::Vector2 size) {
        Engine::GameObject* object = Engine::GameObject::CreateUI(name, parent);
        object->GetRectTransform()->SetAnchoredPosition(position);
        object->GetRectTransform()->SetSizeDelta(size);
        return object;
    }

    // Declared before the host: its teardown still raises events (an edit ends when its field goes).
    std::vector<std::string> journal, changes, ends;
    Engine::HeadlessHost host;
    HeadlessUi ui{host};
    Engine::GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Platform::UI::Testing
