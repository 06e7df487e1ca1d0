#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render_sdl/ComposedImages.h"
#include "platform/render_sdl/GlyphAtlas.h"
#include "platform/render_sdl/TextureCache.h"

namespace Platform::Assets {
class Sprite;
class Texture2D;
}  // namespace Platform::Assets
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Camera;
class Graphic;
}  // namespace Platform::UI
namespace Platform::Animation {
class ParticleSystem;
}

namespace Platform::RenderSdl {

// Draws the current frame loop's objects, in their drawing order, into an SDL renderer's whole
// output: the 1920x1080 reference screen scaled to fit and centred, the bars beside it black.
// Canvas trees are drawn in reference units, or through the world camera a canvas of the tree names
// (Canvas::CameraOf); other objects through the main camera. A camera whose object carries an
// enabled post-render hook (UI::CameraPostRender) has, once its run of objects in the drawing order
// is drawn, the output within the reference screen copied through the hook's material (its
// ImageEffects program). Every graphic
// is drawn from its mesh (so mesh effects show), tinted, faded by its canvas groups and clipped to
// the bounds of the masks above it (a rotated mask clips to its bounding rectangle). Text is drawn
// glyph by glyph from a glyph atlas onto the quads its layout measured; skeleton parts take the
// sprites their image names resolve to; particles are soft dots of their size and colour.
class SceneRenderer {
public:
    // Skeleton parts name their images; the resolver turns a name into a sprite (null: the part
    // is drawn as a plain quad of its colour). Each name is resolved once.
    using SpriteResolver = std::function<std::shared_ptr<Assets::Sprite>(const std::string& name)>;

    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void SetSpriteResolver(SpriteResolver resolver);

    // Draws the current loop's tree; the screen's size becomes the renderer's output size first.
    void Draw();
    // The letterboxed reference screen in output pixels (origin top-left).
    SDL_Rect Viewport() const noexcept { return m_viewport; }
    const FrameStats& LastFrame() const noexcept { return m_stats; }

    SDL_Renderer* Native() const noexcept { return m_renderer; }
    TextureCache& Textures() noexcept { return m_textures; }
    GlyphAtlas& Glyphs() noexcept { return m_glyphs; }
    const ComposedImages& Composed() const noexcept { return m_composed; }

private:
    struct Projection {
        UI::Camera* camera = nullptr;  // null: reference units
        SDL_FPoint operator()(Engine::Vector3 world) const;
        float scale = 1;
        Engine::Vector2 offset;
        float outputHeight = 0;
    };

    // Draws m_graphics and m_particles, the object's own.
    void DrawObject(Engine::GameObject& object, UI::Camera* camera);
    // Runs the camera's enabled post-render hook on the output drawn so far.
    void PostRender(UI::Camera& camera);
    void DrawGraphic(UI::Graphic& graphic, const Projection& projection);
    void DrawText(UI::Graphic& graphic, const Engine::Matrix4x4& world, const Projection& projection,
                  float alpha, const SDL_Rect& clip);
    // Draws an image's m_pieces as one picture composed from them, when they allow it and the
    // picture is made or may be made now.
    bool DrawComposed(const std::shared_ptr<Assets::Texture2D>& source, SDL_Texture* texture,
                      const SDL_Rect& clip);
    void Compose(SDL_Texture* picture, SDL_Texture* texture, float originX, float originY);
    void DrawParticles(Animation::ParticleSystem& system, const Projection& projection);
    std::optional<SDL_Rect> ClipOf(const Engine::GameObject& object, const Projection& projection) const;
    std::shared_ptr<Assets::Sprite> ResolvePart(const std::string& image);

    // Quads at least this large (in pixels) that stand upright with whole texels are filled or
    // blitted instead of rasterised as triangles: far cheaper on the software renderer.
    static constexpr float RECT_AREA = 1024;
    // Meshes of more pieces (or larger) than this are drawn piece by piece.
    static constexpr std::size_t MAX_COMPOSED_PIECES = 16;
    static constexpr int MAX_COMPOSED_SIDE = 2048;

    // Sets the texture and clip of what follows, flushing first when either differs.
    void Use(SDL_Texture* texture, const SDL_Rect& clip);
    // Adds a quad (six vertices) to the batch, or draws it as a rectangle at once.
    void PushQuad(const SDL_Vertex (&quad)[6]);
    bool DrawAsRect(const SDL_Vertex (&quad)[6]);
    // A picture turned a quarter (through a camera rolled by 90 degrees) onto an upright rectangle:
    // copied turned, since the software renderer misdraws one triangle of such a quad.
    bool DrawAsTurnedRect(const SDL_Vertex (&quad)[6]);
    // The texels of the batch's texture a quad shows upright and unmirrored, when they are whole.
    std::optional<SDL_Rect> WholeTexels(const SDL_Vertex (&quad)[6]) const;
    void CopyPicture(const SDL_Rect& source, const SDL_FRect& target, double angle, SDL_Color colour);
    void Flush();

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    GlyphAtlas m_glyphs;
    ComposedImages m_composed;
    bool m_composeImages;
    bool m_composing = false;          // drawing pieces into a picture: their texels are copied, not blended
    std::vector<SDL_Vertex> m_pieces;  // an image's mesh in output pixels, six vertices a quad
    std::string m_pieceKey;
    SpriteResolver m_resolver;
    std::unordered_map<std::string, std::shared_ptr<Assets::Sprite>> m_partSprites;
    std::shared_ptr<Assets::Texture2D> m_dot;

    SDL_Rect m_viewport{};
    FrameStats m_stats;
    std::vector<UI::Graphic*> m_graphics;
    std::vector<Animation::ParticleSystem*> m_particles;
    std::vector<SDL_Vertex> m_batch;
    SDL_Texture* m_batchTexture = nullptr;
    SDL_Rect m_batchClip{};
    std::vector<std::uint32_t> m_postPixels;
    SDL_Texture* m_postTexture = nullptr;
    SDL_Point m_postSize{};
};

}  // namespace Platform::RenderSdl
