#pragma once

#include "engine/world/world_graphic.hpp"

namespace engine {

/// Adds a fringe along each edge at which the mesh ends or its shading jumps, as the view sees it: three
/// corners in the world that fade from the mesh's colour to nothing over `width` units of the logical screen.
///
/// A fringe of one pixel looks as smooth as multisampling, which a software renderer cannot afford.
void addFringes(const MeshInstance& instance, const View& view, float width,
                std::vector<MeshVertex>& corners);

} // namespace engine
