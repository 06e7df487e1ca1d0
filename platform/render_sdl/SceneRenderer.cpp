/*
 * Draws one frame of the scene through an SDL renderer: Draw clears the output, walks the objects
 * in draw order and turns their graphics, text and particles into six-vertex quads in output
 * pixels. Use sets the texture and clip, then PushQuad either draws a quad at once as a rectangle
 * or adds it to the waiting batch. Flush sends that batch, and has to run before anything else
 * draws, reads pixels or changes the target, or the draw order is lost. On a software renderer, an
 * image of several pieces may be drawn once into a kept picture and copied from there. A camera's
 * post effect reads the drawn pixels back, alters them and copies them over the viewport.
 */
#include "platform/render_sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/ImageEffects.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CameraPostRender.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace Platform::RenderSdl {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int DOT_SIZE = 32;

// A white disc with a soft rim, the picture every particle is drawn with.
std::shared_ptr<Assets::Texture2D> MakeDot() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(DOT_SIZE) * DOT_SIZE * 4);
    const float radius = DOT_SIZE / 2.0f;
    for (int y = 0; y < DOT_SIZE; ++y) {
        for (int x = 0; x < DOT_SIZE; ++x) {
            // Distances are taken from the texel's middle, hence the half, so the disc is
            // symmetric about the centre of the square; d is 1 at the rim.
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            const float d = std::sqrt(dx * dx + dy * dy) / radius;
            // Full alpha up to two thirds of the radius, then a straight fall to zero at the rim:
            // d = 0.5 gives 1.5, clamped to 1, and d = 0.9 gives about 0.3. In the corners of the
            // square d passes 1 and the clamp holds alpha at 0.
            const float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * DOT_SIZE + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return std::make_shared<Assets::Texture2D>(DOT_SIZE, DOT_SIZE, std::move(rgba), "particle");
}

// Multiplies a vertex colour by the graphic's tint; alpha, the group's or graphic's own opacity,
// goes into the alpha channel alone. A premultiplied red of 64 at alpha 128 becomes 64 * 255 / 128
// = 127.5, stored as 128. A premultiplied colour with alpha 0 skips the division and keeps its
// channels.
SDL_Color Shade(UI::Color32 c, UI::Color tint, float alpha, bool premultiplied) {
    float r = c.r, g = c.g, b = c.b;
    if (premultiplied && c.a > 0) {
        // The skeleton's vertices carry premultiplied colour; undone here, ordinary blending of a
        // straight-alpha picture gives the premultiplied result on every backend.
        const float undo = 255.0f / static_cast<float>(c.a);
        r = std::min(255.0f, r * undo);
        g = std::min(255.0f, g * undo);
        b = std::min(255.0f, b * undo);
    }
    // Rounds half up, as lround does for these non-negative values, without its call per channel.
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return {byte(r * tint.r), byte(g * tint.g), byte(b * tint.b),
            byte(static_cast<float>(c.a) * tint.a * alpha)};
}

// Without an overlap the result has zero width and height, so ClipOf can tell an empty clip from
// the size alone.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {a.x, a.y, 0, 0};
    }
    return out;
}

}  // namespace

// Scene coordinates grow upwards and SDL's grow downwards, so y is turned over last on both paths.
// Without a camera, scale 2, offset (10, 20) and output height 720 take the point (5, 30) to
// pixels (20, 80) and then to (20, 640). With a camera, scale and offset are not used.
SDL_FPoint SceneRenderer::Projection::operator()(Vector3 world) const {
    Vector2 pixels;
    if (camera) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        pixels = {screen.x, screen.y};
    } else {
        pixels = Vector2(world.x, world.y) * scale + offset;
    }
    return {pixels.x, outputHeight - pixels.y};
}

// The renderer is borrowed and has to outlive this object, whose destructor still destroys a
// texture made from it. Composing images is switched on for software renderers only.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer),
      m_textures(renderer),
      m_glyphs(renderer),
      m_composed(renderer),
      m_composeImages(TextureCache::IsSoftware(renderer)),
      m_dot(MakeDot()) {
    // Blending is the renderer's resting state. DrawAsRect and Compose switch it off for a moment
    // and put it back, and untextured batches in Flush rely on it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SceneRenderer::~SceneRenderer() {
    if (m_postTexture) {
        SDL_DestroyTexture(m_postTexture);
    }
}

// Sprites found by the earlier resolver, and the names it could not resolve, are forgotten, so
// each part is looked up anew.
void SceneRenderer::SetSpriteResolver(SpriteResolver resolver) {
    m_resolver = std::move(resolver);
    m_partSprites.clear();
}

// A null result is kept as well: an image name that cannot be resolved, or is asked for with no
// resolver set, is not looked up again until SetSpriteResolver empties the map.
std::shared_ptr<Assets::Sprite> SceneRenderer::ResolvePart(const std::string& image) {
    auto it = m_partSprites.find(image);
    if (it == m_partSprites.end()) {
        it = m_partSprites.emplace(image, m_resolver ? m_resolver(image) : nullptr).first;
    }
    return it->second;
}

