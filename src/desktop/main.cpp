#include "desktop/app.hpp"
#include "desktop/host.hpp"
#include "engine/system/audio.hpp"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tumblor;
    try {
        App app(Options::parse(argc, argv, "Tumblor: hold the mouse button to smash down the tower."));
        const Window window(Window::Kind::OnScreen);
        Host host(window);
        app.start(Desktop::Present);
        // A sound card can be slow to open; the player need not look at an empty window meanwhile.
        host.showFrame(0);
        const engine::audio::Device soundCard;
        host.run();
    } catch (const std::exception& failure) {
        std::cerr << "tumblor: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
