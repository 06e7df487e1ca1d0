/*
 * Packs folders of source files into package files and writes the JSON list that describes them.
 * PackContentFolder takes the subfolders in sorted order through PackFolder, which reads the
 * optional side file, works out kind and metadata for each file, and feeds a PackageWriter. The
 * digest is taken from the same bytes that go to disk, so list and file agree. Checks that need
 * the full set of names, such as template references and dependencies, wait until that set is
 * complete. A package file is written after its own folder has passed, and the list comes last.
 */
#include "platform/assets/PackageBuilder.h"

#include <SDL_image.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/assets/PackagedTemplate.h"
#include "platform/core/Exceptions.h"
#include "platform/json/Writer.h"

namespace Platform::Assets {
namespace {

// PackFolder skips files of this name at any depth, so an asset cannot be called this.
constexpr const char* SIDE_FILE = "package.toml";

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw IOException("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes beside the target and renames at the end, so a reader of path does not meet a
// half-written file. The inner block closes the stream before the rename.
void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw IOException("cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, path);
}

// For "  Main\r\n" first is 2 and last is 5, which keeps 4 characters. Text of blanks alone has no
// first, and substr would throw on npos, hence the test.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The sound's length from a RIFF/WAVE header; 0 when it is not one that says.
double WavLength(const std::vector<std::uint8_t>& bytes) {
    // Reads a little-endian number: 44 AC 00 00 gives 44100. The casts come before the shifts
    // because a byte promotes to signed int, where a high byte shifted by 24 would reach the sign
    // bit. The caller makes sure four bytes are there.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    // The length is tested first, as the comparisons read up to byte 12.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return 0;
    }
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        // The byte rate stands 8 bytes into the chunk's body, after 8 bytes of chunk header, so at
        // 16 from the chunk's start; 20 bytes must be present to read it.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 20 <= bytes.size()) {
            byteRate = u32(at + 16);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The declared data size over the byte rate: 352800 bytes at 176400 a second give 2
            // seconds. A data chunk met before any byte rate answers 0 rather than dividing by
            // zero.
            return byteRate == 0 ? 0 : static_cast<double>(size) / byteRate;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Decodes the whole image just to learn its size, which also makes an unreadable image fail at
// packing instead of at load.
void MeasureImage(const std::vector<std::uint8_t>& bytes, AssetMetadata& metadata, const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it on success and failure alike. The
    // stream reads from bytes without copying them, so bytes must stay alive until the decode is
    // done.
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        throw ArgumentException("image " + name + " does not decode");
    }
    metadata.width = surface->w;
    metadata.height = surface->h;
    SDL_FreeSurface(surface);
}

// The defaults are what a folder without a side file gets: no dependencies, compression on, no
// settings. The keys of assets are asset names as PackFolder forms them, without extension; one
// with a slash has to be quoted in TOML, as in [assets."ui/icon"].
struct SideFile {
    std::vector<std::string> dependencies;
    bool compress = true;
    std::map<std::string, toml::table> assets;
};

SideFile ReadSideFile(const std::filesystem::path& folder) {
    SideFile side;
    const auto path = folder / SIDE_FILE;
    if (!std::filesystem::exists(path)) {
        return side;
    }
    toml::table table;
    try {
        table = toml::parse_file(path.string());
    } catch (const toml::parse_error& e) {
        throw ArgumentException(path.string() + ": " + std::string(e.description()));
    }
    // A missing key gives a null array, so dependencies may be left out; an item that is no text
    // stops the packing.
    if (auto* deps = table["dependencies"].as_array()) {
        for (auto& item : *deps) {
            auto text = item.value<std::string>();
            if (!text) {
                throw ArgumentException(path.string() + ": dependencies must be texts");
            }
            side.dependencies.push_back(*text);
        }
    }
    side.compress = table["compress"].value_or(true);
    if (auto* assets = table["assets"].as_table()) {
        for (auto& [key, value] : *assets) {
            if (auto* settings = value.as_table()) {
                side.assets[std::string(key.str())] = *settings;
            }
        }
    }
    return side;
}

// Whole numbers are accepted too, so a pivot may be written as [0, 1]. where goes into the message
// to name the asset and setting at fault.
float Number(const toml::node& node, const std::string& where) {
    if (auto value = node.value<double>()) {
        return static_cast<float>(*value);
    }
    throw ArgumentException(where + " must be a number");
}

// Changes just the settings that are present and leaves the other metadata as it was. PackFolder
// calls this after measuring, so a length given here wins over the one read from a WAV header, and
// it is how an .ogg, .mp3 or video file gets a length at all.
void ApplySettings(const toml::table& settings, AssetMetadata& m, const std::string& name) {
    if (auto* pivot = settings["pivot"].as_array()) {
        if (pivot->size() != 2) {
            throw ArgumentException(name + ": pivot takes two numbers");
        }
        m.pivotX = Number(*pivot->get(0), name + " pivot");
        m.pivotY = Number(*pivot->get(1), name + " pivot");
    }
    if (auto* border = settings["border"].as_array()) {
        if (border->size() != 4) {
            throw ArgumentException(name + ": border takes four numbers (left, bottom, right, top)");
        }
        // The same order as SpriteBorder takes when the sprite is loaded.
        m.borderLeft = Number(*border->get(0), name + " border");
        m.borderBottom = Number(*border->get(1), name + " border");
        m.borderRight = Number(*border->get(2), name + " border");
        m.borderTop = Number(*border->get(3), name + " border");
    }
    if (auto* ppu = settings.get("pixels_per_unit")) {
        m.pixelsPerUnit = Number(*ppu, name + " pixels_per_unit");
    }
    if (auto* length = settings.get("length")) {
        m.lengthSeconds = Number(*length, name + " length");
    }
}

}  // namespace

// Expects the extension with its dot and ignores case, so .PNG counts as .png. An empty or unknown
// extension answers none, which PackFolder treats as an error. The lambda takes unsigned char
// because std::tolower is undefined for negative values.
std::optional<AssetKind> KindOfExtension(std::string extension) {
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Text also covers data files such as .bytes and .db: their bytes are stored unchanged, and
    // Text is the one kind PackFolder asks to have compressed.
    static const std::map<std::string, AssetKind> kinds = {
        {".png", AssetKind::Image},  {".jpg", AssetKind::Image},         {".jpeg", AssetKind::Image},
        {".bmp", AssetKind::Image},  {".tga", AssetKind::Image},         {".wav", AssetKind::Audio},
        {".ogg", AssetKind::Audio},  {".mp3", AssetKind::Audio},         {".mp4", AssetKind::Video},
        {".webm", AssetKind::Video}, {".mkv", AssetKind::Video},         {".txt", AssetKind::Text},
        {".json", AssetKind::Text},  {".csv", AssetKind::Text},          {".xml", AssetKind::Text},
        {".bytes", AssetKind::Text}, {".db", AssetKind::Text},           {".atlas", AssetKind::Text},
        {".skel", AssetKind::Text},  {".template", AssetKind::Template}, {".scene", AssetKind::Scene},
    };
    const auto found = kinds.find(extension);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

// Collects and sorts the files, turns each into an entry, runs the checks across entries, and then
// builds, hashes and writes the package. Anything thrown on the way leaves outFile untouched,
// since writing is the last step.
PackedPackage PackFolder(const std::filesystem::path& folder, const std::string& packageName,
                         const std::filesystem::path& outFile) {
    const SideFile side = ReadSideFile(folder);
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().filename() != SIDE_FILE &&
            item.path().filename().string().front() != '.') {
            files.push_back(item.path());
        }
    }
    // Directory iteration has no set order; sorting makes the order of entries, and with it the
    // content hash, independent of the file system.
    std::sort(files.begin(), files.end());

