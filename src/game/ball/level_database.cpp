/*
 * Loads tower templates from JSON and turns any level number from 0 up into a playable level. The
 * first few numbers return stored levels, and later ones are cut from a template by generate,
 * which repeats its layers when more are needed. Init has to run before GetLevel, because it fills
 * in the shapes that levels are returned with.
 */
#include "game/ball/level_database.hpp"

#include "engine/system/random.hpp"
#include "engine/system/resources.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tumblor {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

constexpr int kFirstNormalTemplate = 3;
constexpr int kFirstBonusTemplate = 7;
constexpr int kTemplateCount = 10;

/// A bonus level that would be taller than the first has the second height.
constexpr int kTallestBonusLevel = 140;
constexpr int kCutBonusLevel = 100;

/// Towers stop growing here, far beyond what anybody plays, so that a damaged save cannot fill the memory.
constexpr int kTallestLevel = 10'000;

LevelColorPreset readPreset(const Json& preset)
{
    const auto color = [&preset](const char* key) {
        // A missing key or an unreadable colour throws, so a bad preset stops the database from
        // being built.
        return Color::parse(preset.at(key).get<std::string>()).value();
    };
    return {color("startColor"), color("endColor"), color("cameraStartColor"), color("cameraEndColor")};
}

std::shared_ptr<Level> readLevel(const Json& entry)
{
    auto level = std::make_shared<Level>();
    level->levelPlatformTypeID = entry.at("levelPlatformTypeID");
    auto& layers = level->levelPlatformsData;
    for (const Json& run : entry.at("runs")) {
        auto layer = std::make_shared<LevelBytes>();
        for (const char mark : run.at(1).get<std::string>())
            layer->data.push_back(mark == '#' ? LevelBytes::kObstacle : LevelBytes::kNormal);
        // Runs come from the top down, so each goes in front of those before it: two of A, then
        // one of B, give B, A, A from the bottom up. The copies in a run share one layer object.
        layers.insert(layers.begin(), run.at(0).get<std::size_t>(), layer);
    }
    return level;
}

// The upper bound of a draw is excluded, so level 4 has 65 to 79 layers. The slope takes over at
// level 5, where 3 * 5 + 55 is also 70. Capping the number also keeps the product from
// overflowing.
int drawHeight(int id)
{
    const int usual = id <= 4 ? 70 : 3 * std::min(id, kTallestLevel) + 55;
    if (id <= 40)
        return usual + random::integer(-5, 10);
    return usual + (id <= 100 ? random::integer(-20, 0) : random::integer(-40, 10));
}

} // namespace

LevelDatabase::LevelDatabase(std::string_view resource)
{
    const Json file = Json::parse(resources::read(resource));
    for (const Json& type : file.at("levelPlatformTypes"))
        levelPlatformTypes.push_back({type.at("name"), type.at("elementsAmount"), type.at("prefab")});
    for (const Json& preset : file.at("levelColorPresets"))
        levelColorPresets.push_back(readPreset(preset));
    for (const Json& level : file.at("levels"))
        levels.push_back(readLevel(level));
}

void LevelDatabase::Init()
{
    for (const auto& level : levels)
        level->levelPlatformType = levelPlatformTypes.at(level->levelPlatformTypeID);
}

std::shared_ptr<Level> LevelDatabase::GetLevel(int id)
{
    if (id < 0)
        return nullptr;
    // A stored level is returned itself, not as a copy, so the new colours replace those of its
    // last play.
    auto level = id < kFirstNormalTemplate ? levels.at(id) : generate(id);
    level->levelColorPreset =
        levelColorPresets.at(random::integer(0, static_cast<int>(levelColorPresets.size())));
    return level;
}

std::shared_ptr<Level> LevelDatabase::generate(int id) const
{
    const int skippedAtTop = id < 9 ? 0 : random::integer(10, 90);
    int height = drawHeight(id);
    const bool bonus = isBonusLevel(id);
    // Level 27 draws 131 to 145 layers, and anything over 140 becomes 100. From level 31 on, every
    // bonus level is cut this way.
    if (bonus && height > kTallestBonusLevel)
        height = kCutBonusLevel;

    // Taking away the bonus levels passed so far, id / 4, lets normal levels cycle without a gap:
    // 4, 5, 6, 8 and 9 use templates 4, 5, 6, 3 and 4.
    const Level& source = *levels.at(bonus ? random::integer(kFirstBonusTemplate, kTemplateCount)
                                           : (id - 2 - id / 4) % 4 + kFirstNormalTemplate);
    const int length = source.layerCount();
    if (length == 0)
        throw std::runtime_error("a level template has no layers");
    // Places the top layer skippedAtTop layers below the template's top. With 100 layers, 10
    // skipped and a height of 70, the cut is 20 to 89. Bonus levels start at the template's foot
    // instead.
    const int bottom = bonus ? 0 : length - (skippedAtTop + height) % length;

    auto level = std::make_shared<Level>();
    level->levelPlatformTypeID = source.levelPlatformTypeID;
    level->levelPlatformType = source.levelPlatformType;
    for (int layer = 0; layer < height; ++layer)
        level->levelPlatformsData.push_back(source.levelPlatformsData[(bottom + layer) % length]);
    return level;
}

} // namespace tumblor
