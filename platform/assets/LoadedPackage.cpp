/*
 * Opens packages held in memory and turns their entries into typed objects on demand. A
 * process-wide table maps a C++ type to its decoder; a load finds the entry by name and the
 * decoder by type, then wraps the result in a handle tied to an AssetLife. Templates are decoded
 * here instead of through the table, because they need other entries of the same package. The
 * asynchronous path runs the same load on the thread pool and completes a request with the
 * outcome. m_mutex guards the unload flag, the life and the pin; index and bytes are set before
 * the package is shared and not changed afterwards, so loads read them without the lock.
 */
#include "platform/assets/LoadedPackage.h"

#include <limits>
#include <map>

#include "platform/assets/AudioClip.h"
#include "platform/assets/PackagedTemplate.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "platform/async/Task.h"
#include "platform/core/BoundedRead.h"

namespace Platform::Assets {
namespace {

// The mutex covers lookups and changes of the map. std::map leaves its nodes in place when others
// are inserted, which lets Find hand out pointers into it.
struct DecoderTable {
    std::mutex mutex;
    std::map<std::type_index, AssetDecoder> decoders;
};

// Copies the bytes as they are, zero bytes included, with no check of the encoding; text entries
// may hold binary data.
std::string AsText(std::vector<std::uint8_t>& body) {
    return {body.begin(), body.end()};
}

// Wraps make in a check of the entry's kind. A mismatch, such as an AudioClip asked of an image
// entry, answers null instead of throwing, and LoadAsset reports that as a wrong type. One kind
// may serve several types, as Image does for Texture2D and Sprite.
template <class T, class F>
void Add(DecoderTable& table, AssetKind kind, F make) {
    table.decoders[typeid(T)] = [kind, make](const PackageEntry& entry,
                                             std::vector<std::uint8_t> body) -> std::shared_ptr<void> {
        if (entry.kind != kind) {
            return nullptr;
        }
        return make(entry, std::move(body));
    };
}

// The static is initialised once even when several threads arrive together, so the built-in
// decoders are added without taking the mutex. The table is never deleted, so a pool thread still
// decoding while the process exits can use it.
DecoderTable& Table() {
    static DecoderTable* table = [] {
        auto* t = new DecoderTable;
        Add<TextAsset>(*t, AssetKind::Text, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
            return std::make_shared<TextAsset>(e.name, AsText(body));
        });
        Add<Texture2D>(*t, AssetKind::Image, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
            return Texture2D::LoadImage(body, e.name);
        });
        Add<Sprite>(*t, AssetKind::Image, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
            auto texture = Texture2D::LoadImage(body, e.name);
            const auto& m = e.metadata;
            // The sprite covers the whole image: a 256 by 128 texture gives Rect(0, 0, 256, 128).
            // Pivot, scale and border come from the metadata stored at packing, with the border in
            // the order left, bottom, right, top.
            auto sprite =
                Sprite::Create(texture,
                               Engine::Rect(0, 0, static_cast<float>(texture->Width()),
                                            static_cast<float>(texture->Height())),
                               Engine::Vector2(m.pivotX, m.pivotY), m.pixelsPerUnit,
                               SpriteBorder{m.borderLeft, m.borderBottom, m.borderRight, m.borderTop});
            sprite->SetName(e.name);
            return sprite;
        });
        Add<AudioClip>(*t, AssetKind::Audio, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
            return std::make_shared<AudioClip>(e.name, std::move(body), e.metadata.lengthSeconds);
        });
        Add<VideoClip>(*t, AssetKind::Video, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
            return std::make_shared<VideoClip>(e.name, std::move(body), e.metadata.lengthSeconds);
        });
        // Without the package at hand only the builder can be read; LoadedPackage adds the data beside it.
        Add<TemplateReference>(
            *t, AssetKind::Template, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
                return std::make_shared<TemplateReference>(e.name, ParseTemplateEntry(AsText(body)).builder);
            });
        Add<SceneReference>(*t, AssetKind::Scene, [](const PackageEntry& e, std::vector<std::uint8_t> body) {
            return std::make_shared<SceneReference>(e.name, AsText(body));
        });
        return t;
    }();
    return *table;
}

}  // namespace

// Assigns rather than inserts, so a later registration replaces the earlier one for that type,
// built-in decoders included.
void AssetDecoders::Register(std::type_index type, AssetDecoder decoder) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    table.decoders[type] = std::move(decoder);
}

// The lock is held for the lookup alone; LoadAsset runs the decoder after it is released, so
// decodes can go on side by side.
const AssetDecoder* AssetDecoders::Find(std::type_index type) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    const auto found = table.decoders.find(type);
    // Entries are never removed, so the pointer stays valid after the lock.
    return found == table.decoders.end() ? nullptr : &found->second;
}

// The index is read before bytes is moved into m_bytes. When the read throws, the half-built
// package is released and the caller gets none.
std::shared_ptr<LoadedPackage> LoadedPackage::FromBytes(std::string name, std::vector<std::uint8_t> bytes,
                                                        std::shared_ptr<void> pin) {
    // The constructor is private, which rules out make_shared here.
    std::shared_ptr<LoadedPackage> package(new LoadedPackage);
    package->m_index = PackageIndex::Read(bytes);
    package->m_name = std::move(name);
    package->m_bytes = std::move(bytes);
    package->m_pin = std::move(pin);
    return package;
}

