/*
 * Writes placeholder pictures, tones, video clips and animated templates for a list of entries.
 * Generate takes the entries in order and picks the maker by kind; the makers share no state but
 * the options. Colours, pitches, hit counts and sound numbers come from a hash of the name, so the
 * same name gives the same values on every run. A clip is a panel drawn to a temporary picture and
 * encoded by ffmpeg, while a template is a short text file beside a skeleton JSON built from
 * animation plans. A failed write throws and ends the run.
 */
#include "tools/placeholders/PlaceholderGenerator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <span>
#include <sstream>

#include "platform/core/Exceptions.h"

// POSIX leaves it to the program to declare this. Run hands it on so that the child gets the same
// environment.
extern char** environ;

namespace Tools::Placeholders {
namespace {

using Platform::IOException;

// The multiplication wraps at 32 bits on purpose, and bytes are taken as unsigned so that UTF-8
// names hash alike where char is signed. An empty name gives the start value. A change here alters
// every derived colour, pitch, hit count and sound number.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across builds and machines
    for (const unsigned char c : name) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

// Low byte first whatever the machine's own order, as WAV files need it: 0x1234 is written as 34
// 12.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
// Also low byte first: 36 is written as 24 00 00 00.
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// Lets Surface free its picture on every way out, including the throws in MakePanel.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Runs a program with its arguments, no shell, no standard input; answers its exit status.
int Run(const std::vector<std::string>& args) {
    // posix_spawnp wants writable strings and a null at the end of the list. The pointers lead
    // into the local copy, which must therefore stay unchanged until the program has been started.
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (std::string& arg : copy) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    // The p variant looks the program up in PATH when its name has no slash.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    // A program ended by a signal has no exit status and also gives -1, which cannot be mistaken
    // for a real status, as those are 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The font library is started only when nothing else in the process has done so, so several
// generators can exist.
PlaceholderGenerator::PlaceholderGenerator(Options options) : m_options(std::move(options)) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw Platform::InvalidOperationException(std::string("Cannot start the font renderer: ") +
                                                  TTF_GetError());
    }
}

PlaceholderGenerator::~PlaceholderGenerator() = default;

std::array<unsigned char, 3> PlaceholderGenerator::ColourOf(const std::string& name) {
    // A mid-bright hue from the name, so white labels read on every panel.
    const std::uint32_t h = NameHash(name);
    const double hue = static_cast<double>(h % 360);
    const double s = 0.55, v = 0.7;
    // The usual HSV to RGB conversion: c is the span between the strongest and weakest channel, x
    // the middle channel's part of it, m the base added to all three. Here c is 0.385 and m 0.315.
    // Hue 90 gives x = 0.1925 and falls in case 1, so red is 0.5075, green 0.7 and blue 0.315.
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1));
    const double m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        // The hue is at most 359, so this is the last sector, 300 to 359.
        default:
            r = c, b = x;
            break;
    }
    const auto byte = [&](double value) {
        return static_cast<unsigned char>(std::lround((value + m) * 255));
    };
    return {byte(r), byte(g), byte(b)};
}

// In hertz, from 300 to 900 inclusive: a remainder of 140 gives 440.
double PlaceholderGenerator::PitchOf(const std::string& name) {
    return 300.0 + static_cast<double>(NameHash(name) % 601);
}

