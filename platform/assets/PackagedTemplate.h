#pragma once

#include <string>
#include <string_view>

namespace Platform::Assets {

// The body of a template entry of a package, as text:
//   <builder>               the registered template builder, alone on the first line
//   skeleton <asset>        optional: the text entry of the same package holding its skeleton
//   animator <asset>        optional: the text entry of the same package holding its animator states
// Blank lines say nothing. A body of the builder's name alone is a template without data of its own.
// The skeleton and the animator states stay text here; the animation layer reads them when the
// template is built, since this layer sits below it.
struct TemplateEntry {
    std::string builder;
    std::string skeletonAsset;
    std::string animatorAsset;

    bool operator==(const TemplateEntry&) const = default;
};

// Throws PackageFormatException for a body without a builder, a builder name with a space, an
// unknown or repeated line, or an asset name that is empty or too long: package bytes come from the
// network.
TemplateEntry ParseTemplateEntry(std::string_view body);
// The body that ParseTemplateEntry reads back as entry.
std::string FormatTemplateEntry(const TemplateEntry& entry);

}  // namespace Platform::Assets
