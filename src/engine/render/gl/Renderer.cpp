/*
 * Draws a frame into the window: the 3D scene, if there is one, then the canvases over it.
 * Normally backdrop and moving things are drawn into a multisampled target, resolved into a plain
 * one and copied to the window. The thrifty way keeps a finished backdrop with its depth, copies
 * it under each frame, draws only the moving things, and smooths chosen patches afterwards. Stamps
 * tell when the backdrop must be uploaded or drawn again.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/render/FrameBuilder.h"

#include <stb_image_write.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine
{
namespace
{

constexpr GLbitfield ColorAndDepth = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

void Switch(GLenum feature, bool on)
{
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

} // namespace

// The thrifty scene gets even sides because ShrinkTo halves it: 1365 by 767 becomes 1366 by 768.
// The backdrop shares its size and kind, as copying depth requires equal formats.
Renderer::Targets::Targets(glm::ivec2 size, bool thrifty)
    : scene(thrifty ? size + size % 2 : size, thrifty ? RenderTarget::Kind::LikeWindow : RenderTarget::Kind::Plain)
{
    if (thrifty)
        backdrop.emplace(scene.Size(), RenderTarget::Kind::LikeWindow);
    else
        multisampled.emplace(size, RenderTarget::Kind::Multisampled);
}

bool Renderer::IsSoftware()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = text ? text : "";
    // Drivers put other details around these names, so they are looked for anywhere in the text.
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

Renderer::Renderer(bool thrifty) : m_thrifty(thrifty)
{
    // Thrifty scenes are drawn upside down, and FlipToWindow rights them. Negating y also turns
    // every winding round, so the front face changes with it.
    m_toScene[1][1] = thrifty ? -1 : 1;
    glFrontFace(thrifty ? GL_CCW : GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Colours are premultiplied, and blending leaves the alpha of the picture alone.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Rows of single bytes follow each other without gaps. By default OpenGL would take a row of 5
    // to fill 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPolygonOffset(1, 1);
}

// Only solid things write depth. Translucent ones are tested against it, while Overlay and Replace
// ignore it. Each draw begins its pass anew, so none relies on the state that the last one left.
void Renderer::Begin(Pass pass)
{
    Switch(GL_DEPTH_TEST, pass == Pass::Solid || pass == Pass::Translucent);
    Switch(GL_CULL_FACE, pass == Pass::Solid);
    Switch(GL_BLEND, pass == Pass::Translucent || pass == Pass::Overlay);
    glDepthMask(pass == Pass::Solid);
}

void Renderer::Draw(const FrameBuilder& frame, glm::ivec2 size)
{
    m_drawCalls = 0;
    // A new size drops the targets, and the next frame with a scene makes them again.
    if (std::exchange(m_size, size) != size)
        m_targets.reset();
    m_textures.BeginFrame(size.y);
    glViewport(0, 0, size.x, size.y);

    if (frame.HasScene())
    {
        if (!m_targets)
            m_targets.emplace(size, m_thrifty);
        if (m_thrifty)
            DrawSceneThriftily(frame);
        else
            DrawScene(frame);
    }
    else
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawQuads(m_canvases, frame.Canvases(), Pass::Overlay, Mat4(1));
}

void Renderer::DrawScene(const FrameBuilder& frame)
{
    m_targets->multisampled->Bind();
    DrawBackdrop(frame.GetBackdrop());
    DrawMoving(frame, Shaders::Kind::Color);
    // Samples can be resolved only into their own format, which the window need not have.
    m_targets->multisampled->CopyTo(&m_targets->scene, GL_COLOR_BUFFER_BIT);
    m_targets->scene.CopyTo(nullptr, GL_COLOR_BUFFER_BIT);
}

void Renderer::DrawSceneThriftily(const FrameBuilder& frame)
{
    const Backdrop& backdrop = frame.GetBackdrop();
    // This stamp goes when the targets go, but the one for the meshes belongs to the renderer, so
    // a new size alone does not upload the scenery again.
    if (std::exchange(m_targets->backdropStamp, backdrop.PictureStamp()) != backdrop.PictureStamp())
        KeepBackdrop(backdrop);
    m_targets->backdrop->CopyTo(&m_targets->scene, ColorAndDepth);
    // An odd height leaves the scene one spare row. It is kept at the bottom here, and the flip
    // then pushes it past the top of the window.
    glViewport(0, m_size.y % 2, m_size.x, m_size.y);
    DrawMoving(frame, Shaders::Kind::MarkedColor);
    m_targets->scene.FlipToWindow();

    // The flip left the window bound, so the patches are drawn straight onto it, with the scene as
    // their texture.
    glViewport(0, 0, m_size.x, m_size.y);
    m_patches.Upload(frame.SolidPatches());
    glBindTexture(GL_TEXTURE_2D, m_targets->scene.ColorTexture());
    DrawTriangles(m_patches, Pass::Replace, Shaders::Kind::EdgeFilter, Mat4(1));
}

// It is drawn at twice its size and shrunk. A quarter at a time fits in the scene, which is free until this is done.
void Renderer::KeepBackdrop(const Backdrop& backdrop)
{
    const RenderTarget& scene = m_targets->scene;
    for (const glm::ivec2 quarter : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}})
    {
        const glm::ivec2 corner = quarter * scene.Size() / 2;
        scene.Bind();
        // The viewport is twice the window and slides so that one quarter covers the scene. At
        // 1280 by 720 the second quarter has its corner at 640, so the viewport starts at -1280,
        // and the right half shows.
        glViewport(-2 * corner.x, 2 * (m_size.y % 2 - corner.y), 2 * m_size.x, 2 * m_size.y);
        DrawBackdrop(backdrop);
        scene.ShrinkTo(*m_targets->backdrop, corner);
    }
}

void Renderer::DrawBackdrop(const Backdrop& backdrop)
{
    // The new stamp is stored at once, so of the four calls that KeepBackdrop makes, only the
    // first can upload.
    if (std::exchange(m_backdropMeshStamp, backdrop.MeshStamp()) != backdrop.MeshStamp())
    {
        m_sky.Upload(backdrop.SkyTriangles());
        m_solidScenery.Upload(backdrop.Solid());
        m_translucentScenery.Upload(backdrop.Translucent());
    }
    const Color background = backdrop.Background();
    glClearColor(background.r, background.g, background.b, 1);
    // Clearing depth obeys the depth mask, which an earlier pass may have left off.
    glDepthMask(GL_TRUE);
    glClear(ColorAndDepth);

    // The sky neither tests nor writes depth, so whatever comes later covers it.
    DrawTriangles(m_sky, Pass::Overlay, Shaders::Kind::Color, m_toScene);
    // The depth that is kept is one sample's, off the pixel's centre; this keeps it behind what lies on the scenery.
    glEnable(GL_POLYGON_OFFSET_FILL);
    DrawTriangles(m_solidScenery, Pass::Solid, Shaders::Kind::Color, m_toScene * backdrop.WorldToClip());
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawTriangles(m_translucentScenery, Pass::Translucent, Shaders::Kind::Color, m_toScene * backdrop.WorldToClip());
}

// Solid things come first, so that their depth can hide the translucent ones behind them.
// Translucent triangles and sprites write no depth, so among those the order of drawing decides.
void Renderer::DrawMoving(const FrameBuilder& frame, Shaders::Kind solidShader)
{
    m_solid.Upload(frame.Solid());
    DrawTriangles(m_solid, Pass::Solid, solidShader, m_toScene);
    m_translucent.Upload(frame.Translucent());
    DrawTriangles(m_translucent, Pass::Translucent, Shaders::Kind::Color, m_toScene);
    DrawQuads(m_sprites, frame.Sprites(), Pass::Translucent, m_toScene);
}

void Renderer::DrawTriangles(const Geometry& geometry, Pass pass, Shaders::Kind shader, const Mat4& view)
{
    if (geometry.IndexCount() == 0)
        return;
    Begin(pass);
    m_shaders.Use(shader, view);
    geometry.Draw(0, geometry.IndexCount());
    ++m_drawCalls;
}

void Renderer::DrawQuads(Geometry& geometry, const QuadBatch& batch, Pass pass, const Mat4& view)
{
    if (batch.Calls().empty())
        return;
    geometry.Upload(batch);
    // One pass serves all the calls, since only shader and texture change between them.
    Begin(pass);
    size_t firstIndex = 0;
    for (const auto& [texture, indices] : batch.Calls())
    {
        m_shaders.Use(texture ? Shaders::Kind::TexturedQuad : Shaders::Kind::Color, view);
        if (texture)
            m_textures.Bind(*texture);
        // Upload laid the indices out in the order of the calls, so the running sum finds each
        // call's first.
        geometry.Draw(firstIndex, indices.size());
        firstIndex += indices.size();
        ++m_drawCalls;
    }
}

// Reads whatever framebuffer is bound, which after a scene is the window. OpenGL starts at the
// bottom row and PNG at the top, so with a height of 720 the first row written is row 719 of what
// was read. Alpha is left out.
std::string Renderer::ReadPng() const
{
    const auto width = static_cast<size_t>(m_size.x);
    const auto height = static_cast<size_t>(m_size.y);
    std::vector<Rgba8> upsideDown(width * height);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());

    std::vector<std::array<uint8_t, 3>> pixels(upsideDown.size());
    for (size_t row = 0; row < height; ++row)
        std::ranges::transform(std::span(upsideDown).subspan((height - 1 - row) * width, width), &pixels[row * width],
                               [](Rgba8 pixel) {
                                   return std::array{pixel.r, pixel.g, pixel.b};
                               });

    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    // The last 0 tells stb that the rows are packed without gaps.
    stbi_write_png_to_func(append, &png, m_size.x, m_size.y, 3, pixels.data(), 0);
    return png;
}

void Renderer::Finish()
{
    glFinish();
}

} // namespace engine
