#pragma once

#include "engine/world/material.hpp"
#include "engine/world/world_graphic.hpp"

namespace engine {

/// Shows a mesh. Without a material it has the colours of its vertices.
class MeshRenderer : public WorldGraphic {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shown, MaterialOverrides own = {})
        : mesh(std::move(shown)), overrides(own)
    {
    }

    Color tint() const { return overrides.tint.value_or(material ? material->tint : kWhite); }

    void paint(const WorldPainter& painter) const override { painter.paint(*mesh, tint()); }

    std::shared_ptr<const Mesh> mesh;
    const Material* material = nullptr; ///< has to outlive the renderer
    MaterialOverrides overrides;
};

} // namespace engine
