/*
 * Turns lists of shapes into a Model with two merged meshes, solid and translucent. Decode reads a
 * file and FromShapes a list written in place, and both use ReadShapes. That builds each entry
 * with ReadPrimitive, ReadNamedModel or a call to itself, and Place then appends the transformed
 * and tinted copies to the growing model. Loading a named model can lead back to Decode, so a
 * counter in the shared Library limits the depth.
 */
#include "engine/render/Model.h"

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/render/Primitives.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

using Primitives::Face;
using Primitives::Surface;

// The order must match the names in ReadPrimitive, which casts the place of the chosen name to a
// Shape.
enum class Shape
{
    Prism,
    Box,
    Cone,
    Sphere,
    Ring,
    Polygon
};

// Caps sides, rings and copies alike, and also sets how far back AddCorner searches.
constexpr int MostRepeats = 128;
constexpr int DeepestNesting = 16;

// Nothing here removes entries, so a model made from shapes stays for as long as the Library does.
struct Library
{
    // By the text of their shapes.
    std::map<std::string, AssetPtr<Model>> models;
    int nesting = 0;
};

// Stops a model that contains itself.
class Nesting
{
public:
    explicit Nesting(const Data& place)
    {
        // If the constructor throws, the destructor does not run, so the count may rise only after
        // this check.
        if (Service<Library>().nesting >= DeepestNesting)
            place.Fail("models are nested too deeply");
        ++Service<Library>().nesting;
    }
    // A copy would lower the count a second time.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --Service<Library>().nesting; }
};

int Count(const Data& shape, std::string_view key, int fallback, int least)
{
    const int count = shape.Get(key, fallback);
    // The fallbacks passed in all lie within their ranges, so a count that fails was written in
    // the data, under this key.
    if (count < least || count > MostRepeats)
        shape[key].Fail(Format("{0} must be from {1} to {2}", key, least, MostRepeats));
    return count;
}

template <class... Keys>
void AllowPlacementAnd(const Data& shape, Keys... keys)
{
    shape.AllowOnly({"position", "rotation", "scale", "mirror", "around", "color", "note", keys...});
}

template <class... Keys>
void AllowLookAnd(const Data& shape, Keys... keys)
{
    AllowPlacementAnd(shape, "shape", "bottomColor", "sideColor", "smooth", "lit", keys...);
}

// Each case first names the keys its kind may have. The radius is read for every kind, but Box and
// Polygon neither list that key nor use the value.
Surface ReadSurface(const Data& shape, Shape kind)
{
    const float radius = shape.Get("radius", 0.5f);
    switch (kind)
    {
    case Shape::Prism:
        AllowLookAnd(shape, "sides", "radius", "height", "bevel");
        return Primitives::Prism(Count(shape, "sides", 6, 3), radius, shape.Get("height", 1.0f),
                                 shape.Get("bevel", 0.0f));
    case Shape::Box:
        AllowLookAnd(shape, "size", "bevel");
        return Primitives::Box(shape.Get("size", Vec3(1)), shape.Get("bevel", 0.0f));
    case Shape::Cone:
        AllowLookAnd(shape, "sides", "radius", "top", "height");
        return Primitives::Cone(Count(shape, "sides", 8, 3), radius, shape.Get("top", 0.0f), shape.Get("height", 1.0f));
    case Shape::Sphere:
        AllowLookAnd(shape, "sides", "rings", "radius");
        return Primitives::Sphere(Count(shape, "sides", 8, 3), Count(shape, "rings", 5, 2), radius);
    case Shape::Ring:
        AllowLookAnd(shape, "sides", "radius", "inner", "soft");
        return Primitives::Ring(Count(shape, "sides", 24, 3), radius, shape.Get("inner", 0.0f),
                                shape.Get("soft", 0.025f));
    case Shape::Polygon:
        AllowLookAnd(shape, "points", "height");
        return Primitives::Extrusion(shape["points"].As<std::vector<Vec2>>(), shape.Get("height", 0.04f));
    }
    return {};
}

// Keeps the steepness of the facet but turns its horizontal part towards the corner, so that
// neighbours agree along a shared edge. A flat normal (0.6, 0.8, 0) at a corner lying towards
// (0.8, 0, 0.6) becomes (0.48, 0.8, 0.36).
Vec3 SmoothNormal(Shape kind, const Face& face, Vec3 position)
{
    if (kind == Shape::Sphere)
        return glm::normalize(position);
    const Vec3 flat = face.Normal();
    const Vec3 outward(position.x, 0, position.z);
    // A corner on the axis, such as the tip of a cone, has no outward direction to normalize.
    if (glm::length(outward) == 0)
        return flat;
    return glm::normalize(outward) * glm::length(Vec2(flat.x, flat.z)) + Vec3(0, flat.y, 0);
}