void PlaceholderGenerator::MakePanel(const std::string& label, int width, int height,
                                     const std::filesystem::path& out, bool labelled) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw IOException(std::string("Cannot make a picture: ") + SDL_GetError());
    }
    const auto colour = ColourOf(label);
    const Uint32 fill = SDL_MapRGBA(surface->format, colour[0], colour[1], colour[2], 255);
    const Uint32 rim = SDL_MapRGBA(surface->format, colour[0] / 2, colour[1] / 2, colour[2] / 2, 255);
    // The whole picture takes the darker rim colour first and the inner rectangle is painted over
    // it, which leaves the border.
    SDL_FillRect(surface.get(), nullptr, rim);
    // A 640x360 panel gets 360 / 32 = 11 pixels of border and an inner area of 618x338. Small
    // pictures keep at least one pixel, and the inner size is held at zero when the border takes
    // up everything.
    const int border = std::max(1, std::min(width, height) / 32);
    const SDL_Rect inner{border, border, std::max(0, width - 2 * border), std::max(0, height - 2 * border)};
    SDL_FillRect(surface.get(), &inner, fill);

    if (labelled) {
        // The largest size at which the name fits two thirds of the width, within a third of the height.
        const int usable = std::max(1, width - 4 * border);
        // The starting size: a height of 360 gives 120, while 1080 would give 360 and is held at
        // 160.
        int size = std::clamp(height / 3, 6, 160);
        TTF_Font* font = nullptr;
        for (; size >= 6; size = size * 4 / 5) {
            font = TTF_OpenFontIndex(m_options.fontPath.c_str(), size, m_options.faceIndex);
            if (!font) {
                throw IOException("Cannot open the font " + m_options.fontPath.string() + ": " +
                                  TTF_GetError());
            }
            int w = 0, h = 0;
            TTF_SizeUTF8(font, label.c_str(), &w, &h);
            // Sizes shrink by a fifth, as in 120, 96, 76. When the next would fall under 6, this
            // one is kept although the name is too wide, and the wrapped drawing below breaks it
            // into lines. Leaving by break keeps the font open for that drawing.
            if (w <= usable || size * 4 / 5 < 6) {
                break;
            }
            TTF_CloseFont(font);
            font = nullptr;
        }
        if (font) {
            Surface text(TTF_RenderUTF8_Blended_Wrapped(font, label.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(usable)));
            TTF_CloseFont(font);
            // A label that cannot be drawn leaves a plain panel instead of stopping the run.
            if (text) {
                // Text taller than the panel gets a negative top, and the blit cuts off what lies
                // outside.
                SDL_Rect at{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
                SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(text.get(), nullptr, surface.get(), &at);
            }
        }
    }
    std::filesystem::create_directories(out.parent_path());
    if (IMG_SavePNG(surface.get(), out.c_str()) != 0) {
        throw IOException("Cannot write " + out.string() + ": " + IMG_GetError());
    }
}

void PlaceholderGenerator::MakeTone(const std::string& name, double seconds,
                                    const std::filesystem::path& out) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * SAMPLE_RATE));
    const double pitch = PitchOf(name);
    // The ramp lasts 10 ms, or half the tone if that is shorter. With no frames it is zero, but
    // then the loop that divides by it does not run.
    const double fade = std::min(0.01 * SAMPLE_RATE, frames / 2.0);  // no clicks at either end
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw IOException("Cannot write " + out.string());
    }
    const std::uint32_t dataBytes = frames * 2;
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    Put32(file, 36 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put32(file, 16);
    Put16(file, 1);  // PCM
    Put16(file, 1);  // mono
    Put32(file, SAMPLE_RATE);
    // Bytes per second, then bytes per frame and bits per sample. These must agree with the two
    // bytes per frame counted in dataBytes.
    Put32(file, SAMPLE_RATE * 2);
    Put16(file, 2);
    Put16(file, 16);
    file.write("data", 4);
    Put32(file, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double edge = std::min({1.0, i / fade, (frames - i) / fade});
        // The factor 0.3 keeps the peak near 9830 of 32767.
        const double sample = std::sin(2 * std::numbers::pi * pitch * t) * 0.3 * edge;
        // Going through the signed type first keeps a negative sample's bit pattern: -1 is written
        // as FF FF.
        Put16(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767))));
    }
    // A stream remembers an earlier failed write, so this one check covers the header and all
    // samples.
    if (!file.flush()) {
        throw IOException("Cannot write " + out.string());
    }
}

void PlaceholderGenerator::MakeClip(const std::string& label, double seconds,
                                    const std::filesystem::path& out) {
    std::filesystem::create_directories(out.parent_path());
    const std::filesystem::path frame = out.string() + ".frame.png";
    MakePanel(label, 640, 360, frame);
    // Clips under 1.5 s fade for a third of their length so that the two fades cannot overlap: 1.2
    // s fades in until 0.4 and out from 0.8.
    const double fade = std::min(0.5, seconds / 3);
    char filter[160];
    std::snprintf(filter, sizeof filter, "fade=t=in:st=0:d=%.3f,fade=t=out:st=%.3f:d=%.3f,format=yuv420p",
                  fade, seconds - fade, fade);
    // The still is repeated without end by -loop 1, so -t is what stops the clip. Arguments reach
    // ffmpeg as they are, so paths with spaces need no quoting.
    const int status = Run({m_options.ffmpeg,
                            "-nostdin",
                            "-y",
                            "-loglevel",
                            "error",
                            "-loop",
                            "1",
                            "-framerate",
                            "30",
                            "-i",
                            frame.string(),
                            "-t",
                            std::to_string(seconds),
                            "-vf",
                            filter,
                            "-c:v",
                            "mpeg4",
                            "-q:v",
                            "4",
                            "-an",
                            out.string()});
    // Removed before the status is looked at, so a failed encoding leaves no frame behind either.
    std::filesystem::remove(frame);
    if (status != 0) {
        throw IOException("The ffmpeg tool could not encode " + out.string() +
                          (status < 0 ? " (is it installed?)" : " (exit " + std::to_string(status) + ")"));
    }
}

