#include "framework/AssetBundles/PreloadList.h"

#include "framework/AssetBundles/AssetBundleList.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace KestroFramework::AssetBundles {

using Platform::Json::Value;

PreloadList::PreloadList(std::string name, const AssetBundleList& list) : name(std::move(name)) {
    for (const auto& info : list.assetBundles) {
        bundleNames.push_back(info.bundleName);
    }
}

PreloadList PreloadList::FromJson(std::string_view text) {
    PreloadList list;
    Platform::Json::Reader reader;
    auto root = reader.Parse(text).ReadObject();
    std::string_view key;
    Value value;
    while (root.Next(key, value)) {
        if (key == "name") {
            list.name = value.ReadNullableString().value_or(std::string());
        } else if (key == "bundleNames") {
            if (value.TryReadNull()) {
                continue;
            }
            auto array = value.ReadArray();
            Value element;
            while (array.Next(element)) {
                list.bundleNames.push_back(element.ReadNullableString().value_or(std::string()));
            }
        }
    }
    return list;
}

std::string PreloadList::ToJson() const {
    Platform::Json::Writer w;
    w.WriteBeginObject();
    w.WritePropertyName("name");
    w.WriteString(name);
    w.WriteValueSeparator();
    w.WritePropertyName("bundleNames");
    w.WriteBeginArray();
    for (std::size_t i = 0; i < bundleNames.size(); ++i) {
        if (i > 0) {
            w.WriteValueSeparator();
        }
        w.WriteString(bundleNames[i]);
    }
    w.WriteEndArray();
    w.WriteEndObject();
    return w.TakeText();
}

}  // namespace KestroFramework::AssetBundles