void AddCorner(Mesh& mesh, const Mesh::Vertex& vertex)
{
    // A shape's faces come in order, so a neighbour's corner is never far back.
    const size_t reach = std::min<size_t>(mesh.vertices.size(), 2 * MostRepeats);
    const auto recent = std::span(mesh.vertices).last(reach);
    const auto twin = std::ranges::find(recent, vertex);
    // When no twin is found, the subtraction is of 0 and gives the place that the new vertex takes
    // just below. With 10 vertices and a twin 3 from the end, it gives 7.
    mesh.corners.push_back(static_cast<uint32_t>(mesh.vertices.size() - (recent.end() - twin)));
    if (twin == recent.end())
        mesh.vertices.push_back(vertex);
}

Model ReadPrimitive(const Data& shape)
{
    const auto kind =
        static_cast<Shape>(shape["shape"].AsChoice({"prism", "box", "cone", "sphere", "ring", "polygon"}));
    const Surface surface = ReadSurface(shape, kind);
    if (surface.empty())
        shape.Fail("this shape has no surface, or its outline crosses itself");

    // Each colour falls back to the one before it, so `color` alone paints everything and
    // `sideColor` also sets the bottom.
    const Color color = shape.Get("color", Color::White());
    const Color side = shape.Get("sideColor", color);
    const Color bottom = shape.Get("bottomColor", side);
    const bool lit = shape.Get("lit", kind != Shape::Ring);
    const bool smooth = shape.Get("smooth", false);
    float top = 0;
    for (const Face& face : surface)
        top = std::max(top, face.corners.front().position.y);

    Model model;
    // The whole shape goes into one mesh: a single translucent colour moves all its faces, and a
    // ring is translucent whatever its colours.
    Mesh& mesh = kind == Shape::Ring || std::min({color.a, side.a, bottom.a}) < 1 ? model.translucent : model.solid;
    for (const Face& face : surface)
    {
        const auto first = static_cast<uint32_t>(mesh.corners.size());
        for (const auto& [position, opacity] : face.corners)
        {
            // Runs from 0 at `top` to 1 at -top: with top 0.5, y = 0 gives 0.5 / 1 = 0.5. A
            // surface that does not rise above 0 gets no blend, which avoids dividing by 0.
            const float depth = top > 0 ? (top - position.y) / (2 * top) : 0;
            const Color shade = face.isSide ? Mix(side, bottom, depth) : color;
            const Vec3 normal = smooth ? SmoothNormal(kind, face, position) : face.Normal();
            AddCorner(mesh, {position, lit ? normal : Vec3(0), shade.WithAlpha(shade.a * opacity)});
        }
        // Uses the flat normal even for a smooth shape. A face at y = 0.5 looking up gets (0, 1,
        // 0, -0.5), so a point at y = 2 gives 1.5 and one at y = 0 gives -0.5.
        const Vec4 plane(face.Normal(), -glm::dot(face.Normal(), face.corners.front().position));
        mesh.facets.push_back({first, static_cast<uint32_t>(face.corners.size()), plane});
    }
    return model;
}

// `target` and `source` must be different meshes, since the loops over the source's lists would
// break if those lists grew.
void Append(Mesh& target, const Mesh& source, const Mat4& transform, Color tint)
{
    // Taken before anything is added, because the source counts from its own start: with 24
    // vertices already there, its corner 3 becomes 27.
    const auto firstVertex = static_cast<uint32_t>(target.vertices.size());
    const auto first = static_cast<uint32_t>(target.corners.size());
    for (const uint32_t corner : source.corners)
        target.corners.push_back(firstVertex + corner);

    // The inverse transpose keeps the product of plane and point unchanged when both are
    // transformed, so front stays front even under a mirror or an uneven scale. The planes are not
    // normalized afterwards, so that product is not a distance.
    const Mat4 turnPlane = glm::transpose(glm::inverse(transform));
    const glm::mat3 turnNormal(turnPlane);
    for (const auto& [position, normal, color] : source.vertices)
        target.vertices.push_back({transform * Vec4(position, 1),
                                   normal == Vec3(0) ? normal : glm::normalize(turnNormal * normal), color * tint});

    // A mirror turns the winding around; reversing each facet's corners makes them clockwise again
    // from the front.
    const bool mirrored = glm::determinant(transform) < 0;
    for (const Mesh::Facet& facet : source.facets)
    {
        target.facets.push_back({first + facet.first, facet.count, turnPlane * facet.plane});
        if (mirrored)
            std::ranges::reverse(std::span(target.corners).subspan(first + facet.first, facet.count));
    }
}

