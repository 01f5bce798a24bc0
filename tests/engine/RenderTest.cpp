/*
 * Checks input, ray casts, meshes, particles, batching and the picture itself. The first tests
 * need no window and compare numbers taken from a World or a batch. The Drawing tests open an
 * unseen Application, save a screenshot, read it back through Shot and compare single pixels with
 * Looks. The last test drives frames by hand, then lets Run go on until a quit is granted.
 */
#include "engine/Application.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Collider.h"
#include "engine/render/Input.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

namespace engine
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float Step = 1.0f / 60;
constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

Ref<Node> Make(const std::string& json)
{
    return Prefab::Decode(json, "Test.json")->Instantiate();
}

AssetPtr<Model> Shapes(const std::string& list)
{
    return Model::FromShapes(Data::Parse("[" + list + "]", "Test.json"));
}

// A screenshot, read back.
class Shot
{
public:
    explicit Shot(Application& application)
    {
        // The folder is needed only until the pixels have been read into memory.
        const hexleap::TempFolder folder;
        EXPECT_TRUE(application.Screenshot(folder.Path() / "shot.png"));
        m_pixels.reset(stbi_load((folder.Path() / "shot.png").c_str(), &m_size.x, &m_size.y, nullptr, 3));
    }

    // From the centre, y up.
    Int3 At(int x, int y) const
    {
        // The rows are stored from the top down, so y is turned over. In a picture of 200 by 100,
        // At(0, 0) reads row 49, column 100, and y runs from -50 to 49.
        const uint8_t* pixel = m_pixels.get() + ptrdiff_t{3} * ((m_size.y / 2 - 1 - y) * m_size.x + m_size.x / 2 + x);
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    glm::ivec2 m_size{0};
    // The pixels come from stb_image and must be released by its own function.
    std::unique_ptr<uint8_t, decltype(&stbi_image_free)> m_pixels{nullptr, &stbi_image_free};
};

MATCHER_P3(Looks, r, g, b, "")
{
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    // A difference of 3 in 255 allows for rounding.
    return std::abs(arg.x - r) <= 3 && std::abs(arg.y - g) <= 3 && std::abs(arg.z - b) <= 3;
}

TEST(Input, AQuickClickIsSeenWhereItHappenedAndLongTextArrivesWhole)
{
    World world;
    Input& input = Service<Input>();
    const std::string words = "一二三四五六七八九十一二三四五六七八九十一二";
    // Press and release are queued before any frame. Each gets a frame of its own, or the click
    // would be over before anyone saw it.
    input.PushButton({100.5f, 50.5f}, true);
    input.PushButton({110.5f, 70.5f}, false);
    input.PushComposition("ni");
    input.PushText(words);
    input.PushKey(Key::V, true);

    world.Step(Step);
    EXPECT_TRUE(input.WentDown() && input.IsHeld() && !input.IsHeld(PointerButton::Secondary));
    EXPECT_EQ(input.PointerPosition(), Vec2(100.5f, 50.5f));
    world.Step(Step);
    EXPECT_TRUE(input.WentUp() && !input.WentDown() && !input.IsHeld());
    EXPECT_EQ(input.PointerDelta(), Vec2(10, 20));

    world.Step(Step);
    std::string typed;
    for (const Keystroke& stroke : input.Keystrokes())
    {
        // The characters are three bytes each, 66 in all, so a piece whose length is no multiple
        // of 3 would have cut one.
        EXPECT_EQ(stroke.text.size() % 3, 0U) << "a character was split";
        typed += stroke.text;
    }
    EXPECT_EQ(typed, words);
    EXPECT_EQ(input.Composition(), "");
    // The key was pushed after the text and must stay behind it.
    EXPECT_TRUE(input.Keystrokes().back().key == Key::V && input.Keystrokes().back().control);
}

TEST(Rays, APointOnTheScreenHitsTheNearestColliderOfItsLayers)
{
    for (const std::string orthographic : {"true", "false"})
    {
        World world;
        const auto scene = Make(R"({"children": [
          {"name": "Eye", "position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {"orthographic": )" +
                                orthographic + R"(}},
          {"name": "Tile", "layer": "Board", "position": [2, 0, 1], "scale": 2, "Collider": {"shape": "prism", "height": 0.5}},
          {"name": "Piece", "layer": "Chess", "position": [2, 1.5, 0], "Collider": {"shape": "sphere"}},
          {"name": "Slab", "position": [-3, 0, 0], "rotation": [0, 90, 0], "Collider": {"size": [4, 1, 1]}}]})");
        // Projects the point onto the screen and casts back through it, so the hit is the point
        // itself unless something nearer is in the way, which is told as before.
        const auto hitAt = [](Vec3 point, uint32_t mask = Layer::Everything, float reach = 100) {
            const auto hit =
                Raycast(Camera::Main()->ScreenPointToRay(Camera::Main()->WorldToScreenPoint(point)), reach, mask);
            if (!hit)
                return std::string("nothing");
            return hit->collider->GetNode().Name() + (glm::distance(hit->point, point) < 1e-3f ? "" : " before");
        };
        const uint32_t board = Layer::Mask(Layer::Named("Board"));

        EXPECT_EQ(hitAt({2, 0.5f, 1}), "Piece before");
        EXPECT_EQ(hitAt({2, 0.5f, 1}, board), "Tile");
        // The tile is about 14 away from the eye, far beyond a reach of 5.
        EXPECT_EQ(hitAt({2, 0.5f, 1}, board, 5), "nothing");
        EXPECT_EQ(hitAt({2, 0.5f, 1.95f}, board), "Tile") << "a corner points along +z";
        // 0.95 straight along z is still on the tile, while 0.7 by 0.8 is just off its edge.
        EXPECT_EQ(hitAt({2.7f, 0.5f, 1.8f}, board), "nothing");
        // The long side of 4 is turned onto z and reaches 2 from the middle; unturned it would
        // reach 0.5.
        EXPECT_EQ(hitAt({-3, 0.5f, 1.9f}), "Slab");
        // The ray that met the piece at first must now pass on to the tile.
        scene->Find("Piece")->SetActive(false);
        EXPECT_EQ(hitAt({2, 0.5f, 1}), "Tile");
    }
}

