/*
 * Runs the app on a simulated clock and acts on objects found by their paths. The actions that
 * take time go through frame(), which runs a game frame or, while the game is paused, only
 * advances the clock. tap() looks at what lies under the finger before it presses, so that a
 * covered or locked object is reported. The window and renderer are made at the first shot(), so a
 * run without one needs neither.
 */
#include "drive/driver.hpp"

#include "desktop/window.hpp"
#include "drive/object_path.hpp"
#include "engine/render/renderer.hpp"
#include "engine/system/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cmath>
#include <thread>

namespace tumblor {
namespace {

using namespace engine;

constexpr int kFramesPerSecond = 60;
/// A little more than a panel takes to open.
constexpr int kArrivalFrames = 15;
constexpr int kTappingFinger = 1;

Rect onScreen(const Object& object)
{
    return bounds(object.worldMatrix(), object.rect());
}

// Only the centre has to be on the screen, as that is where tap() puts the finger.
bool hasArrived(const Object& object)
{
    return !onScreen(object).isEmpty() && kScreenRect.contains(onScreen(object).centre());
}

// Climbs from parent to parent; the outer object itself counts, and running out of parents means
// no.
bool isWithin(const Object* object, const Object& outer)
{
    return object && (object == &outer || isWithin(object->parent(), outer));
}

/// A tap on a label counts for the button that it is on.
bool reaches(const PointerHandler& handler, const Object& target)
{
    return isWithin(&handler.object(), target) || target.getAbove<Button>() == &handler;
}

void writePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    Bitmap upright(bitmap.width, bitmap.height);
    // Turns the rows over, since the bitmap starts at the bottom and a PNG at the top: of 3 rows,
    // row 2 is copied to row 0.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.at(0, bitmap.height - 1 - y), bitmap.width, &upright.at(0, y));
    // The surface only borrows the pixels, so the bitmap has to outlive it; declared first, it is
    // destroyed last.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(upright.pixels.data(), upright.width, upright.height, 32,
                                           upright.width * 4, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

// The order of the members matters: the renderer is built after the window and destroyed before
// it.
struct Driver::Screen {
    Window window{Window::Kind::OffScreen};
    Renderer renderer;
};

Driver::Driver(const Options& options) : app_(options)
{
    // Comes before start(), so that the app starts on simulated time.
    clock::simulate(clock::unixMillis());
    app_.start();
    frame();
}

// Defined here because the unique_ptr needs the complete Screen to destroy it.
Driver::~Driver() = default;

void Driver::frame()
{
    // As on a phone, time passes in the background but the game stands still.
    if (scene::isPaused())
        clock::advance(1.0 / kFramesPerSecond);
    else
        runFrame(1.0 / kFramesPerSecond);
}

void Driver::step(double seconds)
{
    // Rounds to whole frames: 0.5 seconds make 30 frames, 0.005 seconds make none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames)
        frame();
}

void Driver::until(std::string_view path)
{
    until([&] { return isVisible(path); }, path);
}

void Driver::until(const std::function<bool()>& condition, std::string_view what, double patienceSeconds)
{
    const auto patience = std::llround(patienceSeconds * kFramesPerSecond);
    // Tests before the first frame, so a condition that already holds takes no time. The default
    // 30 seconds allow 1800 frames, with a last test after the final one.
    for (long long frames = 0; !condition(); ++frames) {
        if (frames == patience)
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
}

void Driver::tap(std::string_view path)
{
    const Ref<Object> target = find(path);
    // Gives the object at most 15 frames to bring its centre onto the screen. The finger's
    // position is read only afterwards, since the object may have moved in each of them.
    for (int frames = 0; target->isVisible() && frames < kArrivalFrames; ++frames, frame()) {
        auto* list = target->getAbove<ScrollView>();
        if (list && &list->object() != target.get())
            list->reveal(*target);
        if (hasArrived(*target))
            break;
    }
    if (!target->isVisible())
        throw std::runtime_error(fmt::format("{} is hidden", path));

    const Pointer finger{kTappingFinger, onScreen(*target).centre()};
    const input::Hit hit = input::hitTest(finger.position);
    if (!hit.handler || hit.locked)
        throw std::runtime_error(fmt::format("{} takes no taps", path));
    if (!reaches(*hit.handler, *target))
        throw std::runtime_error(fmt::format("{} is covered by {}", path, hit.handler->object().name));
    input::press(finger);
    input::release(finger);
    frame();
}

void Driver::type(std::string_view text)
{
    if (!InputField::focused())
        throw std::runtime_error("no field has the focus");
    input::type(text);
    frame();
}

void Driver::pause()
{
    input::releaseAll();
    // Has to follow releaseAll(): if the flag stayed set, the next press() would send nothing.
    fingerIsDown_ = false;
    scene::setPaused(true);
}

void Driver::resume()
{
    // Comes before frame(), which would otherwise only advance the clock.
    scene::setPaused(false);
    frame();
}

Object& Driver::find(std::string_view path) const
{
    Object* found = objectAt(path);
    if (!found)
        throw std::runtime_error(fmt::format("there is no {}", path));
    return *found;
}

bool Driver::isVisible(std::string_view path) const
{
    const Object* found = objectAt(path);
    return found && found->isVisible();
}

std::string Driver::text(std::string_view path) const
{
    return find(path).require<Text>().text();
}

std::string Driver::sprite(std::string_view path) const
{
    return find(path).require<Image>().sprite.name();
}

int Driver::shot(const std::filesystem::path& file)
{
    if (!screen_)
        screen_ = std::make_unique<Screen>();
    const Viewport viewport = screen_->window.viewport();
    screen_->renderer.draw(viewport);
    writePng(Renderer::capture(viewport), file);
    return screen_->renderer.drawCalls();
}

} // namespace tumblor