namespace {

// One part of a placeholder skeleton; a part without a size is a bare joint.
struct PartShape {
    const char* name;
    // Null for the root. In the lists below a parent stands before its children.
    const char* parent;
    // The position is relative to the parent and marks the part's middle: a leg at y 60 with
    // height 120 reaches down to 0.
    float x, y, width, height;
};

// Standing about a fifth of the reference screen tall, feet at the origin.
constexpr PartShape FIGURE_PARTS[] = {
    {"root", nullptr, 0, 0, 0, 0},       {"leg_l", "root", -28, 60, 36, 120},
    {"leg_r", "root", 28, 60, 36, 120},  {"body", "root", 0, 190, 110, 150},
    {"arm_l", "body", -72, 10, 28, 120}, {"arm_r", "body", 72, 10, 28, 120},
    {"head", "body", 0, 120, 86, 86},
};
// The effect animations move "ring" and "core" by name, so these two must stay. The spark hangs
// from the core and follows its turning and scaling.
constexpr PartShape EFFECT_PARTS[] = {
    {"root", nullptr, 0, 0, 0, 0},
    {"ring", "root", 0, 0, 200, 200},
    {"core", "root", 0, 0, 90, 90},
    {"spark", "core", 70, 40, 36, 36},
};

// Always opaque. The buffer holds exactly the nine characters and the closing null.
std::string Colour(const std::string& name) {
    const auto rgb = PlaceholderGenerator::ColourOf(name);
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02XFF", rgb[0], rgb[1], rgb[2]);
    return text;
}

struct Key {
    float time;
    const char* property;
    float value;
};
// A value of 0 means none: Json then leaves out the "int" field.
struct Event {
    float time;
    std::string name;
    int value = 0;
};
// A timeline pairs a part's name with its keys, and that name must be in the part list given to
// Json.
struct AnimationPlan {
    std::string name;
    float duration = 1;
    std::vector<std::pair<std::string, std::vector<Key>>> timelines;
    std::vector<Event> events;
};

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Names are written without escaping, so they must hold no quotes or backslashes.
std::string Json(const std::string& name, std::span<const PartShape> parts,
                 const std::vector<AnimationPlan>& animations) {
    std::ostringstream out;
    out << "{\"parts\": [";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PartShape& part = parts[i];
        out << (i ? ",\n  " : "\n  ") << "{\"name\": \"" << part.name << "\"";
        if (part.parent) {
            out << ", \"parent\": \"" << part.parent << "\"";
        }
        if (part.width > 0) {
            out << ", \"image\": \"" << part.name << "\", \"width\": " << Number(part.width)
                << ", \"height\": " << Number(part.height);
        }
        // The part's name goes into the hash with the template's, so parts of one figure differ in
        // colour and so do equal parts of different templates.
        out << ", \"x\": " << Number(part.x) << ", \"y\": " << Number(part.y) << ", \"color\": \""
            << Colour(name + "/" + part.name) << "\"}";
    }
    out << "],\n \"animations\": [";
    for (std::size_t a = 0; a < animations.size(); ++a) {
        const AnimationPlan& animation = animations[a];
        out << (a ? ",\n  " : "\n  ") << "{\"name\": \"" << animation.name
            << "\", \"duration\": " << Number(animation.duration) << ", \"timelines\": [";
        for (std::size_t t = 0; t < animation.timelines.size(); ++t) {
            out << (t ? ", " : "") << "{\"part\": \"" << animation.timelines[t].first << "\", \"keys\": [";
            const auto& keys = animation.timelines[t].second;
            for (std::size_t k = 0; k < keys.size(); ++k) {
                out << (k ? ", " : "") << "{\"time\": " << Number(keys[k].time) << ", \"" << keys[k].property
                    << "\": " << Number(keys[k].value) << "}";
            }
            out << "]}";
        }
        out << "], \"events\": [";
        for (std::size_t e = 0; e < animation.events.size(); ++e) {
            const Event& event = animation.events[e];
            out << (e ? ", " : "") << "{\"time\": " << Number(event.time) << ", \"name\": \"" << event.name
                << "\"";
            if (event.value != 0) {
                out << ", \"int\": " << event.value;
            }
            out << "}";
        }
        out << "]}";
    }
    out << "]}\n";
    return out.str();
}

