#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/placeholders/PlaceholderList.h"

namespace Tools::Placeholders {

// Makes stand-in assets so every screen can be walked through without the real art: pictures
// are panels of a colour taken from the name, labelled with it (SDL2_ttf) and saved as PNG
// (SDL2_image); sounds are short sine tones as 16-bit WAV, pitched by the name; clips are a
// labelled panel fading in and out, encoded by the ffmpeg tool; templates are packaged skeletons
// (platform/assets/PackagedTemplate.h) of coloured parts with the animations and events their
// screens play. The same name always gives the same colour, pitch and hit count.
class PlaceholderGenerator {
public:
    struct Options {
        std::filesystem::path fontPath;  // the face the labels are drawn with
        int faceIndex = 0;
        std::string ffmpeg = "ffmpeg";  // looked up on PATH unless it names a file
    };
    struct Summary {
        int images = 0;
        int tones = 0;
        int videos = 0;
        int templates = 0;
    };

    explicit PlaceholderGenerator(Options options);
    ~PlaceholderGenerator();
    PlaceholderGenerator(const PlaceholderGenerator&) = delete;
    PlaceholderGenerator& operator=(const PlaceholderGenerator&) = delete;

    // Makes every entry below outRoot (folders as needed). Throws IOException on the first that
    // cannot be made, naming it.
    Summary Generate(const std::vector<PlaceholderEntry>& entries, const std::filesystem::path& outRoot);

    // The colour follows the label; an unlabelled panel carries no text.
    void MakePanel(const std::string& label, int width, int height, const std::filesystem::path& out,
                   bool labelled = true);
    static void MakeTone(const std::string& name, double seconds, const std::filesystem::path& out);
    void MakeClip(const std::string& label, double seconds, const std::filesystem::path& out);
    // Writes the template entry at out and its skeleton beside it as "<name>.skeleton.json".
    static void MakeTemplate(const PlaceholderEntry& entry, const std::filesystem::path& out);
    // The skeleton of a template placeholder, in the skeleton JSON form of the animation layer.
    static std::string SkeletonJson(const std::string& name, TemplateRole role,
                                    const std::vector<std::string>& animations);
    // How many "hit" events an attack effect's animation carries: 1 to 3, by the names.
    static int HitsOf(const std::string& name, const std::string& animation);

    // The builder every template placeholder names but a widget, which names its own.
    static constexpr const char* TEMPLATE_BUILDER = "PackagedSkeletonGraphic";

    // The panel colour of a name, as RGB bytes.
    static std::array<unsigned char, 3> ColourOf(const std::string& name);
    // The tone's pitch of a name, in hertz (300 to 900).
    static double PitchOf(const std::string& name);

    static constexpr int SAMPLE_RATE = 22050;

private:
    Options m_options;
};

}  // namespace Tools::Placeholders
