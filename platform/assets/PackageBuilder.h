#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/assets/PackageFormat.h"

namespace Platform::Assets {

// What packing a folder produced: the package file's name, its assets and dependencies, and the
// digest a package list names it by.
struct PackedPackage {
    std::string name;
    std::vector<std::string> assetNames;
    std::vector<std::string> dependencies;
    Digest digest;
};

struct PackageListOptions {
    std::string identity;
    std::string target = "Android";
    std::string version = "1.0.0";
};

// Packs the files of one folder, recursively, as one package. An asset's name is its path below the
// folder without the extension ("Sounds/SE/tap"); its kind comes from the extension (images, audio,
// video, text and data files, ".template" and ".scene" files naming a registered template or scene;
// a template's body is checked and may name text assets of the folder as its skeleton and animator,
// PackagedTemplate.h, and templates come first in the asset names).
// A "package.toml" beside them gives the dependencies and, per asset name, the sprite pivot, border,
// pixels per unit and the length of a sound or video. Throws ArgumentException for an unknown
// extension, two files of one asset name or a side file that does not read.
PackedPackage PackFolder(const std::filesystem::path& folder, const std::string& packageName,
                         const std::filesystem::path& outFile);

// Packs every sub-folder of source as one package named after it into outFolder, and writes the
// package list "<identity>.json" there.
std::vector<PackedPackage> PackContentFolder(const std::filesystem::path& source,
                                             const std::filesystem::path& outFolder,
                                             const PackageListOptions& options);

// The package list as the content server serves it.
std::string PackageListJson(const PackageListOptions& options, const std::vector<PackedPackage>& packages);

// The kind an extension (with its dot, any case) packs as; none for an unknown one.
std::optional<AssetKind> KindOfExtension(std::string extension);

}  // namespace Platform::Assets