void SceneRenderer::Draw() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // Both sizes stay 0 if the query fails. The screen is given at least 1 by 1, so a scale is not
    // worked out from an empty output.
    width = std::max(width, 1);
    height = std::max(height, 1);
    UI::Screen::SetSize(width, height);
    const float scale = UI::Screen::ReferenceScale();
    const Vector2 offset = UI::Screen::ReferenceOffset();
    // The part of the output that the reference canvas covers, with its top counted from the
    // output's top while offset.y counts from the bottom. With 800 rows, an offset of 30 and a
    // scaled canvas height of 720, the top is 800 - 30 - 720 = 50.
    m_viewport = {static_cast<int>(std::lround(offset.x)),
                  static_cast<int>(std::lround(static_cast<float>(height) - offset.y -
                                               UI::Canvas::REFERENCE_HEIGHT * scale)),
                  static_cast<int>(std::lround(UI::Canvas::REFERENCE_WIDTH * scale)),
                  static_cast<int>(std::lround(UI::Canvas::REFERENCE_HEIGHT * scale))};

    m_stats = {};
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // The whole output turns black here. Drawing on the screen is clipped to m_viewport, so the
    // bars around it keep this colour.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);

    m_textures.Sweep();
    m_glyphs.BeginFrame();
    m_composed.BeginFrame();
    Engine::WeakRef<UI::Camera> current;
    for (Engine::GameObject* object : Engine::FrameLoop::Require().DrawOrder()) {
        // One pass over the components: each cast across the libraries compares type names.
        m_graphics.clear();
        m_particles.clear();
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Engine::Component& component = object->ComponentAt(i);
            if (auto* graphic = dynamic_cast<UI::Graphic*>(&component)) {
                m_graphics.push_back(graphic);
            } else if (auto* system = dynamic_cast<Animation::ParticleSystem*>(&component)) {
                m_particles.push_back(system);
            }
        }
        // Leaving before the camera is looked up matters: an object with nothing to draw must not
        // count as a change of camera and set off a post effect.
        if (m_graphics.empty() && m_particles.empty()) {
            continue;
        }
        // Objects under a canvas take that canvas's camera, the others the main one. Null is
        // allowed; Projection then works from the screen's scale and offset.
        UI::Camera* camera = UI::Canvas::RootOf(*object) ? UI::Canvas::CameraOf(*object) : UI::Camera::Main();
        // current is the camera of the object drawn last. Its post effect runs when the next
        // drawable object has another camera, so it covers what is on the screen so far and
        // nothing drawn later. A camera whose objects come in two separate runs gets its effect
        // after each run.
        if (UI::Camera* previous = current.Get(); previous && previous != camera) {
            PostRender(*previous);
        }
        current = camera;
        DrawObject(*object, camera);
    }
    // The last camera has no following object to set off its effect, so it is handled after the
    // loop.
    if (UI::Camera* last = current.Get()) {
        PostRender(*last);
    }
    // PostRender returns early without flushing when there is no effect to apply, so quads may
    // still be waiting here.
    Flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// Applies the camera's effect to the viewport as drawn so far. Each early return leaves the screen
// as it is, without the effect.
void SceneRenderer::PostRender(UI::Camera& camera) {
    auto* hook = camera.GetGameObject().GetComponent<UI::CameraPostRender>();
    if (!hook || !hook->IsActiveAndEnabled()) {
        return;
    }
    const UI::Material* material = hook->OnPostRender();
    if (!material || m_viewport.w <= 0 || m_viewport.h <= 0) {
        return;
    }
    // The waiting quads have to reach the output before it is read, or the effect would miss them
    // and they would later be drawn on top of it. The clip of the last batch is lifted so that the
    // copy below fills the whole viewport.
    Flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const int width = m_viewport.w;
    const int height = m_viewport.h;
    m_postPixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(m_renderer, &m_viewport, SDL_PIXELFORMAT_ARGB8888, m_postPixels.data(),
                             width * 4) != 0) {
        return;
    }
    const std::uint32_t* result = m_postPixels.data();
    int resultWidth = width;
    int resultHeight = height;
    std::vector<std::uint32_t> reduced;
    // Blur works on a reduced copy, so from here on the picture's size is resultWidth by
    // resultHeight and may differ from the viewport's. Other effects change m_postPixels in place
    // at full size; a false from Apply ends the step with the screen untouched.
    if (material->ShaderName() == UI::ImageEffectShaders::BLUR) {
        reduced = ImageEffects::Reduce(m_postPixels, resultWidth, resultHeight, ImageEffects::BLUR_REDUCTION);
        ImageEffects::Blur(reduced, resultWidth, resultHeight,
                           ImageEffects::ReducedBlurRadius(*material, UI::Screen::ReferenceScale()));
        result = reduced.data();
    } else if (!ImageEffects::Apply(*material, m_postPixels, width, height, UI::Screen::ReferenceScale())) {
        return;
    }
    // The texture is kept from call to call and made anew only when the size changes. If that
    // fails the pointer is null, so the next call tries again although m_postSize already matches.
    if (!m_postTexture || m_postSize.x != resultWidth || m_postSize.y != resultHeight) {
        if (m_postTexture) {
            SDL_DestroyTexture(m_postTexture);
        }
        m_postTexture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          resultWidth, resultHeight);
        m_postSize = {resultWidth, resultHeight};
        if (!m_postTexture) {
            return;
        }
        // A reduced picture is scaled back up smoothly.
        SDL_SetTextureScaleMode(m_postTexture, SDL_ScaleModeLinear);
    }
    // The last argument is the length of a row in bytes, at 4 bytes a pixel.
    SDL_UpdateTexture(m_postTexture, nullptr, result, resultWidth * 4);
    // The picture already contains what was on the screen, so it replaces those pixels and is not
    // blended over them.
    SDL_SetTextureBlendMode(m_postTexture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer, m_postTexture, nullptr, &m_viewport);
    ++m_stats.drawCalls;
}

