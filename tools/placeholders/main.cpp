// Makes the placeholder assets of a names list.
//   vrda_placeholders <names list> <out folder> --font <face file> [--ffmpeg <tool>]
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/placeholders/PlaceholderGenerator.h"

// Exits with 0 when everything was made, 2 for a wrong command line and 1 for any later failure.
// Options are taken by position, so --font must come before --ffmpeg.
int main(int argc, char** argv) {
    const bool withTool = argc == 7 && std::string(argv[5]) == "--ffmpeg";
    // The count is tested first: argv[3] is read only once there are 5 or 7 arguments.
    if ((argc != 5 && !withTool) || std::string(argv[3]) != "--font") {
        std::fputs(
            "usage: vrda_placeholders <names list> <out folder> --font <face file> [--ffmpeg <tool>]\n",
            stderr);
        return 2;
    }
    try {
        std::ifstream list(argv[1]);
        if (!list) {
            std::fprintf(stderr, "vrda_placeholders: cannot read %s\n", argv[1]);
            return 1;
        }
        std::stringstream text;
        text << list.rdbuf();
        // The whole list is parsed before the generator exists, so a bad last line stops the run
        // before any asset is made.
        const auto entries = Tools::Placeholders::ParseNamesList(text.str());
        Tools::Placeholders::PlaceholderGenerator::Options options;
        options.fontPath = argv[4];
        // Without the option, the default tool name in Options stays.
        if (withTool) {
            options.ffmpeg = argv[6];
        }
        Tools::Placeholders::PlaceholderGenerator generator(options);
        const auto made = generator.Generate(entries, argv[2]);
        std::printf("%s: %d pictures, %d tones, %d clips, %d templates\n", argv[2], made.images, made.tones,
                    made.videos, made.templates);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrda_placeholders: %s\n", e.what());
        return 1;
    }
}
