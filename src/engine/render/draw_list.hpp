#pragma once

#include "engine/world/world_graphic.hpp"

namespace engine {

/// Everything that one frame shows, from the back to the front, without a word of the graphics API.
struct DrawList {
    /// Replaces its content with the scene as it is now.
    void collect();

    Color clearColor{0, 0, 0, 1};
    std::vector<Quad> backdrop;
    View view;
    std::vector<MeshInstance> meshes;
    std::vector<Quad> overlay; ///< the world's effects, then the sheets in front of it
};

} // namespace engine