// Reads m_graphics and m_particles, which Draw has just filled from this same object; called on
// its own it would draw whatever those lists held before.
void SceneRenderer::DrawObject(Engine::GameObject& object, UI::Camera* camera) {
    Projection projection;
    projection.scale = UI::Screen::ReferenceScale();
    projection.offset = UI::Screen::ReferenceOffset();
    projection.outputHeight = static_cast<float>(UI::Screen::Height());
    projection.camera = camera;
    if (!m_graphics.empty()) {
        const auto* mask = object.GetComponent<UI::Mask>();
        // A mask set not to show hides the graphics of its own object only. Particles on that
        // object are still drawn, and the clipping the mask gives is worked out in ClipOf.
        const bool hideOwnGraphic = mask && mask->Enabled() && !mask->ShowMaskGraphic();
        for (UI::Graphic* graphic : m_graphics) {
            if (graphic->Enabled() && !hideOwnGraphic) {
                DrawGraphic(*graphic, projection);
            }
        }
    }
    for (Animation::ParticleSystem* system : m_particles) {
        if (system->Enabled()) {
            DrawParticles(*system, projection);
        }
    }
}

// Gives the output rectangle an object may draw in: the viewport, narrowed by its masks. No value
// means that nothing of it can be seen, and the callers then skip the object's drawing.
std::optional<SDL_Rect> SceneRenderer::ClipOf(const Engine::GameObject& object,
                                              const Projection& projection) const {
    const std::optional<Engine::Rect> world = UI::Mask::ClipRectOf(object);
    if (!world) {
        return m_viewport;
    }
    // All four corners are projected and their bounds taken, because the projection turns y over
    // and a camera may place the corners in another order.
    const SDL_FPoint corners[] = {projection({world->x, world->y, 0}),
                                  projection({world->x + world->width, world->y, 0}),
                                  projection({world->x, world->y + world->height, 0}),
                                  projection({world->x + world->width, world->y + world->height, 0})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const SDL_FPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Edges are rounded first and the size is their difference, so rectangles sharing an edge
    // share it after rounding too. From 10.4 to 20.6 the edges become 10 and 21 and the width 11,
    // where rounding the width of 10.2 itself would give 10.
    const SDL_Rect rect{static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)),
                        static_cast<int>(std::lround(maxX) - std::lround(minX)),
                        static_cast<int>(std::lround(maxY) - std::lround(minY))};
    const SDL_Rect clip = Intersect(rect, m_viewport);
    if (clip.w <= 0 || clip.h <= 0) {
        return std::nullopt;
    }
    return clip;
}

