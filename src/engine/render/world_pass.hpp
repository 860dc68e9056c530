#pragma once

#include "engine/render/gl.hpp"
#include "engine/render/viewport.hpp"
#include "engine/world/world_graphic.hpp"

#include <map>

namespace engine {

/// Draws the meshes of the world: one call for all instances of a mesh, and one for all their fringes.
class WorldPass {
public:
    WorldPass();

    /// Answers the number of draw calls.
    int draw(const std::vector<MeshInstance>& instances, const View& view, const Viewport& viewport);

private:
    /// A mesh as the graphics card has it, and its instances in this frame.
    struct Batch {
        struct Instance {
            glm::mat4x3 transform;
            Color tint;
        };

        explicit Batch(const Mesh& shown);

        std::shared_ptr<const Mesh> mesh; ///< kept alive, so that no other mesh gets its address
        gl::VertexArray layout;
        gl::Buffer vertexBuffer;
        gl::Buffer indexBuffer;
        gl::Buffer instanceBuffer;
        std::vector<Instance> instances;
    };

    int drawSolids(const std::vector<MeshInstance>& instances);
    void drawFringes();

    gl::Program program_;
    std::map<const Mesh*, Batch> batches_;
    gl::VertexArray fringeLayout_;
    gl::Buffer fringeBuffer_;
    std::vector<MeshVertex> fringeCorners_;
};

} // namespace engine
