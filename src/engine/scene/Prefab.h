#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Data.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// A subtree written as JSON (see docs/engine.md): a panel, a model, an effect or a whole scene.
class Prefab : public Asset
{
public:
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<Prefab> Decode(std::string bytes, std::string_view fileName);

    // Builds the subtree with the local placement it was written with. A mistake in it is logged and gives nothing.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;
    // The same, but switched off, so that nothing has woken yet.
    Ref<Node> InstantiateInactive(Ref<Node> parent = {}) const;

    // The document as it was written.
    const Data& Source() const { return m_source; }

private:
    Data m_source;
    mutable std::optional<Data> m_expanded;
};

} // namespace engine
