/*
 * Passes text to and from the SDL clipboard, with a mutex-guarded string to fall back on when SDL
 * video is not running or SDL refuses the text.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>

#include <mutex>

namespace Platform::Device {

namespace {
std::mutex g_mutex;
std::string g_memory;
bool HaveDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
    if (HaveDisplay() && SDL_SetClipboardText(text.c_str()) == 0)
        return;
    std::lock_guard lock(g_mutex);
    g_memory = text;
}

std::string Clipboard::GetText() {
    if (HaveDisplay()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string copy(text);
            // SDL hands over the buffer, so it is copied before being freed.
            SDL_free(text);
            return copy;
        }
    }
    std::lock_guard lock(g_mutex);
    return g_memory;
}

}  // namespace Platform::Device