// Adds the copies of `part` that the shape's placement asks for.
void Place(Model& model, const Model& part, const Data& shape, Color tint)
{
    const Vec3 scale = shape.Get("scale", Vec3(1));
    // A 0 on one axis would leave Append with a matrix that has no inverse.
    if (scale.x * scale.y * scale.z == 0)
        shape["scale"].Fail("a scale must not be 0");
    const Mat4 placement = glm::translate(Mat4(1), shape.Get("position", Vec3(0))) *
                           glm::scale(glm::mat4_cast(FromEuler(shape.Get("rotation", Vec3(0)))), scale);
    const auto add = [&](const Mat4& transform) {
        // A translucent tint moves the solid parts too, ahead of the part's own translucent ones.
        Append(tint.a < 1 ? model.translucent : model.solid, part.solid, transform, tint);
        Append(model.translucent, part.translucent, transform, tint);
    };

    const int copies = Count(shape, "around", 1, 1);
    for (int copy = 0; copy < copies; ++copy)
    {
        // The turn comes after the placement, so copies circle the model's y axis, not the shape's
        // own centre. With `around` 4 they stand at 0, 90, 180 and 270 degrees, and `mirror` makes
        // 8 of them.
        const Mat4 turn = glm::mat4_cast(FromEuler({0, 360.0 * copy / copies, 0}));
        add(turn * placement);
        if (shape.Get("mirror", false))
            add(glm::scale(turn, {-1, 1, 1}) * placement);
    }
}

AssetPtr<Model> ReadNamedModel(const Data& path)
{
    // Must live through the load, during which the named model may name others.
    const Nesting nesting(path);
    auto model = Resources::Load<Model>(path.AsString());
    if (!model)
        path.Fail(Format("there is no model \"{0}\"", path.AsString()));
    return model;
}

// Groups written in place are not counted, since their depth ends with the data; only names can
// form a loop.
AssetPtr<Model> ReadShapes(const Data& shapes)
{
    auto model = std::make_shared<Model>();
    for (const Data& shape : shapes.Elements())
    {
        if (!shape.Find("shapes") && !shape.Find("model"))
        {
            // The vertices already hold the primitive's colours, so white leaves them as they are;
            // a group uses its `color` as a tint instead.
            Place(*model, ReadPrimitive(shape), shape, Color::White());
            continue;
        }
        // With both keys present the entry is read as a `model`, and `shapes` is then not among
        // the allowed keys.
        const Data* path = shape.Find("model");
        AllowPlacementAnd(shape, path ? "model" : "shapes");
        const AssetPtr<Model> group = path ? ReadNamedModel(*path) : ReadShapes(shape["shapes"]);
        Place(*model, *group, shape, shape.Get("color", Color::White()));
    }
    return model;
}

// Equal values, and only those, give equal texts.
void AppendIdentity(std::string& text, const Data& data)
{
    text.append(data.Key()).push_back(':');
    if (data.IsNumber())
    {
        // The raw bytes keep apart numbers that might look the same when printed.
        const double number = data.AsNumber();
        text.append("n").append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    else if (data.IsString())
        text.append("s").append(data.AsString());
    else if (data.IsBool())
        text.push_back(data.AsBool() ? 't' : 'f');
    else if (!data.IsNull())
        for (const Data& item : data.IsArray() ? data.Elements() : data.Members())
            AppendIdentity(text, item);
    // Closes lists as well as single values, so that [[1], 2] and [[1, 2]] differ.
    text.push_back('\0');
}

} // namespace

AssetPtr<Model> Model::Decode(std::string bytes, std::string_view fileName)
{
    const Data data = Data::Parse(bytes, fileName);
    data.AllowOnly({"shapes", "note"});
    return ReadShapes(data["shapes"]);
}

AssetPtr<Model> Model::FromShapes(const Data& shapes)
{
    std::string identity;
    AppendIdentity(identity, shapes);
    // A map's references survive later insertions. If reading throws, the entry stays null and the
    // next call tries again.
    AssetPtr<Model>& model = Service<Library>().models[identity];
    if (!model)
        model = ReadShapes(shapes);
    return model;
}

} // namespace engine
