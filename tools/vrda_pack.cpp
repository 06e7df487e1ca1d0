// Packs asset folders into package files.
//   vrda_pack content <source> <out> --identity <id> [--version <v>] [--target <t>]
//       every sub-folder of source becomes one package in out, with the package list <id>.json
//   vrda_pack folder <source> <out file>
//       the whole folder becomes one package (the built-in resources)
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/assets/PackageBuilder.h"

namespace {

int Usage() {
    std::fputs(
        "usage: vrda_pack content <source> <out> --identity <id> [--version <v>] [--target <t>]\n"
        "       vrda_pack folder <source> <out file>\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3) {
        return Usage();
    }
    try {
        if (args[0] == "folder" && args.size() == 3) {
            const auto packed = Platform::Assets::PackFolder(
                args[1], std::filesystem::path(args[2]).filename().string(), args[2]);
            std::printf("%s: %zu assets, %llu bytes\n", args[2].c_str(), packed.assetNames.size(),
                        static_cast<unsigned long long>(packed.digest.size));
            return 0;
        }
        if (args[0] == "content") {
            Platform::Assets::PackageListOptions options;
            for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
                if (args[i] == "--identity") {
                    options.identity = args[i + 1];
                } else if (args[i] == "--version") {
                    options.version = args[i + 1];
                } else if (args[i] == "--target") {
                    options.target = args[i + 1];
                } else {
                    return Usage();
                }
            }
            if (options.identity.empty() || (args.size() - 3) % 2 != 0) {
                return Usage();
            }
            const auto packages = Platform::Assets::PackContentFolder(args[1], args[2], options);
            std::printf("%s: %zu packages\n", options.identity.c_str(), packages.size());
            return 0;
        }
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrda_pack: %s\n", e.what());
        return 1;
    }
}