// The signed volume is right only when the surface is closed and every triangle faces out.
TEST(Models, SolidsEncloseTheirVolume)
{
    const World world;
    // With four sides and radius 1 the base is a square of area 2, so the cone of height 3 holds 2
    // * 3 / 3 = 2. The sphere becomes an octahedron: 4 / 3 * 27 = 36. The polygon is concave and
    // has a point on a straight edge. In the last case, mirroring and three turns make 6 boxes,
    // and the scale of -2 doubles each while it would turn the faces inside out.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": 2, "bevel": 1})", 4 + 4 / 3.0f},
        {R"({"shape": "prism", "sides": 4, "radius": 1})", 2},
        {R"({"shape": "cone", "sides": 4, "radius": 1, "height": 3})", 2},
        {R"({"shape": "sphere", "sides": 4, "rings": 2, "radius": 3})", 36},
        {R"({"shape": "polygon", "height": 1, "points": [[0, 0], [1, 0], [2, 0], [2, 2], [1, 0.5], [0, 2]]})", 2.5f},
        {R"({"shapes": [{"shape": "box", "position": [3, 1, 0], "mirror": true}], "around": 3, "scale": [1, -2, 1]})",
         12},
    };
    for (const auto& [json, expected] : cases)
    {
        const Mesh& mesh = Shapes(json)->solid;
        float volume = 0;
        for (const Mesh::Facet& facet : mesh.facets)
        {
            std::vector<Mesh::Vertex> corners;
            for (const uint32_t corner : mesh.Corners(facet))
                corners.push_back(mesh.vertices[corner]);
            const Vec3 first = corners[0].position;
            // Fans the facet into triangles from its first corner. Each forms a tetrahedron with
            // the origin, and the parts outside the solid cancel out by sign.
            for (size_t i = 2; i < corners.size(); ++i)
                volume += glm::dot(first, glm::cross(corners[i - 1].position, corners[i].position)) / 6;
            // The plane must be positive just outside the surface and negative just inside.
            EXPECT_GT(glm::dot(facet.plane, Vec4(first + corners[0].normal * 0.01f, 1)), 0) << json;
            EXPECT_LT(glm::dot(facet.plane, Vec4(first - corners[0].normal * 0.01f, 1)), 0) << json;
        }
        EXPECT_NEAR(volume, expected, 1e-3f) << json;
    }
    // Equal descriptions share one model.
    EXPECT_EQ(Shapes(cases[0].first), Shapes(cases[0].first));
}

TEST(Models, MistakesAreReportedWithTheirPlace)
{
    const World world;
    for (const char* json : {R"({"shape": "blob"})", R"({"shape": "box", "radius": 1})",
                             R"({"shape": "cone", "sides": 2})", R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})",
                             R"({"shape": "box", "scale": 0})", R"({"model": "Nowhere"})"})
        EXPECT_THAT([&] { Shapes(std::string("\n") + json); }, ThrowsMessage<DataError>(HasSubstr("Test.json:2")))
            << json;
}