// Leaves early when the clip is empty, the graphic fully transparent or the mesh empty, then picks
// one of three ways: text through the glyph atlas, a skeleton part by part with a texture for
// each, and other graphics with a single texture.
void SceneRenderer::DrawGraphic(UI::Graphic& graphic, const Projection& projection) {
    const Engine::GameObject& object = graphic.GetGameObject();
    const std::optional<SDL_Rect> clip = ClipOf(object, projection);
    if (!clip) {
        return;
    }
    const float alpha = graphic.EffectiveAlpha();
    if (alpha <= 0) {
        return;
    }
    const std::vector<UI::UIVertex>& mesh = graphic.Mesh();
    // The shading further down starts from mesh.front(), which needs at least one vertex.
    if (mesh.empty()) {
        return;
    }
    const Engine::Matrix4x4 world = object.GetTransform().LocalToWorldMatrix();
    const UI::Color tint = graphic.Tint();

    if (dynamic_cast<UI::Text*>(&graphic)) {
        DrawText(graphic, world, projection, alpha, *clip);
        return;
    }
    if (auto* skeleton = dynamic_cast<Animation::SkeletonGraphic*>(&graphic)) {
        if (!skeleton->IsValid()) {
            return;
        }
        // Vertex colours count as premultiplied only while the graphic uses the skeleton's own
        // shader; under another material they are taken as they are.
        const bool premultiplied = graphic.MaterialName() == Animation::SkeletonGraphic::SHADER;
        const auto& parts = skeleton->DrawnParts();
        const auto& data = skeleton->Data().Parts();
        // Quad q belongs to drawn part q, and the loop ends with the shorter of the two lists. The
        // test on q * 6 + 5 leaves out an incomplete last quad: 15 vertices give two quads.
        for (std::size_t q = 0; q * 6 + 5 < mesh.size() && q < parts.size(); ++q) {
            const auto& part = data[static_cast<std::size_t>(parts[q])];
            const std::shared_ptr<Assets::Sprite> sprite = ResolvePart(part.image);
            SDL_Texture* texture = sprite ? m_textures.Get(sprite->Texture()) : nullptr;
            const Engine::Rect uv = sprite ? sprite->UvRect() : Engine::Rect(0, 0, 1, 1);
            // Parts that follow each other on the same texture stay in one batch. A part without a
            // sprite has a null texture and comes out in plain colour.
            Use(texture, *clip);
            SDL_Vertex quad[6];
            for (std::size_t k = 0; k < 6; ++k) {
                const UI::UIVertex& v = mesh[q * 6 + k];
                // The vertex's uv runs over the sprite, so it is moved into the sprite's place on
                // the texture, and v is turned over because SDL counts texture rows from the top.
                // With a sprite at (0.5, 0.25) of size (0.25, 0.5), uv (1, 0) becomes u = 0.75 and
                // v = 1 - 0.25 = 0.75.
                quad[k] = {projection(world.MultiplyPoint(v.position)),
                           Shade(v.color, tint, alpha, premultiplied),
                           {uv.x + v.uv0.x * uv.width, 1 - (uv.y + v.uv0.y * uv.height)}};
            }
            PushQuad(quad);
        }
        return;
    }
    std::shared_ptr<Assets::Texture2D> source;
    SDL_Texture* texture = nullptr;
    // An image without a sprite, or another kind of graphic, keeps the null texture, and its quads
    // are filled with the vertex colour alone.
    if (auto* image = dynamic_cast<UI::Image*>(&graphic); image && image->GetSprite()) {
        source = image->GetSprite()->Texture();
        texture = m_textures.Get(source);
    }
    const bool premultiplied = graphic.MaterialName() == Animation::SkeletonGraphic::SHADER;
    Use(texture, *clip);
    // A mesh's vertices mostly share one colour: it is shaded once.
    UI::Color32 shadedFrom = mesh.front().color;
    SDL_Color shaded = Shade(shadedFrom, tint, alpha, premultiplied);
    // The quads are gathered before any is drawn, because DrawComposed has to look at all of them
    // to decide whether they can become one picture.
    m_pieces.clear();
    for (std::size_t q = 0; q * 6 + 5 < mesh.size(); ++q) {
        for (std::size_t k = 0; k < 6; ++k) {
            const UI::UIVertex& v = mesh[q * 6 + k];
            if (!(v.color == shadedFrom)) {
                shadedFrom = v.color;
                shaded = Shade(shadedFrom, tint, alpha, premultiplied);
            }
            // Here the mesh's uv already refers to the whole texture, unlike a skeleton's, so only
            // v is turned over.
            m_pieces.push_back({projection(world.MultiplyPoint(v.position)), shaded, {v.uv0.x, 1 - v.uv0.y}});
        }
    }
    // A false from DrawComposed means that nothing has reached the screen, so drawing the pieces
    // below does not draw them twice.
    if (texture && m_composeImages && DrawComposed(source, texture, *clip)) {
        return;
    }
    for (std::size_t q = 0; q * 6 < m_pieces.size(); ++q) {
        SDL_Vertex quad[6];
        std::copy_n(&m_pieces[q * 6], 6, quad);
        PushQuad(quad);
    }
}

