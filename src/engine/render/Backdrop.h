#pragma once

#include "engine/render/Model.h"
#include "engine/render/Sky.h"
#include "engine/render/Triangles.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Camera;

// What seldom changes in a view: the sky and the combined scenery. Each is rebuilt only when it has to be.
class Backdrop
{
public:
    void Update(const Camera& camera, Vec2 screenSize, Vec3 sun);

    // In clip space.
    const Triangles& SkyTriangles() const { return m_sky; }
    // In world space.
    const Triangles& Solid() const { return m_solid; }
    const Triangles& Translucent() const { return m_translucent; }
    const Mat4& WorldToClip() const { return m_worldToClip; }
    // Where the world is seen from: a point, or without perspective a direction.
    Vec4 Eye() const { return m_eye; }
    Color Background() const { return m_background; }

    // The first changes with the triangles, the second with anything that is seen.
    uint64_t MeshStamp() const { return m_meshStamp; }
    uint64_t PictureStamp() const { return m_meshStamp + m_viewStamp; }

private:
    struct Piece
    {
        AssetPtr<Model> model;
        Mat4 toWorld;
        Color tint;

        friend bool operator==(const Piece&, const Piece&) = default;
    };

    // True when they differ from last time.
    bool GatherPieces();
    void BuildScenery();
    void BuildSky();

    std::vector<Piece> m_pieces;
    Vec3 m_sun{0};
    Vec4 m_eye{0};
    Vec4 m_sceneryEye{0};
    AssetPtr<Sky> m_skyAsset;
    Vec2 m_screenSize{0};
    Mat4 m_worldToClip{0};
    Color m_background;

    Triangles m_sky;
    Triangles m_solid;
    Triangles m_translucent;
    uint64_t m_meshStamp = 1;
    uint64_t m_viewStamp = 0;
};

} // namespace engine