TEST(Particles, ABurstEndsAndLeavesThePictureStill)
{
    World world;
    const auto particles =
        Make(R"({"Particles": {"burst": 5, "rate": 60, "duration": 0.1, "life": 0.5}})")->GetComponent<Particles>();
    // 15 frames are 0.25 seconds: 5 from the burst and 60 * 0.1 = 6 from the rate, and none has
    // reached its life of 0.5.
    for (int frame = 0; frame < 15; ++frame)
        world.Step(Step);
    EXPECT_NEAR(static_cast<double>(particles->Count()), 11, 1);
    world.Step(1);
    // With no particle left, a further frame must not ask for a redraw.
    const uint64_t changes = Redraw::Count();
    world.Step(Step);
    EXPECT_EQ(particles->Count(), 0U);
    EXPECT_EQ(Redraw::Count(), changes);
}

TEST(QuadBatch, RegroupsByTextureOnlyWhatDoesNotOverlap)
{
    const Texture picture(1, 1);
    const Texture glyphs(1, 1);
    QuadBatch batch;
    batch.SetScreenView({1000, 1000});
    // A glyph overlaps its own picture, but the pairs lie 200 apart. All pictures can thus go into
    // one call and all glyphs into the next.
    for (const float x : {-400.0f, -200.0f, 0.0f, 200.0f})
    {
        batch.Add(&picture, {{x, 0}, {x + 100, 100}}, {}, Red);
        batch.Add(&glyphs, {{x + 10, 10}, {x + 90, 90}}, {}, Red);
    }
    EXPECT_EQ(batch.Calls().size(), 2U);
    // This lies on top of a glyph quad, so joining the earlier picture call would draw it
    // underneath.
    batch.Add(&picture, {{50, 50}, {60, 60}}, {}, Red);
    ASSERT_EQ(batch.Calls().size(), 3U);
    EXPECT_EQ(batch.Calls().back().texture, &picture);
}

TEST(Drawing, QuadsAreClippedGreyedHoledAndFollowTheirTexture)
{
    Application application({.width = 200, .height = 100, .unseen = true});
    Texture coverage(1, 2);
    const auto disc = Resources::Load<Sprite>("Kit/Circle");
    Service<CanvasPainter>().paintScreen = [&](QuadBatch& batch) {
        batch.Add(nullptr, {{-100, -50}, {100, 50}}, {}, Blue);
        batch.AddWithHole({{0, -50}, {100, 50}}, {{30, -20}, {70, 20}}, 20, 1, Color::Black().WithAlpha(0.5f));
        // The texture coordinates are turned over, so row 0 is at the top.
        batch.Add(&coverage, {{-30, -20}, {-10, 20}}, {{0, 1}, {1, 0}}, Red);
        batch.Add(disc->texture.get(), {{-60, -40}, {-40, -20}}, disc->uv, Red);
        // Clip and look apply to what is added after them: the grey quad loses its half below 0.
        batch.SetClip(Rect{{-100, 0}, {0, 50}});
        batch.SetLook(QuadBatch::Look::Grey);
        batch.Add(nullptr, {{-90, -20}, {-70, 20}}, {}, Red);
    };
    const Shot first(application);
    EXPECT_THAT(first.At(50, 0), Looks(0, 0, 255));
    // Within the hole's rectangle but outside its corner of radius 20, so half black lies over the
    // blue.
    EXPECT_THAT(first.At(68, 18), Looks(0, 0, 127));
    EXPECT_THAT(first.At(99, -50), Looks(0, 0, 127));
    // Red weighs about 0.3 in the grey: 0.3 * 255 is about 76.
    EXPECT_THAT(first.At(-80, 0), Looks(76, 76, 76));
    EXPECT_THAT(first.At(-80, -1), Looks(0, 0, 255));
    EXPECT_THAT(first.At(-50, -30), Looks(255, 0, 0));
    EXPECT_THAT(first.At(-60, -40), Looks(0, 0, 255));
    // The texture has no coverage yet, so its quad leaves the blue as it is.
    EXPECT_THAT(first.At(-20, 15), Looks(0, 0, 255));

    const uint8_t full = 255;
    // Fills row 0 alone: the upper half turns red in the next picture and the lower half stays
    // blue.
    coverage.Write(0, 0, 1, 1, &full, 1);
    const Shot second(application);
    EXPECT_THAT(second.At(-20, 15), Looks(255, 0, 0));
    EXPECT_THAT(second.At(-20, -15), Looks(0, 0, 255));
}