    PackageWriter writer;
    PackedPackage packed;
    std::vector<std::pair<std::string, TemplateEntry>> templates;
    std::vector<std::string> textNames;
    packed.name = packageName;
    packed.dependencies = side.dependencies;
    for (const auto& file : files) {
        auto relative = std::filesystem::relative(file, folder);
        const auto kind = KindOfExtension(relative.extension().string());
        if (!kind) {
            throw ArgumentException("unknown asset kind of " + file.string());
        }
        // The name is the path inside the folder with forward slashes and no extension:
        // ui/icon.png becomes ui/icon. The kind has to be taken before this, because
        // replace_extension changes relative itself.
        const std::string name = relative.replace_extension().generic_string();
        auto bytes = ReadAll(file);
        AssetMetadata metadata;
        if (*kind == AssetKind::Image) {
            MeasureImage(bytes, metadata, name);
        } else if (*kind == AssetKind::Audio) {
            // Formats other than WAV get 0 here.
            metadata.lengthSeconds = WavLength(bytes);
        } else if (*kind == AssetKind::Template) {
            try {
                // The template is parsed and written out again, so the package holds the formatted
                // form and a malformed template fails now. The parsed entry is kept for the check
                // after the loop.
                const TemplateEntry entry = ParseTemplateEntry(std::string(bytes.begin(), bytes.end()));
                const std::string body = FormatTemplateEntry(entry);
                bytes.assign(body.begin(), body.end());
                templates.emplace_back(name, entry);
            } catch (const PackageFormatException& e) {
                throw ArgumentException(file.string() + ": " + e.Message());
            }
        } else if (*kind == AssetKind::Scene) {
            // LoadedPackage passes the scene body on as it stands, so a line end left by an editor
            // would become part of the text.
            const std::string registered = Trim({bytes.begin(), bytes.end()});
            bytes.assign(registered.begin(), registered.end());
        }
        if (const auto settings = side.assets.find(name); settings != side.assets.end()) {
            ApplySettings(settings->second, metadata, name);
        }
        // Encoded media gain nothing from zlib.
        const bool compress = side.compress && (*kind == AssetKind::Text);
        // The writer does not know which folder it is packing, so its message gets the path put in
        // front.
        try {
            writer.Add(name, *kind, bytes, metadata, compress);
        } catch (const ArgumentException& e) {
            throw ArgumentException(folder.string() + ": " + e.Message());
        }
        packed.assetNames.push_back(name);
        if (*kind == AssetKind::Text) {
            textNames.push_back(name);
        }
    }
    // Waits until all files are seen, because a text may sort after the template that names it, as
    // hero.template does before skeleton.json. An empty name means the template has no such part.
    for (const auto& [name, entry] : templates) {
        for (const std::string* named : {&entry.skeletonAsset, &entry.animatorAsset}) {
            if (!named->empty() && std::find(textNames.begin(), textNames.end(), *named) == textNames.end()) {
                throw ArgumentException(folder.string() + ": the template " + name + " names no text asset " +
                                        *named);
            }
        }
    }
    // The loaders take a package's first asset for the one its resource id means, so a template
    // comes before the data files packed beside it.
    std::stable_partition(packed.assetNames.begin(), packed.assetNames.end(), [&](const std::string& n) {
        // From a.json, b.template, c.atlas the list becomes b, a, c: the partition is stable, so
        // both groups keep their sorted order. Just the list of names is rearranged; the entries
        // in the package stay in file order.
        return std::any_of(templates.begin(), templates.end(), [&](const auto& t) { return t.first == n; });
    });
    // A setting for an asset that does not exist, for instance a misspelt name, is an error rather
    // than being silently ignored.
    for (const auto& [name, settings] : side.assets) {
        if (std::find(packed.assetNames.begin(), packed.assetNames.end(), name) == packed.assetNames.end()) {
            throw ArgumentException(folder.string() + "/" + SIDE_FILE + " names no asset " + name);
        }
    }
    const auto bytes = writer.Build();
    packed.digest = DigestOf(bytes);
    WriteAll(outFile, bytes);
    return packed;
}