std::shared_ptr<LoadedPackage> LoadedPackage::FromFile(std::string name, const std::filesystem::path& file,
                                                       std::optional<std::uint64_t> size,
                                                       std::shared_ptr<void> pin) {
    // With no size, or one too large for size_t, the read is bounded by the largest size_t.
    const std::size_t bound = size && *size < std::numeric_limits<std::size_t>::max()
                                  ? static_cast<std::size_t>(*size)
                                  : std::numeric_limits<std::size_t>::max();
    std::vector<std::uint8_t> bytes = BoundedBytes::Required(file, bound);
    // The bounded read has already refused a longer file, so this catches a shorter one: 900 bytes
    // where 1000 were expected.
    if (size && bytes.size() != *size) {
        throw PackageFormatException("package " + file.string() + " holds " + std::to_string(bytes.size()) +
                                     " of its " + std::to_string(*size) + " bytes");
    }
    return FromBytes(std::move(name), std::move(bytes), std::move(pin));
}

std::vector<std::string> LoadedPackage::AssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_index.Entries().size());
    for (const auto& entry : m_index.Entries()) {
        names.push_back(entry.name);
    }
    return names;
}

// Failures come back as an empty handle with the reason in error, when the caller passed one;
// exceptions from decoding are caught below and turned into such a reason.
AssetHandle LoadedPackage::LoadAsset(const std::string& assetName, std::type_index type, std::string* error,
                                     std::shared_ptr<AssetLife> ownLife) {
    auto fail = [&](std::string reason) {
        if (error) {
            *error = std::move(reason);
        }
        return AssetHandle();
    };
    std::shared_ptr<AssetLife> life = std::move(ownLife);
    {
        // Only the flag and the life are read under the lock, so a slow decode does not hold up
        // Unload. If Unload(true) runs meanwhile, the handle is made with a life that is already
        // ended.
        std::lock_guard lock(m_mutex);
        if (m_unloaded) {
            return fail("package " + m_name + " is unloaded");
        }
        // A life given by the caller is kept, and Unload(true) does not end it, since that touches
        // m_life alone.
        if (!life) {
            life = m_life;
        }
    }
    const PackageEntry* entry = m_index.Find(assetName);
    if (!entry) {
        return fail("package " + m_name + " has no asset " + assetName);
    }
    const AssetDecoder* decoder = AssetDecoders::Find(type);
    if (!decoder) {
        return fail("no decoder for the asked type");
    }
    try {
        // A template entry asked as TemplateReference goes round its decoder, which sees one body
        // and cannot reach the skeleton and animator texts. Another kind asked as that type still
        // goes to the decoder and gets its null.
        auto object = type == typeid(TemplateReference) && entry->kind == AssetKind::Template
                          ? LoadTemplate(*entry)
                          : (*decoder)(*entry, m_index.ReadBody(m_bytes, *entry));
        if (!object) {
            return fail("asset " + assetName + " is " + std::string(ToString(entry->kind)) +
                        ", not of the asked type");
        }
        return AssetHandle::Make(assetName, std::move(object), type, std::move(life));
    } catch (const std::exception& e) {
        return fail("asset " + assetName + " does not decode: " + e.what());
    }
}

std::shared_ptr<void> LoadedPackage::LoadTemplate(const PackageEntry& entry) const {
    const auto body = m_index.ReadBody(m_bytes, entry);
    const TemplateEntry parsed =
        ParseTemplateEntry(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    // An empty name means the template has no such part and gives an empty text. A name that is
    // missing or not a text entry throws, which LoadAsset turns into its error.
    auto sibling = [&](const std::string& assetName) -> std::string {
        if (assetName.empty()) {
            return {};
        }
        const PackageEntry* found = m_index.Find(assetName);
        if (!found || found->kind != AssetKind::Text) {
            throw PackageFormatException("the template " + entry.name + " names no text entry " + assetName);
        }
        const auto bytes = m_index.ReadBody(m_bytes, *found);
        return {bytes.begin(), bytes.end()};
    };
    return std::make_shared<TemplateReference>(entry.name, parsed.builder, sibling(parsed.skeletonAsset),
                                               sibling(parsed.animatorAsset));
}

std::shared_ptr<AssetRequest> LoadedPackage::LoadAssetAsync(std::string assetName, std::type_index type,
                                                            std::shared_ptr<AssetLife> life) {
    auto request = std::make_shared<AssetRequest>();
    // The task owns a reference to the package, so the load finishes even if the caller drops its
    // own. This needs a package held by a shared_ptr, as both factories return.
    auto self = shared_from_this();
    Tasks::Run([self, request, assetName = std::move(assetName), type, life = std::move(life)]() mutable {
        std::string error;
        AssetHandle handle = self->LoadAsset(assetName, type, &error, std::move(life));
        // The last argument lets the request tell a name the package lacks from an entry that
        // failed to load.
        request->Complete(std::move(handle), std::move(error), self->Contains(assetName));
    });
    return request;
}

// Marks the package closed but frees neither bytes nor index; those last until the final owner
// lets go. Unload(true) after Unload(false) still ends the objects loaded earlier.
void LoadedPackage::Unload(bool unloadAllLoadedObjects) {
    std::lock_guard lock(m_mutex);
    m_unloaded = true;
    if (unloadAllLoadedObjects) {
        m_life->alive.store(false);
    }
    // Given up here rather than in the destructor, so the pin does not wait for loads that still
    // hold the package.
    m_pin.reset();
}

bool LoadedPackage::IsUnloaded() const {
    std::lock_guard lock(m_mutex);
    return m_unloaded;
}

}  // namespace Platform::Assets
