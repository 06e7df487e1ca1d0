#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Platform::Assets {

// Shared by every object loaded from one package (or one built-in resource); cleared when the
// package is unloaded with its objects, after which every handle answers "destroyed".
struct AssetLife {
    std::atomic<bool> alive{true};
};

// A handle to an asset object loaded from a package. As<T>() answers the object while it lives and
// is of type T, else null; a handle keeps the memory valid, never the object alive in the game's
// sense, so a stale handle is safe to touch and simply answers none.
class AssetHandle {
public:
    AssetHandle() : m_type(typeid(void)) {}

    template <class T>
    static AssetHandle Make(std::string name, std::shared_ptr<T> object, std::shared_ptr<AssetLife> life) {
        return Make(std::move(name), std::shared_ptr<void>(std::move(object)), typeid(T), std::move(life));
    }
    static AssetHandle Make(std::string name, std::shared_ptr<void> object, std::type_index type,
                            std::shared_ptr<AssetLife> life) {
        AssetHandle handle;
        handle.m_name = std::move(name);
        handle.m_object = std::move(object);
        handle.m_type = type;
        handle.m_life = std::move(life);
        return handle;
    }

    template <class T>
    std::shared_ptr<T> As() const {
        if (IsDestroyed() || m_type != std::type_index(typeid(T))) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(m_object);
    }
    template <class T>
    bool Is() const {
        return m_type == std::type_index(typeid(T));
    }

    // True for an empty handle and for an object that was unloaded.
    bool IsDestroyed() const noexcept { return !m_object || !m_life || !m_life->alive.load(); }
    explicit operator bool() const noexcept { return !IsDestroyed(); }
    const std::string& Name() const noexcept { return m_name; }
    std::type_index Type() const noexcept { return m_type; }
    const std::shared_ptr<AssetLife>& Life() const noexcept { return m_life; }

private:
    std::string m_name;
    std::shared_ptr<void> m_object;
    std::type_index m_type;
    std::shared_ptr<AssetLife> m_life;
};

// An asynchronous asset load: done once the worker has answered; Asset() is empty when the package
// has no asset of that name and type or it could not be decoded (Error() says which).
class AssetRequest {
public:
    bool IsDone() const noexcept { return m_done.load(std::memory_order_acquire); }
    // Valid once IsDone().
    const AssetHandle& Asset() const noexcept { return m_asset; }
    const std::string& Error() const noexcept { return m_error; }
    // Whether the package has an asset of that name at all (of whatever type).
    bool NameFound() const noexcept { return m_nameFound; }

    // Sets the answer once; the load's worker calls it.
    void Complete(AssetHandle asset, std::string error, bool nameFound) {
        m_asset = std::move(asset);
        m_error = std::move(error);
        m_nameFound = nameFound;
        m_done.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> m_done{false};
    bool m_nameFound = false;
    AssetHandle m_asset;
    std::string m_error;
};

}  // namespace Platform::Assets
