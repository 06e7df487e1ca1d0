// Writes the placeholder names list of the sample content: one package per asset name that the
// resource database (or the client's fixed resource names) can make the client load, in the list
// the client looks for it in, each package named like its one asset.
//   vrda_content_names <resource.db> <out names list>
// The master.db beside the resource database says which story a chapter belongs to, and so the size
// of its button picture, and how long each track of the music list is, and so its music's length.
// Every text column of the database must be known (tools/ContentNames.h), as an asset column or as
// one that names no asset, so a new table cannot leave its assets out of the content unnoticed.
// Object templates are listed with the animations their screens play, for the placeholder
// generator's skeletons.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "domain/music/PlayTime.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/Statement.h"
#include "tools/ContentNames.h"

namespace {

using Tools::Content::Column;
using Tools::Content::Kind;

// Small on purpose: the build makes hundreds of them and the client scales what it shows; the
// pictures a screen shows large name their size with their column.
constexpr const char* PICTURE_SIZE = "64x64";
constexpr const char* SOUND_SECONDS = "0.1";

struct Refusal : std::exception {
    explicit Refusal(std::string why) : message(std::move(why)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

// What the names list says of one asset name.
struct Asset {
    Kind kind = Kind::None;
    std::string animations;      // for a template: its role and the animations it plays
    const char* size = nullptr;  // for a picture: its size when not the small default
    double seconds = 0;          // for a sound: its length when not the short default
};

// A WIDTHxHEIGHT size's pixels; the small default's for none.
long Area(const char* size) {
    int width = 0;
    int height = 0;
    if (size == nullptr || std::sscanf(size, "%dx%d", &width, &height) != 2) {
        return 0;
    }
    return static_cast<long>(width) * height;
}

// A length as the names list takes it, without trailing zeros ("185", "0.5").
std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

std::string Line(const std::string& name, const Asset& asset) {
    const std::string folder = "/" + name + "/" + name;
    switch (asset.kind) {
        case Kind::Picture:
            return "content/main_assets" + folder + ".png " +
                   (asset.size != nullptr ? asset.size : PICTURE_SIZE);
        case Kind::Music:
            return "content/music_assets" + folder + ".wav " +
                   (asset.seconds > 0 ? Seconds(asset.seconds) : SOUND_SECONDS);
        case Kind::Voice:
            return "content/voice_assets" + folder + ".wav " + SOUND_SECONDS;
        case Kind::Figure:
        case Kind::Effect:
        case Kind::Widget:
        case Kind::None:
            return "content/main_assets" + folder + ".template " + asset.animations;
        case Kind::EffectAnimation:
            break;
    }
    return {};
}

// The master.db beside the resource database, as the build makes both.
std::unique_ptr<Platform::Sqlite::Database> OpenMaster(const std::filesystem::path& masterFile) {
    if (!std::filesystem::is_regular_file(masterFile)) {
        throw Refusal("no master data beside the resource data: " + masterFile.string());
    }
    return Platform::Sqlite::Database::Open(masterFile.string(), Platform::Sqlite::OpenMode::ReadOnly);
}

// The pictures shown at a size of their row's own (Tools::Content::ROW_SIZES), which the master data
// decides.
void ApplyRowSizes(Platform::Sqlite::Database& database, Platform::Sqlite::Database& master,
                   std::map<std::string, Asset>& names) {
    for (const auto& rule : Tools::Content::ROW_SIZES) {
        auto codes = master.Prepare(rule.masterCodes);
        while (codes.Step()) {
            // Both names come from the table above, never from the database's text.
            auto values = database.Prepare(std::string("SELECT ") + rule.column + " FROM " + rule.table +
                                           " WHERE resource_code = ?1 AND " + rule.column + " <> ''");
            values.Bind(1, codes.GetText(0));
            while (values.Step()) {
                const auto found = names.find(values.GetText(0));
                if (found != names.end()) {
                    found->second.size = rule.size;
                }
            }
        }
    }
}

// A track's music as long as the track the master data lists: the music screen counts a track down
// from its clip's length and shows that length once the clip has played.
void ApplyMusicLengths(Platform::Sqlite::Database& database, Platform::Sqlite::Database& master,
                       std::map<std::string, Asset>& names) {
    auto tracks = master.Prepare("SELECT resource_code, play_time FROM m_music WHERE resource_code <> ''");
    while (tracks.Step()) {
        const std::string code = tracks.GetText(0);
        double seconds = 0;
        try {
            seconds = VRDA::Domain::Music::PlayTime(tracks.GetText(1)).Value().TotalSeconds();
        } catch (const std::exception&) {
            throw Refusal("the track " + code + " has no length \"m:ss\": \"" + tracks.GetText(1) + "\"");
        }
        auto musics =
            database.Prepare("SELECT music FROM m_album_music WHERE resource_code = ?1 AND music <> ''");
        musics.Bind(1, code);
        while (musics.Step()) {
            const auto found = names.find(musics.GetText(0));
            if (found != names.end() && found->second.kind == Kind::Music) {
                found->second.seconds = std::max(found->second.seconds, seconds);
            }
        }
    }
}

// Asset name to what it is, over every text column of the database and the fixed names.
std::map<std::string, Asset> AssetNames(Platform::Sqlite::Database& database) {
    std::map<std::string, Asset> names;
    std::set<std::string> commonAnimations;
    const auto add = [&names](const std::string& name, Asset asset, const std::string& where) {
        const auto [at, added] = names.emplace(name, asset);
        if (!added && at->second.kind != asset.kind) {
            throw Refusal("\"" + name + "\" (" + where + ") is named as two kinds of asset");
        }
        // A picture shown at two sizes is made at the larger one.
        if (!added && Area(asset.size) > Area(at->second.size)) {
            at->second.size = asset.size;
        }
    };
    std::vector<std::pair<std::string, std::string>> textColumns;
    auto columns = database.Prepare(
        "SELECT m.name, p.name, p.type FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' ORDER BY m.name, p.cid");
    while (columns.Step()) {
        if (columns.GetText(2) == "TEXT") {
            textColumns.emplace_back(columns.GetText(0), columns.GetText(1));
        }
    }
    for (const auto& [table, column] : textColumns) {
        const Column* known = Tools::Content::FindColumn(table, column);
        if (!known) {
            throw Refusal("the column " + table + "." + column +
                          " is not known to vrda_content_names: say whether it names an asset");
        }
        if (known->kind == Kind::None) {
            continue;
        }
        // Both names come from the table above, never from the database's text.
        auto values = database.Prepare(std::string("SELECT DISTINCT ") + known->column + " FROM " +
                                       known->table + " WHERE " + known->column + " <> ''");
        while (values.Step()) {
            const std::string value = values.GetText(0);
            switch (known->kind) {
                case Kind::EffectAnimation:
                    commonAnimations.insert(value);
                    break;
                case Kind::Figure:
                    add(value, {Kind::Figure, "figure"}, table + "." + column);
                    break;
                case Kind::Effect:
                    add(value, {Kind::Effect, "attack"}, table + "." + column);
                    break;
                default:
                    add(value, {known->kind, {}, known->size}, table + "." + column);
                    break;
            }
        }
    }
    for (const auto& fixed : Tools::Content::FIXED_PICTURES) {
        add(fixed.name, {Kind::Picture, {}, fixed.size}, "the client's fixed names");
    }
    for (const auto& fixed : Tools::Content::FIXED_TEMPLATES) {
        std::string animations = fixed.kind == Kind::Effect   ? "attack"
                                 : fixed.kind == Kind::Widget ? std::string("widget ") + fixed.animations
                                                              : std::string("plain ") + fixed.animations;
        if (fixed.name == std::string_view(Tools::Content::Constants::Fight::FIGHT_COMMON_EFFECT_SPINE)) {
            for (const auto& name : commonAnimations) {
                animations += " " + name;
            }
        }
        add(fixed.name, {fixed.kind, animations}, "the client's fixed templates");
        names[fixed.name].animations = animations;
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: vrda_content_names <resource.db> <out names list>\n", stderr);
        return 2;
    }
    try {
        auto database = Platform::Sqlite::Database::Open(argv[1], Platform::Sqlite::OpenMode::ReadOnly);
        auto names = AssetNames(*database);
        const auto master = OpenMaster(std::filesystem::path(argv[1]).parent_path() / "master.db");
        ApplyRowSizes(*database, *master, names);
        ApplyMusicLengths(*database, *master, names);
        std::ofstream out(std::string(argv[2]) + ".tmp", std::ios::trunc);
        out << "# Made by vrda_content_names from " << argv[1] << ": one package per asset name.\n";
        std::map<Kind, int> counts;
        for (const auto& [name, asset] : names) {
            out << Line(name, asset) << '\n';
            ++counts[asset.kind == Kind::Figure || asset.kind == Kind::Effect || asset.kind == Kind::Widget
                         ? Kind::None
                         : asset.kind];
        }
        if (!out.flush()) {
            std::fprintf(stderr, "vrda_content_names: cannot write %s\n", argv[2]);
            return 1;
        }
        out.close();
        if (std::rename((std::string(argv[2]) + ".tmp").c_str(), argv[2]) != 0) {
            std::fprintf(stderr, "vrda_content_names: cannot replace %s\n", argv[2]);
            return 1;
        }
        std::printf("%s: %d pictures, %d musics, %d voices, %d templates\n", argv[2], counts[Kind::Picture],
                    counts[Kind::Music], counts[Kind::Voice], counts[Kind::None]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrda_content_names: %s\n", e.what());
        return 1;
    }
}
