/*
 * Converts a package list to and from JSON. Reading goes down level by level, from the list to its
 * packages to their name arrays, and takes the members in whatever order they come. Writing uses a
 * fixed order. An error at some level is not caught here, so a caller gets the whole list or an
 * exception, never a part of it.
 */
#include "framework/AssetBundles/AssetBundleList.h"

#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace KestroFramework::AssetBundles {
namespace {

using Platform::Json::Value;

// Reads null as the empty text.
std::string Text(Value& value) {
    return value.ReadNullableString().value_or(std::string());
}

// Null in place of the array gives no texts, but a null element inside it still counts, as an
// empty text: ["a", null] gives two entries.
std::vector<std::string> Texts(Value& value) {
    std::vector<std::string> texts;
    if (value.TryReadNull()) {
        return texts;
    }
    auto array = value.ReadArray();
    Value element;
    while (array.Next(element)) {
        texts.push_back(Text(element));
    }
    return texts;
}

// An empty vector is written as an empty array, which Texts reads back as empty.
void WriteTexts(Platform::Json::Writer& writer, const std::vector<std::string>& texts) {
    writer.WriteBeginArray();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            writer.WriteValueSeparator();
        }
        writer.WriteString(texts[i]);
    }
    writer.WriteEndArray();
}

// Members that are missing keep the defaults of AssetBundleInfo. A package without a size thus has
// size 0, which AssetBundleInfo::IsEmpty reports as no package.
AssetBundleInfo ReadInfo(Value& value) {
    AssetBundleInfo info;
    auto fields = value.ReadObject();
    std::string_view key;
    Value field;
    while (fields.Next(key, field)) {
        if (key == "bundleName") {
            info.bundleName = Text(field);
        } else if (key == "assetNames") {
            info.assetNames = Texts(field);
        } else if (key == "dependsBundleNames") {
            info.dependsBundleNames = Texts(field);
        } else if (key == "crc") {
            // Read as 64 bits because the upper half of the unsigned 32-bit range does not fit a
            // signed 32-bit number. 4294967295 is accepted and 4294967296 throws; -1 throws too,
            // where the bare cast would have turned it into 4294967295.
            const std::int64_t crc = field.ReadInt64();
            if (crc < 0 || crc > std::numeric_limits<std::uint32_t>::max()) {
                throw Platform::OverflowException("crc out of the unsigned 32-bit range");
            }
            info.crc = static_cast<std::uint32_t>(crc);
        } else if (key == "hash") {
            info.hash = Text(field);
        } else if (key == "size") {
            info.size = field.ReadInt64();
        }
    }
    return info;
}

}  // namespace

std::string AssetBundleList::ToJson() const {
    Platform::Json::Writer w;
    w.WriteBeginObject();
    w.WritePropertyName("identity");
    w.WriteString(identity);
    w.WriteValueSeparator();
    w.WritePropertyName("target");
    w.WriteString(target);
    w.WriteValueSeparator();
    w.WritePropertyName("version");
    w.WriteString(version);
    w.WriteValueSeparator();
    w.WritePropertyName("assetBundles");
    w.WriteBeginArray();
    for (std::size_t i = 0; i < assetBundles.size(); ++i) {
        const auto& info = assetBundles[i];
        if (i > 0) {
            w.WriteValueSeparator();
        }
        w.WriteBeginObject();
        w.WritePropertyName("bundleName");
        w.WriteString(info.bundleName);
        w.WriteValueSeparator();
        w.WritePropertyName("assetNames");
        WriteTexts(w, info.assetNames);
        w.WriteValueSeparator();
        w.WritePropertyName("dependsBundleNames");
        WriteTexts(w, info.dependsBundleNames);
        w.WriteValueSeparator();
        w.WritePropertyName("crc");
        // Widened to 64 bits without loss, so a crc above 2147483647 is still written as a
        // positive number that ReadInfo accepts.
        w.WriteInt64(info.crc);
        w.WriteValueSeparator();
        w.WritePropertyName("hash");
        w.WriteString(info.hash);
        w.WriteValueSeparator();
        w.WritePropertyName("size");
        w.WriteInt64(info.size);
        w.WriteEndObject();
    }
    w.WriteEndArray();
    w.WriteEndObject();
    return w.TakeText();
}

AssetBundleList AssetBundleList::FromJson(std::string_view text) {
    AssetBundleList list;
    Platform::Json::Reader reader;
    auto root = reader.Parse(text).ReadObject();
    std::string_view key;
    Value value;
    while (root.Next(key, value)) {
        if (key == "identity") {
            list.identity = Text(value);
        } else if (key == "target") {
            list.target = Text(value);
        } else if (key == "version") {
            list.version = Text(value);
        } else if (key == "assetBundles") {
            // A null array adds no packages, and reading goes on with the next member.
            if (value.TryReadNull()) {
                continue;
            }
            auto array = value.ReadArray();
            Value element;
            while (array.Next(element)) {
                // Packages keep the order of the text; two with the same name both stay in the
                // list.
                list.assetBundles.push_back(ReadInfo(element));
            }
        }
    }
    return list;
}

}  // namespace KestroFramework::AssetBundles