// Reaches the full angle at 40 % of the duration and is back at rest at the end: 0.9 s peaks at
// 0.36 s, close to the "attack" event at 0.35 s.
AnimationPlan Swing(const std::string& name, float duration, const char* part, float angle) {
    return {name,
            duration,
            {{part, {{0, "rotation", 0}, {duration * 0.4f, "rotation", angle}, {duration, "rotation", 0}}}},
            {}};
}

// The fighter's motions as the fight and training screens play them: an idle loop, two attacks whose
// "voice" and "attack" events start the attack's voice and its effect, the skill pose (longer than
// the skill cut-in's delay of 1.3 s), being hit with the event that may hold the pose, and
// going down.
std::vector<AnimationPlan> FigureAnimations() {
    std::vector<AnimationPlan> list;
    // The y keys start from 190, the body's own y in FIGURE_PARTS, so the two must be changed
    // together. First and last key are equal, which lets the loop run without a jump.
    list.push_back({"1_wait", 1.2f, {{"body", {{0, "y", 190}, {0.6f, "y", 196}, {1.2f, "y", 190}}}}, {}});
    auto attack1 = Swing("2_attack1", 0.9f, "arm_r", -100);
    attack1.events = {{0.1f, "voice"}, {0.35f, "attack"}};
    list.push_back(attack1);
    auto attack2 = Swing("3_attack2", 1.1f, "arm_l", 100);
    attack2.events = {{0.1f, "voice"}, {0.45f, "attack"}};
    list.push_back(attack2);
    list.push_back(
        {"4_sp", 2.0f, {{"body", {{0, "scaleX", 1}, {1.0f, "scaleX", 1.2f}, {2.0f, "scaleX", 1}}}}, {}});
    list.push_back({"5_damage",
                    0.6f,
                    {{"body", {{0, "x", 0}, {0.15f, "x", -24}, {0.6f, "x", 0}}}},
                    {{0.15f, "damege_motion"}}});
    // No key turns the body back, so the motion ends with the figure lying down.
    list.push_back({"6_down", 1.0f, {{"body", {{0, "rotation", 0}, {0.6f, "rotation", 90}}}}, {}});
    return list;
}

// An attack effect's animation: its sound, one to three hits, the damage pose after the first hit
// and the release after the last, as the fight's damage split and the training's critical text
// count them.
AnimationPlan AttackAnimation(const std::string& name, const std::string& animation) {
    const int hits = PlaceholderGenerator::HitsOf(name, animation);
    AnimationPlan plan;
    plan.name = animation;
    // Hits come every 0.25 s from 0.2 s on. Three hits fall at 0.2, 0.45 and 0.7, the release at
    // 0.8, and the animation ends at 1.1 s.
    const float lastHit = 0.2f + 0.25f * static_cast<float>(hits - 1);
    plan.duration = lastHit + 0.4f;
    plan.timelines = {{"ring", {{0, "scaleX", 0.5f}, {plan.duration, "scaleX", 2}}},
                      {"core", {{0, "rotation", 0}, {plan.duration, "rotation", 180}}}};
    // The sound number runs from 1 to 15, never 0, so Json does write it.
    plan.events.push_back({0.05f, "se", 1 + static_cast<int>(NameHash("se/" + name + "/" + animation) % 15)});
    for (int k = 0; k < hits; ++k) {
        plan.events.push_back({0.2f + 0.25f * static_cast<float>(k), "hit"});
        // The pose follows the first hit by 0.01 s, ahead of a second hit and of the release,
        // which comes at 0.3 s at the earliest. The events thus stay in order of time.
        if (k == 0) {
            plan.events.push_back({0.21f, "damage_poze"});
        }
    }
    plan.events.push_back({lastHit + 0.1f, "damage_move"});
    return plan;
}

