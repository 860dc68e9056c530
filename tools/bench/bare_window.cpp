#include "bench/probe.hpp"
#include "desktop/window.hpp"
#include "engine/render/gl.hpp"

/// The least that a game could do: a window with the game's GL settings that draws one mesh. The benchmark
/// holds the game's start and its memory against this program's.
int main()
{
    using namespace engine;
    const tumblor::Window window(tumblor::Window::Kind::OnScreen);
    const gl::Program program("in vec2 position; void main() { gl_Position = vec4(position, 0.0, 1.0); }",
                              "out vec4 pixel; void main() { pixel = vec4(1.0); }");
    const gl::Buffer mesh;
    constexpr float kCorners[] = {-1, -1, 1, -1, 0, 1};
    glBindBuffer(GL_ARRAY_BUFFER, mesh);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    gl::setAttribute(0, 2, GL_FLOAT, 0, 0);
    program.use();
    glEnable(GL_DEPTH_TEST);

    for (int frame = 0; frame < 10; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        window.swap();
        if (frame == 0)
            tumblor::probe::reportFirstFrame();
    }
    tumblor::probe::reportMemory();
}