// Each direct subfolder becomes one package file, named like the folder and without an extension.
// Loose files in source and folders starting with a dot are passed over.
std::vector<PackedPackage> PackContentFolder(const std::filesystem::path& source,
                                             const std::filesystem::path& outFolder,
                                             const PackageListOptions& options) {
    std::vector<std::filesystem::path> folders;
    for (const auto& item : std::filesystem::directory_iterator(source)) {
        if (item.is_directory() && item.path().filename().string().front() != '.') {
            folders.push_back(item.path());
        }
    }
    std::sort(folders.begin(), folders.end());
    std::vector<PackedPackage> packages;
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        packages.push_back(PackFolder(folder, name, outFolder / name));
    }
    // A package may depend on one that sorts after it, so names are compared once all are packed.
    // A failure here comes after the package files are written but before the list is.
    for (const auto& package : packages) {
        for (const auto& dependency : package.dependencies) {
            const bool known = std::any_of(packages.begin(), packages.end(),
                                           [&](const PackedPackage& p) { return p.name == dependency; });
            if (!known) {
                throw ArgumentException("package " + package.name + " depends on unknown package " +
                                        dependency);
            }
        }
    }
    const std::string json = PackageListJson(options, packages);
    WriteAll(outFolder / (options.identity + ".json"), std::vector<std::uint8_t>(json.begin(), json.end()));
    return packages;
}

// Writes the list in the order of packages. The writer is told about separators by hand, so they
// go before every element but the first, and a property added here needs one as well.
std::string PackageListJson(const PackageListOptions& options, const std::vector<PackedPackage>& packages) {
    Json::Writer w;
    // An empty list gives an empty array, so the property is present even for a package without
    // dependencies.
    auto texts = [&](const std::vector<std::string>& values) {
        w.WriteBeginArray();
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                w.WriteValueSeparator();
            }
            w.WriteString(values[i]);
        }
        w.WriteEndArray();
    };
    w.WriteBeginObject();
    w.WritePropertyName("identity");
    w.WriteString(options.identity);
    w.WriteValueSeparator();
    w.WritePropertyName("target");
    w.WriteString(options.target);
    w.WriteValueSeparator();
    w.WritePropertyName("version");
    w.WriteString(options.version);
    w.WriteValueSeparator();
    w.WritePropertyName("assetBundles");
    w.WriteBeginArray();
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const auto& p = packages[i];
        if (i > 0) {
            w.WriteValueSeparator();
        }
        w.WriteBeginObject();
        w.WritePropertyName("bundleName");
        w.WriteString(p.name);
        w.WriteValueSeparator();
        w.WritePropertyName("assetNames");
        texts(p.assetNames);
        w.WriteValueSeparator();
        w.WritePropertyName("dependsBundleNames");
        texts(p.dependencies);
        w.WriteValueSeparator();
        w.WritePropertyName("crc");
        // The 64-bit form keeps the unsigned CRC positive over its whole range: 4294967295 does
        // not turn into -1.
        w.WriteInt64(p.digest.crc);
        w.WriteValueSeparator();
        w.WritePropertyName("hash");
        w.WriteString(p.digest.hash.ToString());
        w.WriteValueSeparator();
        w.WritePropertyName("size");
        w.WriteInt64(static_cast<std::int64_t>(p.digest.size));
        w.WriteEndObject();
    }
    w.WriteEndArray();
    w.WriteEndObject();
    return w.TakeText();
}

}  // namespace Platform::Assets
