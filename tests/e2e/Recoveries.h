#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"

// What the walks through the stamina recoveries share, headless or in a window.
namespace VRDA::EndToEnd::Recoveries {

// Monday noon in Tokyo, a day the sample world offers a fight.
constexpr std::int64_t MONDAY_NOON = 1'798'426'800'000;

// Changes every player the server stores, and stores them again.
inline void UpdateEveryPlayer(DevTools::SampleServer::SampleServer& server,
                              const std::function<void(DevTools::SampleServer::Player&)>& change) {
    server.WithState([&change](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            auto player = store.Find(rows.GetText(0));
            change(*player);
            store.Update(*player);
        }
    });
}

// FP's gauge empty and its clock standing still at MONDAY_NOON (ten points, half an hour each).
inline void EmptyTheFpGauge(DevTools::SampleServer::Player& player) {
    player.fpFullAt = MONDAY_NOON + 10LL * 1800 * 1000;
    player.fpOverflow = 0;
}

// The dialog open last on root, or null: the overlay's roots stack their dialogs in the order made.
inline const Platform::Engine::GameObject* NewestDialogOn(const Platform::Engine::GameObject* root) {
    for (std::size_t child = root->ChildCount(); child-- > 0;) {
        const Platform::Engine::GameObject* dialog = root->GetChild(child);
        if (dialog->ActiveInHierarchy())
            return dialog;
    }
    return nullptr;
}

// The same once its window has grown to full size; null before.
inline const Platform::Engine::GameObject* NewestOpenDialogOn(const Platform::Engine::GameObject* root) {
    const Platform::Engine::GameObject* dialog = NewestDialogOn(root);
    const Platform::Engine::GameObject* window = dialog == nullptr ? nullptr : dialog->Find("Window");
    return window != nullptr && window->GetTransform().LocalScale().x >= 1 ? dialog : nullptr;
}

// The object at path in the dialog open last on the root that root gives, once it is at full size.
inline std::function<const Platform::Engine::GameObject*()> OnTheNewestDialog(
    std::function<const Platform::Engine::GameObject*()> root, const char* path) {
    return [root = std::move(root), path]() -> const Platform::Engine::GameObject* {
        const Platform::Engine::GameObject* dialog = NewestOpenDialogOn(root());
        return dialog == nullptr ? nullptr : dialog->Find(path);
    };
}

}  // namespace VRDA::EndToEnd::Recoveries
