/*
 * Turns a line of text into a call on the Driver, and the outcome into JSON. runCommand() splits
 * the line, looks the name up in kCommands and hands the entry a Call, through which it reads its
 * argument and adds fields to the answer. Failures travel as exceptions up to runCommand(), which
 * makes them an answer too, so a bad command does not end the session.
 */
#include "drive/commands.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/preferences.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>

namespace tumblor {
namespace {

using namespace engine;

template <class Number>
Number numberIn(std::string_view text)
{
    constexpr Number kLargest = 1'000'000;
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number, so "12x" and an empty text are refused. The range test is
    // negated so that NaN, which fails both comparisons, is refused as well.
    if (failure != std::errc() || end != text.data() + text.size() || !(number >= 0 && number <= kLargest))
        throw std::runtime_error("not a usable number: " + std::string(text));
    return number;
}

void describe(const Object& object, Value& answer)
{
    answer["visible"] = object.isVisible();
    if (const auto* text = object.get<Text>())
        answer["text"] = text->text();
    // Comes after Text, so that the field's text wins on an object that has both.
    if (const auto* field = object.get<InputField>())
        answer["text"] = field->text();
    if (const auto* image = object.get<Image>()) {
        answer["sprite"] = image->sprite.name();
        answer["fill"] = image->fill;
    }
}

Value treeOf(const Object& object)
{
    Value tree = {{"name", object.name}};
    if (const auto* text = object.get<Text>())
        tree["text"] = text->text();
    // The first push_back makes the array, so an object without visible children has no "children"
    // key.
    object.forEachVisibleChild([&tree](const Object& child) { tree["children"].push_back(treeOf(child)); });
    return tree;
}

Value storedPreference(std::string_view key)
{
    // The type is asked first because each has its own getter. A stored nothing and an absent key
    // both answer null.
    switch (preferences::typeOf(key)) {
    case preferences::Type::Int: return preferences::getInt(key);
    case preferences::Type::Number: return preferences::getNumber(key);
    case preferences::Type::String: return preferences::getString(key);
    case preferences::Type::Nothing:
    case preferences::Type::Absent: break;
    }
    return nullptr;
}

struct Call {
    Driver& driver;
    std::string_view argument;
    Value& answer;
};

// clang-format off
const std::map<std::string_view, void (*)(const Call&)> kCommands = {
    {"step",    [](const Call& c) { c.driver.step(numberIn<double>(c.argument)); }},
    {"until",   [](const Call& c) { c.driver.until(c.argument); }},
    {"tap",     [](const Call& c) { c.driver.tap(c.argument); }},
    {"press",   [](const Call& c) { c.driver.press(); }},
    {"release", [](const Call& c) { c.driver.release(); }},
    {"play",    [](const Call& c) { c.argument.empty() ? c.driver.play() : c.driver.play(numberIn<int>(c.argument)); }},
    {"crash",   [](const Call& c) { c.driver.crash(); }},
    {"type",    [](const Call& c) { c.driver.type(c.argument); }},
    {"get",     [](const Call& c) { describe(c.driver.find(c.argument), c.answer); }},
    {"tree",    [](const Call& c) { c.answer["tree"] = treeOf(c.argument.empty() ? scene::root() : c.driver.find(c.argument)); }},
    {"pref",    [](const Call& c) { c.answer["value"] = storedPreference(c.argument); }},
    {"shot",    [](const Call& c) { c.answer["drawCalls"] = c.driver.shot(c.argument); }},
    {"pause",   [](const Call& c) { c.driver.pause(); }},
    {"resume",  [](const Call& c) { c.driver.resume(); }},
};
// clang-format on

} // namespace

std::string runCommand(Driver& driver, std::string_view line)
{
    // Only the first blank splits: "type good luck" gives the argument "good luck". Without a
    // blank, npos makes the whole line the name.
    const std::size_t blank = line.find(' ');
    const std::string_view name = line.substr(0, blank);
    Value answer = {{"ok", true}};
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end())
            throw std::runtime_error("unknown command: " + std::string(name));
        command->second({driver, blank == line.npos ? "" : line.substr(blank + 1), answer});
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so fields written before the failure are dropped.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // This is outside the try, so bytes that are not UTF-8 are replaced instead of throwing.
    return answer.dump(-1, ' ', false, Value::error_handler_t::replace);
}

} // namespace tumblor
