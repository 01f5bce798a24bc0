/*
 * Reads and writes colour and alpha on components of unrelated types, which it tells apart by
 * dynamic_cast at each call. Mesh and sprite renderers answer with their tint, a Graphic with its
 * colour, and a CanvasGroup has only an alpha. Callers can ask HasColor or IsGroup first.
 */
#include "engine/animation/Looks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::Looks
{

bool HasColor(const Component& component)
{
    return dynamic_cast<const Graphic*>(&component) || dynamic_cast<const SpriteRenderer*>(&component) ||
           dynamic_cast<const MeshRenderer*>(&component);
}

Color GetColor(const Component& component)
{
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&component))
        return mesh->Tint();
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component))
        return sprite->Tint();
    // The cast to a reference throws std::bad_cast for a component of another type, such as a
    // group.
    return dynamic_cast<const Graphic&>(component).GetColor();
}

void SetColor(Component& component, Color color)
{
    if (auto* mesh = dynamic_cast<MeshRenderer*>(&component))
        mesh->SetTint(color);
    else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component))
        sprite->SetTint(color);
    else
        dynamic_cast<Graphic&>(component).SetColor(color);
}

bool IsGroup(const Component& component)
{
    return dynamic_cast<const CanvasGroup*>(&component) != nullptr;
}

float Alpha(const Component& component)
{
    const auto* group = dynamic_cast<const CanvasGroup*>(&component);
    return group ? group->Alpha() : GetColor(component).a;
}

void SetAlpha(Component& component, float alpha)
{
    // A group gets the alpha as it is. Elsewhere it is clamped, since OutBack can carry a fade
    // from 0 to 1 up to about 1.1.
    if (auto* group = dynamic_cast<CanvasGroup*>(&component))
        group->SetAlpha(alpha);
    else
        SetColor(component, GetColor(component).WithAlpha(glm::clamp(alpha, 0.0f, 1.0f)));
}

} // namespace engine::Looks