// Tries to draw the quads in m_pieces as one kept picture. The checks come first, then the lookup
// by key, then the copy to the screen; a false at any point leaves the screen unchanged.
bool SceneRenderer::DrawComposed(const std::shared_ptr<Assets::Texture2D>& source, SDL_Texture* texture,
                                 const SDL_Rect& clip) {
    const std::size_t quads = m_pieces.size() / 6;
    // The overlap test below compares each pair of pieces, so its work grows with the square of
    // the count that this limit holds down.
    if (quads < 2 || quads > MAX_COMPOSED_PIECES) {
        return false;
    }
    // Only upright pieces of one colour, side by side: composed without blending and drawn in
    // that colour, they give the pixels the pieces give one by one.
    const SDL_Color colour = m_pieces.front().color;
    const auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    const auto whole = [](float v) { return v == std::round(v); };
    float minX = m_pieces.front().position.x, maxX = minX;
    float minY = m_pieces.front().position.y, maxY = minY;
    float area = 0;
    bool onPixels = true;
    for (std::size_t q = 0; q < quads; ++q) {
        const SDL_Vertex* v = &m_pieces[q * 6];
        const SDL_Vertex& lt = v[0];
        const SDL_Vertex& rt = v[1];
        const SDL_Vertex& rb = v[2];
        const SDL_Vertex& lb = v[4];
        // Written as a negated comparison, the test also turns away NaN positions, along with
        // mirrored and turned pieces.
        if (!(rb.position.x > lt.position.x) || !(rb.position.y > lt.position.y) ||
            !same(lt.position.x, lb.position.x) || !same(rt.position.x, rb.position.x) ||
            !same(lt.position.y, rt.position.y) || !same(lb.position.y, rb.position.y)) {
            return false;
        }
        for (int k = 0; k < 6; ++k) {
            const SDL_Color c = v[k].color;
            const SDL_FPoint uv = v[k].tex_coord;
            if (c.r != colour.r || c.g != colour.g || c.b != colour.b || c.a != colour.a || uv.x < 0 ||
                uv.x > 1 || uv.y < 0 || uv.y > 1) {
                return false;
            }
        }
        // Pieces are composed without blending, so where two overlapped the later would replace
        // the earlier instead of mixing with it. Spans 0 to 10 and 10 to 20 only touch and give 10
        // - 10 = 0, which passes; 0 to 10 and 8 to 20 give 2 and are refused if they also overlap
        // downwards.
        for (std::size_t other = 0; other < q; ++other) {
            const SDL_Vertex& olt = m_pieces[other * 6];
            const SDL_Vertex& orb = m_pieces[other * 6 + 2];
            const float across =
                std::min(rb.position.x, orb.position.x) - std::max(lt.position.x, olt.position.x);
            const float down =
                std::min(rb.position.y, orb.position.y) - std::max(lt.position.y, olt.position.y);
            if (across > 0.01f && down > 0.01f) {
                return false;
            }
        }
        minX = std::min(minX, lt.position.x);
        minY = std::min(minY, lt.position.y);
        maxX = std::max(maxX, rb.position.x);
        maxY = std::max(maxY, rb.position.y);
        area += (rb.position.x - lt.position.x) * (rb.position.y - lt.position.y);
        // This comparison is exact, without the tolerance of the other tests, because the result
        // may switch blending off for the whole picture.
        onPixels = onPixels && whole(lt.position.x) && whole(lt.position.y) && whole(rb.position.x) &&
                   whole(rb.position.y);
    }
    // Bounds are widened to whole pixels: from 10.3 to 50.6 the origin is 10 and the width 51 - 10
    // = 41. The fraction of 0.3 stays inside the picture.
    const float originX = std::floor(minX);
    const float originY = std::floor(minY);
    const int width = static_cast<int>(std::ceil(maxX) - originX);
    const int height = static_cast<int>(std::ceil(maxY) - originY);
    if (width <= 0 || height <= 0 || width > MAX_COMPOSED_SIDE || height > MAX_COMPOSED_SIDE) {
        return false;
    }
    // Pieces on whole pixels that fill their bounds leave no pixel of the picture transparent.
    const bool filled =
        onPixels && std::fabs(area - static_cast<float>(width) * static_cast<float>(height)) < 0.5f;

    const Assets::Texture2D* address = source.get();
    // The key is the texture's address followed by each piece's corners, relative to the origin,
    // and its uv. An image moved by whole pixels, say from 10.25 to 60.25, keeps its offset of
    // 0.25 and finds the same picture. Colour and clip are left out, since they are applied when
    // the picture is copied.
    m_pieceKey.assign(reinterpret_cast<const char*>(&address), sizeof address);
    for (std::size_t q = 0; q < quads; ++q) {
        const SDL_Vertex& lt = m_pieces[q * 6];
        const SDL_Vertex& rb = m_pieces[q * 6 + 2];
        const float place[] = {lt.position.x - originX, lt.position.y - originY, rb.position.x - originX,
                               rb.position.y - originY, lt.tex_coord.x,          lt.tex_coord.y,
                               rb.tex_coord.x,          rb.tex_coord.y};
        m_pieceKey.append(reinterpret_cast<const char*>(place), sizeof place);
    }
    ComposedImages::Entry& entry = m_composed.At(source, m_pieceKey, width, height);
    // Pieces are drawn into the picture only when the entry has none yet; later draws with the
    // same key go straight to the copy.
    if (!entry.picture) {
        SDL_Texture* picture = m_composed.MakePicture(entry);
        if (!picture) {
            return false;
        }
        Compose(picture, texture, originX, originY);
    }

    // Quads waiting from earlier graphics lie beneath this picture and have to be drawn first.
    Flush();
    SDL_RenderSetClipRect(m_renderer, &clip);
    // Set before each copy, because graphics of different colours can share one kept picture.
    SDL_SetTextureColorMod(entry.picture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(entry.picture, colour.a);
    // Blending can be left out only if no pixel is see-through: no gaps between the pieces, full
    // alpha in the colour and a texture without transparency.
    const bool opaque = filled && colour.a == 255 && m_textures.IsOpaque(texture);
    SDL_SetTextureBlendMode(entry.picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The origin is already whole and the size is the picture's own, so the copy is neither
    // shifted by a fraction nor scaled.
    const SDL_Rect target{static_cast<int>(originX), static_cast<int>(originY), width, height};
    SDL_RenderCopy(m_renderer, entry.picture, nullptr, &target);
    ++m_stats.drawCalls;
    m_stats.triangles += 2;
    return true;
}

// Draws the pieces of m_pieces into the picture, moved so that the origin becomes its left-top
// corner.
void SceneRenderer::Compose(SDL_Texture* picture, SDL_Texture* texture, float originX, float originY) {
    // Waiting quads belong to the current target and would land in the picture if they were sent
    // after the switch.
    Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, picture);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // The picture starts fully transparent, so gaps between the pieces let the screen show through
    // when it is copied.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    // The pieces go through the same steps as on the screen, in white and unblended: their
    // texels as they are, the colour and the blending left to the picture's copy.
    m_composing = true;
    // Set directly and not through Use, as the batch has just been emptied. The clip is in the
    // picture's own pixels; the next call to Use replaces both values before more quads go to the
    // screen.
    m_batchTexture = texture;
    m_batchClip = {0, 0, width, height};
    for (std::size_t q = 0; q * 6 < m_pieces.size(); ++q) {
        SDL_Vertex quad[6];
        for (int k = 0; k < 6; ++k) {
            quad[k] = m_pieces[q * 6 + k];
            quad[k].position.x -= originX;
            quad[k].position.y -= originY;
            quad[k].color = {255, 255, 255, 255};
        }
        PushQuad(quad);
    }
    // Has to come before the flag is cleared and the target put back, or the last pieces would be
    // blended, or drawn on the screen.
    Flush();
    m_composing = false;
    SDL_SetRenderTarget(m_renderer, previous);
}

// Takes the place and colour of each glyph from the mesh, but its size and picture from the atlas.
// DrawGraphic has already tested that the graphic is a Text, which the static_cast relies on.
void SceneRenderer::DrawText(UI::Graphic& graphic, const Engine::Matrix4x4& world,
                             const Projection& projection, float alpha, const SDL_Rect& clip) {
    auto& text = static_cast<UI::Text&>(graphic);
    const std::vector<UI::GlyphPlacement>& glyphs = text.Glyphs();
    const std::vector<UI::UIVertex>& mesh = graphic.Mesh();
    if (glyphs.empty()) {
        return;
    }
    const UI::Color tint = graphic.Tint();
    UI::FontLibrary& font = text.Font();
    // No glyph size is expected to be -1, so the first visible glyph fetches its metrics; after
    // that they are fetched again only when the size changes.
    int metricsSize = -1;
    UI::FontLibrary::SizeMetrics metrics;
    for (std::size_t q = 0; q * 6 + 5 < mesh.size(); ++q) {
        // A mesh may hold more quads than there are glyphs, in repeated runs of the same text.
        // With 3 glyphs and 6 quads, quads 3 to 5 take glyphs 0 to 2 again, and the index stays
        // within the list.
        const UI::GlyphPlacement& placement = glyphs[q % glyphs.size()];
        // The first vertex's colour serves for the whole glyph.
        const SDL_Color colour = Shade(mesh[q * 6].color, tint, alpha, false);
        if (colour.a == 0) {
            continue;
        }
        const GlyphAtlas::Glyph& glyph = m_glyphs.Get(font, placement.size, placement.codepoint, colour);
        // A glyph without a page has no picture to draw, so it is passed over.
        if (!glyph.page) {
            continue;
        }
        Use(glyph.page, clip);
        // The quad's left-top corner places the picture; mesh effects may have moved it. A run
        // smaller than its line sits on the line's baseline, not at its top.
        Vector3 leftTop = mesh[q * 6].position;
        if (placement.size != metricsSize) {
            metricsSize = placement.size;
            metrics = font.Metrics(placement.size);
        }
        // Height of the quad from its left-top to its right-bottom corner; y grows upwards here,
        // so the difference is positive.
        const float lineHeight = leftTop.y - mesh[q * 6 + 2].position.y;
        if (metrics.height > 0 && lineHeight > static_cast<float>(metrics.height) + 0.5f) {
            const auto ascent = static_cast<float>(metrics.ascent);
            // Lowers the run to the line's baseline. With a line of 30, a font height of 20 and an
            // ascent of 16, the line's baseline is 30 * 16 / 20 = 24 below its top, so the glyph
            // goes down by 24 - 16 = 8.
            leftTop.y -= std::round(lineHeight * ascent / static_cast<float>(metrics.height) - ascent);
        }
        // The glyph's picture does not start at the quad's corner: left moves it to the right and
        // top moves it down, which is a subtraction as y grows upwards.
        leftTop.x += static_cast<float>(glyph.left);
        leftTop.y -= static_cast<float>(glyph.top);
        const auto w = static_cast<float>(glyph.width);
        const auto h = static_cast<float>(glyph.height);
        const float u0 = static_cast<float>(glyph.x) / GlyphAtlas::PAGE_SIZE;
        const float v0 = static_cast<float>(glyph.y) / GlyphAtlas::PAGE_SIZE;
        const float u1 = static_cast<float>(glyph.x + glyph.width) / GlyphAtlas::PAGE_SIZE;
        const float v1 = static_cast<float>(glyph.y + glyph.height) / GlyphAtlas::PAGE_SIZE;
        const SDL_Color color = m_glyphs.VertexColour(colour);
        // Corners are worked out in the object's own space and only then taken through its matrix,
        // so turned or scaled text turns and scales each glyph with it.
        const SDL_Vertex lt{projection(world.MultiplyPoint(leftTop)), color, {u0, v0}};
        const SDL_Vertex rt{
            projection(world.MultiplyPoint({leftTop.x + w, leftTop.y, leftTop.z})), color, {u1, v0}};
        const SDL_Vertex rb{
            projection(world.MultiplyPoint({leftTop.x + w, leftTop.y - h, leftTop.z})), color, {u1, v1}};
        const SDL_Vertex lb{
            projection(world.MultiplyPoint({leftTop.x, leftTop.y - h, leftTop.z})), color, {u0, v1}};
        const SDL_Vertex quad[6] = {lt, rt, rb, rb, lb, lt};
        PushQuad(quad);
    }
}

void SceneRenderer::DrawParticles(Animation::ParticleSystem& system, const Projection& projection) {
    const Engine::GameObject& object = system.GetGameObject();
    const std::optional<SDL_Rect> clip = ClipOf(object, projection);
    if (!clip || system.Particles().empty()) {
        return;
    }
    // Particles are not graphics with an effective alpha of their own, so the fading of the canvas
    // groups above them is read directly.
    const float alpha = UI::CanvasGroup::AlphaOf(object);
    const Engine::Transform& transform = object.GetTransform();
    Use(m_textures.Get(m_dot), *clip);
    for (const Animation::Particle& particle : system.Particles()) {
        // Only the centre goes through the object's transform; half the size is added afterwards
        // along the world's axes. Particles therefore stay upright and keep their size when the
        // object is turned or scaled. A size of 10 at centre (100, 50) puts the left-top corner at
        // (95, 55).
        const Vector3 centre = transform.TransformPoint(particle.position);
        const float half = particle.size / 2;
        const SDL_Color color = Shade(particle.color.ToColor32(), UI::Color::White(), alpha, false);
        const SDL_Vertex lt{projection({centre.x - half, centre.y + half, centre.z}), color, {0, 0}};
        const SDL_Vertex rt{projection({centre.x + half, centre.y + half, centre.z}), color, {1, 0}};
        const SDL_Vertex rb{projection({centre.x + half, centre.y - half, centre.z}), color, {1, 1}};
        const SDL_Vertex lb{projection({centre.x - half, centre.y - half, centre.z}), color, {0, 1}};
        const SDL_Vertex quad[6] = {lt, rt, rb, rb, lb, lt};
        PushQuad(quad);
    }
}

// Sets the texture and clip for the quads pushed next, sending the waiting ones first if either
// differs. Both are stored even when the batch is empty, because the direct drawing paths read
// them too.
void SceneRenderer::Use(SDL_Texture* texture, const SDL_Rect& clip) {
    const bool sameClip = clip.x == m_batchClip.x && clip.y == m_batchClip.y && clip.w == m_batchClip.w &&
                          clip.h == m_batchClip.h;
    if (!m_batch.empty() && (texture != m_batchTexture || !sameClip)) {
        Flush();
    }
    m_batchTexture = texture;
    m_batchClip = clip;
}

// Draws the quad at once and returns true, or returns false with nothing drawn and the batch
// untouched. Quads under RECT_AREA are refused, so small ones stay together in a batch instead of
// each forcing a flush.
bool SceneRenderer::DrawAsRect(const SDL_Vertex (&q)[6]) {
    // A quad in the order left-top, right-top, right-bottom, right-bottom, left-bottom, left-top.
    const SDL_Vertex& lt = q[0];
    const SDL_Vertex& rt = q[1];
    const SDL_Vertex& rb = q[2];
    const SDL_Vertex& lb = q[4];
    const auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    const auto sameColour = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const float width = rt.position.x - lt.position.x;
    const float height = lb.position.y - lt.position.y;
    // A half-turned quad has both edges negative: it is no upright rectangle, whatever its area.
    if (width <= 0 || height <= 0 || width * height < RECT_AREA || !same(lt.position.x, lb.position.x) ||
        !same(rt.position.x, rb.position.x) || !same(lt.position.y, rt.position.y) ||
        !same(lb.position.y, rb.position.y) || !sameColour(lt.color, rt.color) ||
        !sameColour(lt.color, rb.color) || !sameColour(lt.color, lb.color)) {
        return false;
    }
    const SDL_FRect target{lt.position.x, lt.position.y, width, height};
    const SDL_Color c = lt.color;
    if (!m_batchTexture) {
        // The waiting quads were pushed earlier and have to lie beneath this fill.
        Flush();
        SDL_RenderSetClipRect(m_renderer, &m_batchClip);
        // An opaque fill needs no blending, which the software renderer does much faster.
        SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(m_renderer, &target);
        // Put back at once, since SDL draws geometry without a texture using the renderer's own
        // blend mode.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        ++m_stats.drawCalls;
        m_stats.triangles += 2;
        return true;
    }
    // A picture drawn upright and unmirrored from whole texels blits.
    const std::optional<SDL_Rect> source = WholeTexels(q);
    if (!source) {
        return false;
    }
    CopyPicture(*source, target, 0, c);
    return true;
}

// Same contract as DrawAsRect, for pictures turned by a quarter. Plain fills are refused and go to
// the batch.
bool SceneRenderer::DrawAsTurnedRect(const SDL_Vertex (&q)[6]) {
    if (!m_batchTexture) {
        return false;
    }
    const SDL_Vertex& lt = q[0];
    const SDL_Vertex& rt = q[1];
    const SDL_Vertex& rb = q[2];
    const SDL_Vertex& lb = q[4];
    const auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    const auto sameColour = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // The picture's top edge runs up (a quarter turn anticlockwise) or down (clockwise) the screen.
    const float along = rt.position.y - lt.position.y;
    const float across = lb.position.x - lt.position.x;
    double angle = 0;
    // The left edge tells a turn from a mirrored picture: when the top edge runs up, it must run
    // to the right, and when down, to the left. Other quads, upright ones included, are refused.
    if (along < 0 && across > 0) {
        angle = -90;
    } else if (along > 0 && across < 0) {
        angle = 90;
    } else {
        return false;
    }
    // Width and height are the picture's before turning, so its width is measured down the screen.
    const float width = std::fabs(along);
    const float height = std::fabs(across);
    if (width * height < RECT_AREA || !same(lt.position.x, rt.position.x) ||
        !same(lb.position.x, rb.position.x) || !same(lt.position.y, lb.position.y) ||
        !same(rt.position.y, rb.position.y) || !sameColour(lt.color, rt.color) ||
        !sameColour(lt.color, rb.color) || !sameColour(lt.color, lb.color)) {
        return false;
    }
    const std::optional<SDL_Rect> source = WholeTexels(q);
    if (!source) {
        return false;
    }
    // SDL turns a copy about the middle of its target, so the unturned rectangle is placed around
    // the quad's centre. A quad covering x 10 to 30 and y 20 to 50 has width 30, height 20 and
    // centre (20, 35); the target is (5, 25, 30, 20), which covers the quad again once turned.
    const float centreX = (lt.position.x + rb.position.x) / 2;
    const float centreY = (lt.position.y + rb.position.y) / 2;
    CopyPicture(*source, {centreX - width / 2, centreY - height / 2, width, height}, angle, lt.color);
    return true;
}

std::optional<SDL_Rect> SceneRenderer::WholeTexels(const SDL_Vertex (&q)[6]) const {
    const SDL_Vertex& lt = q[0];
    const SDL_Vertex& rt = q[1];
    const SDL_Vertex& rb = q[2];
    const SDL_Vertex& lb = q[4];
    const auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(m_batchTexture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float u0 = lt.tex_coord.x * static_cast<float>(textureWidth);
    const float u1 = rt.tex_coord.x * static_cast<float>(textureWidth);
    const float v0 = lt.tex_coord.y * static_cast<float>(textureHeight);
    const float v1 = lb.tex_coord.y * static_cast<float>(textureHeight);
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 0.01f; };
    if (!same(lt.tex_coord.x, lb.tex_coord.x) || !same(rt.tex_coord.x, rb.tex_coord.x) ||
        !same(lt.tex_coord.y, rt.tex_coord.y) || !same(lb.tex_coord.y, rb.tex_coord.y) || !(u1 > u0) ||
        !(v1 > v0) || !whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) {
        return std::nullopt;
    }
    return SDL_Rect{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                    static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
}

// Copies part of the batch texture under the batch clip. A copy has no vertex colours, so the
// shade is passed through the texture's colour and alpha modulation.
void SceneRenderer::CopyPicture(const SDL_Rect& source, const SDL_FRect& target, double angle, SDL_Color c) {
    // Sends the earlier quads first, so they end up beneath this copy.
    Flush();
    SDL_RenderSetClipRect(m_renderer, &m_batchClip);
    SDL_SetTextureColorMod(m_batchTexture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(m_batchTexture, c.a);
    // While composing, texels replace what is there whatever their alpha; on the screen this needs
    // an opaque texture and a fully opaque colour.
    const bool opaque = m_composing || (c.a == 255 && m_textures.IsOpaque(m_batchTexture));
    if (opaque) {
        SDL_SetTextureBlendMode(m_batchTexture, SDL_BLENDMODE_NONE);
    }
    if (angle == 0) {
        SDL_RenderCopyF(m_renderer, m_batchTexture, &source, &target);
    } else {
        SDL_RenderCopyExF(m_renderer, m_batchTexture, &source, &target, angle, nullptr, SDL_FLIP_NONE);
    }
    // Blend mode and modulation are put back because the texture is shared with later draws: Flush
    // changes the blend mode only for opaque batches and otherwise counts on finding blending on.
    if (opaque) {
        SDL_SetTextureBlendMode(m_batchTexture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureColorMod(m_batchTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(m_batchTexture, 255);
    ++m_stats.drawCalls;
    m_stats.triangles += 2;
}

// Tries the two direct ways first and batches what they refuse. They flush before drawing, so
// quads come out in the order they were pushed. Use, or Compose in its place, must have set the
// texture and clip.
void SceneRenderer::PushQuad(const SDL_Vertex (&quad)[6]) {
    if (!DrawAsRect(quad) && !DrawAsTurnedRect(quad)) {
        m_batch.insert(m_batch.end(), quad, quad + 6);
    }
}

// Sends the waiting quads in one call under the texture and clip they were pushed with, and leaves
// the batch empty. Calling it with nothing waiting does nothing, so callers need not check.
void SceneRenderer::Flush() {
    if (m_batch.empty()) {
        return;
    }
    SDL_RenderSetClipRect(m_renderer, &m_batchClip);
    // Opaque pictures in opaque colours need no blending, which the software renderer skips gladly.
    const bool opaque = m_batchTexture &&
                        (m_composing || (m_textures.IsOpaque(m_batchTexture) &&
                                         std::all_of(m_batch.begin(), m_batch.end(),
                                                     [](const SDL_Vertex& v) { return v.color.a == 255; })));
    if (opaque) {
        SDL_SetTextureBlendMode(m_batchTexture, SDL_BLENDMODE_NONE);
    }
    // No index list is given, so each three vertices in a row form a triangle. Four quads are 24
    // vertices and add 8 to the triangle count.
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_batch.data(), static_cast<int>(m_batch.size()), nullptr,
                       0);
    if (opaque) {
        SDL_SetTextureBlendMode(m_batchTexture, SDL_BLENDMODE_BLEND);
    }
    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(m_batch.size() / 3);
    m_batch.clear();
}

}  // namespace Platform::RenderSdl
