#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"

namespace Platform::Engine {

class GameObject;

// A loaded scene, or the pseudo-scene of the objects kept across scene loads.
class Scene {
public:
    static constexpr int KEPT_HANDLE = 1;
    static constexpr const char* KEPT_NAME = "DontDestroyOnLoad";

    Scene() = default;
    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}

    bool IsValid() const noexcept { return m_handle != 0; }
    const std::string& Name() const noexcept { return m_name; }
    int Handle() const noexcept { return m_handle; }
    // Its root objects, in tree order.
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const noexcept { return m_handle == other.m_handle; }

private:
    std::string m_name;
    int m_handle = 0;
};

// Creates a scene's objects (by instantiating templates or creating objects). The objects it
// makes awaken together once it returns, as a loaded scene's objects do.
using SceneBuilder = std::function<void()>;

// Single replaces the loaded scenes; Additive builds the scene beside them (its objects join the
// active scene and go with it).
enum class LoadSceneMode { Single = 0, Additive = 1 };

// Scenes by name; one is loaded at a time and loading another replaces every object that was not
// kept with DontDestroyOnLoad.
class SceneManager {
public:
    // Throws ArgumentException when the name is taken.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    static Scene GetActiveScene();

    // Loads the scene at the start of the next frame: the objects of the loaded scene are
    // destroyed (OnDisable, OnDestroy), the time scale goes back to 1, the new scene's objects are
    // built and awaken, and the task completes (their Start runs in that frame's Update phase).
    // One load at a time: while one is pending the answer is a task faulted with
    // InvalidOperationException; an unknown name faults it with ArgumentException.
    static Task<void> LoadSceneAsync(std::string name);
    static Task<void> LoadSceneAsync(std::string name, LoadSceneMode mode);
    // The same load without a task: throws at once what the task would fault with. The scene is
    // built at the start of the next frame.
    static void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool IsLoading();
};

namespace detail {
struct SceneRegistry {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::string activeName;
    int activeHandle = 0;
    int nextHandle = Scene::KEPT_HANDLE + 1;
    std::string pendingName;
    LoadSceneMode pendingMode = LoadSceneMode::Single;
    Platform::detail::StateHold<Platform::detail::TaskState<void>> pendingLoad;
    bool building = false;
    std::vector<GameObject*> builtRoots;
};
}  // namespace detail

}  // namespace Platform::Engine