TEST(Drawing, SceneryAndMovingModelsHideEachOtherAndHaveSmoothEdges)
{
    using enum Application::Smoothing;
    // The odd size covers a picture whose width and height do not halve evenly.
    for (const auto& [smoothing, odd] : {std::pair{Full, 0}, {Thrifty, 0}, {Thrifty, 1}})
    {
        Application application({.width = 200 + odd, .height = 100 + odd, .unseen = true, .smoothing = smoothing});
        // The camera size of 5 shows 10 units in a height of 100, so a unit is 10 pixels and the
        // wall reaches 20 from the centre. The bar is tilted so that its edges cross pixels, and
        // its negative scale would turn its faces round.
        const auto scene = Make(R"({"MeshCombiner": {}, "children": [
          {"name": "Eye", "position": [0, 0, -10], "Camera": {"size": 5, "background": "#000"}},
          {"name": "Wall", "MeshRenderer": {"static": true, "shapes": [{"shape": "box", "size": [4, 4, 1], "color": "#00f", "lit": false}]}},
          {"name": "Bar", "position": [4, 0, 2], "rotation": [0, 0, 10], "scale": [-1, 1, 1],
           "MeshRenderer": {"shapes": [{"shape": "box", "size": [8, 2, 1], "color": "#f00", "lit": false}]}},
          {"name": "Mist", "position": [-6, 0, 0], "rotation": [-90, 0, 0], "MeshRenderer": {"tint": "#00ff0080", "shapes": [{"shape": "ring"}]}},
          {"name": "Spark", "position": [-6, 3, 0], "SpriteRenderer": {"size": 2}},
          {"name": "Trail", "Line": {"width": 1, "color": "#ff0", "points": [[-9, -4, 0], [9, -4, 0]]}}]})");
        scene->GetComponent<MeshCombiner>()->Combine();

        const Shot behind(application);
        // Wall and bar both cover this pixel, and the wall is nearer.
        EXPECT_THAT(behind.At(10, -5), Looks(0, 0, 255));
        EXPECT_THAT(behind.At(40, 0), Looks(255, 0, 0));
        // Green at half alpha over black.
        EXPECT_THAT(behind.At(-60, 0), Looks(0, 128, 0));
        EXPECT_THAT(behind.At(-60, 30), Looks(255, 255, 255));
        EXPECT_THAT(behind.At(0, -40), Looks(255, 255, 0));
        int blended = 0;
        for (int x = 30; x < 70; ++x)
            for (int y = 0; y < 20; ++y)
                blended += behind.At(x, y).x > 20 && behind.At(x, y).x < 235;
        EXPECT_GT(blended, 20);

        scene->Find("Bar")->SetLocalPosition({4, 0, -2});
        EXPECT_THAT(Shot(application).At(10, -5), Looks(255, 0, 0));
        // The eye rises by 2, so the picture sinks by 20 pixels and the wall now covers -40 to 0.
        // The static wall must follow the camera.
        scene->Find("Eye")->SetLocalPosition({0, 2, -10});
        EXPECT_THAT(Shot(application).At(-10, -30), Looks(0, 0, 255));
        // A destroyed node must also leave the combined scenery.
        scene->Find("Wall")->DestroyNow();
        EXPECT_THAT(Shot(application).At(-10, -30), Looks(0, 0, 0));
    }
}

TEST(Application, DrawsOnlyWhatChangedAndQuitsUnlessVetoed)
{
    Application application({.width = 64, .height = 64, .unseen = true, .fixedStep = 1.0f});
    const auto node = Make(R"({"Camera": {}})");
    // Passing false runs a frame without drawing it.
    application.Frame(Step, false);
    EXPECT_EQ(application.FramesDrawn(), 0);
    // The second frame finds nothing changed and is not drawn.
    application.Frame(Step);
    application.Frame(Step);
    EXPECT_EQ(application.FramesDrawn(), 1);
    node->GetComponent<Camera>()->SetOrthographicSize(2);
    application.Frame(Step);
    EXPECT_EQ(application.FramesDrawn(), 2);

    int asked = 0;
    // Refuses the first request and grants the second.
    Application::SetQuitHook(*node, [&] { return ++asked > 1; });
    Application::Quit();
    EXPECT_FALSE(Application::IsQuitting());
    // Run returns only after this second request is granted, so a count of 2 shows that the hook
    // was asked once each time.
    node->GetComponent<Camera>()->After(2, &Application::Quit);
    application.Run();
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace engine