// Ends as it began, with a full turn and a scale of 1, so it can repeat smoothly. It carries no
// events.
AnimationPlan PlainAnimation(const std::string& animation) {
    return {animation,
            1.0f,
            {{"ring", {{0, "rotation", 0}, {1.0f, "rotation", 360}}},
             {"core", {{0, "scaleX", 1}, {0.5f, "scaleX", 1.3f}, {1.0f, "scaleX", 1}}}},
            {}};
}

}  // namespace

// One to three. It depends on the two names alone, so a caller can work out the count without
// reading the skeleton.
int PlaceholderGenerator::HitsOf(const std::string& name, const std::string& animation) {
    return 1 + static_cast<int>(NameHash(name + "/" + animation) % 3);
}

std::string PlaceholderGenerator::SkeletonJson(const std::string& name, TemplateRole role,
                                               const std::vector<std::string>& animations) {
    std::vector<AnimationPlan> list;
    // Looks at the list as it stands at the time of the call, so an extra name that repeats a
    // built-in one or an earlier extra is skipped.
    auto has = [&](const std::string& animation) {
        return std::any_of(list.begin(), list.end(),
                           [&](const AnimationPlan& a) { return a.name == animation; });
    };
    switch (role) {
        case TemplateRole::Figure:
            list = FigureAnimations();
            for (const auto& extra : animations) {
                if (!has(extra)) {
                    list.push_back(PlainAnimation(extra));
                }
            }
            return Json(name, FIGURE_PARTS, list);
        case TemplateRole::Attack:
            // "effect" on one target, "effect_all" on all; the common effect adds the normal attacks' names.
            for (const std::string animation : {"effect", "effect_all"}) {
                list.push_back(AttackAnimation(name, animation));
            }
            for (const auto& extra : animations) {
                if (!has(extra)) {
                    list.push_back(AttackAnimation(name, extra));
                }
            }
            return Json(name, EFFECT_PARTS, list);
        case TemplateRole::Plain:
        case TemplateRole::Widget:
            for (const auto& animation : animations) {
                list.push_back(PlainAnimation(animation));
            }
            return Json(name, EFFECT_PARTS, list);
    }
    // Reached only with a role outside the enum's values.
    return {};
}

void PlaceholderGenerator::MakeTemplate(const PlaceholderEntry& entry, const std::filesystem::path& out) {
    const std::string name = entry.Name();
    const std::string skeletonAsset = name + ".skeleton";
    std::filesystem::create_directories(out.parent_path());
    auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            throw IOException("cannot write " + path.string());
        }
    };
    // The JSON goes into the template's own folder. The template names it without the ".json"
    // ending.
    write(out.parent_path() / (skeletonAsset + ".json"), SkeletonJson(name, entry.role, entry.animations));
    // A widget's first line is its own name, so that its own builder makes it; the other roles
    // share one builder.
    const std::string builder = entry.role == TemplateRole::Widget ? name : std::string(TEMPLATE_BUILDER);
    write(out, builder + "\nskeleton " + skeletonAsset + "\n");
}

PlaceholderGenerator::Summary PlaceholderGenerator::Generate(const std::vector<PlaceholderEntry>& entries,
                                                             const std::filesystem::path& outRoot) {
    Summary summary;
    for (const PlaceholderEntry& entry : entries) {
        // The path must be relative, since joining an absolute one would drop outRoot.
        const std::filesystem::path out = outRoot / entry.path;
        switch (entry.kind) {
            case PlaceholderKind::Image:
                MakePanel(entry.Name(), entry.width, entry.height, out, entry.labelled);
                ++summary.images;
                break;
            case PlaceholderKind::Tone:
                MakeTone(entry.Name(), entry.seconds, out);
                ++summary.tones;
                break;
            case PlaceholderKind::Video:
                MakeClip(entry.Name(), entry.seconds, out);
                ++summary.videos;
                break;
            case PlaceholderKind::Template:
                MakeTemplate(entry, out);
                ++summary.templates;
                break;
        }
    }
    return summary;
}

}  // namespace Tools::Placeholders
