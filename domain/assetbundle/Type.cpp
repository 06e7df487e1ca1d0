/*
 * Maps each package list to its fixed identity text and builds the address of each list's JSON
 * file from it. The identity appears twice in an address, as folder and as file name, so changing
 * one text in Value moves both.
 */
#include "domain/assetbundle/Type.h"

#include "domain/assetbundle/Version.h"
#include "domain/system/Platform.h"
#include "domain/valueobject/Enumeration.h"

namespace VRDA::Domain::AssetBundle {

const std::string& Type::Value(IType type) {
    switch (type) {
        case Main: {
            // Static because the function answers a reference, which has to outlive the call.
            static const std::string value("main_assets");
            return value;
        }
        case Music: {
            static const std::string value("music_assets");
            return value;
        }
        case Voice: {
            static const std::string value("voice_assets");
            return value;
        }
        default:
            // Reached only by a number cast to IType that matches no member.
            ValueObject::Enumeration::Unknown();
    }
}

std::vector<std::string> Type::CreateAllAsssetBundleInfoPath(std::string_view host, const Version& version) {
    std::vector<std::string> paths;
    paths.reserve(All.size());
    for (const IType type : All) {
        const std::string& identity = Value(type);
        // With host "h/", Main and version text "2019.10.31.00", the path is "h/main_assets/", the
        // platform name, then "/2019.10.31.00/main_assets.json". The version's text is used, as
        // its numbers would lose the second zero.
        std::string path(host);
        path.append(identity)
            .append("/")
            .append(System::Platform::Name)
            .append("/")
            .append(version.Value())
            .append("/")
            .append(identity)
            .append(".json");
        paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace VRDA::Domain::AssetBundle
