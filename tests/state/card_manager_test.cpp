/*
 * Builds a CardManager from pictures that carry nothing but a name, and checks how the names
 * become numbered pieces, heads and backgrounds and how the counts are kept in the preferences.
 */
#include "state/card_manager.hpp"

#include "engine/scene/scene.hpp"
#include "engine/system/preferences.hpp"

#include <gmock/gmock.h>

namespace tumblor {
namespace {

using namespace engine;

CardManager::Sprites pictures(std::initializer_list<const char*> names)
{
    CardManager::Sprites sprites;
    for (const char* name : names)
        sprites.push_back(Sprite::fromPixels(name, {}));
    return sprites;
}

TEST(SkinCatalogue, NumbersPiecesOverTheWholeListAndKeepsTheirCounts)
{
    // The key is the number 102 followed by the piece's place in the whole list: 101_a is 0, 101_b
    // is 1 and 102_c_big is 2.
    preferences::setInt("1020002", 12);
    scene::add(Node().with<CardManager>(pictures({"101_a", "101_b", "102_c_big"}), pictures({"head_102"}),
                                        pictures({"102_old", "102_new"})));
    CardManager& catalogue = CardManager::Instance();
    catalogue.AddNumberOfCards(1020002, 3);

    const CardInfo& piece = *catalogue.GetSpritesOfNumber(102).at(0);
    EXPECT_EQ(piece.name, "c");
    EXPECT_EQ(piece.weight(), 82);
    EXPECT_EQ(preferences::getInt("1020002"), 15);
    EXPECT_EQ(catalogue.GetSpritesOfNumber(101).at(1)->number, 0);
    // Of two backgrounds for one number the later wins.
    EXPECT_EQ(catalogue.GetBg(102).name() + catalogue.GetHead(102).name(), "102_newhead_102");
    EXPECT_TRUE(catalogue.GetSpritesOfNumber(103).empty());
    EXPECT_FALSE(catalogue.GetHead(101));
}

TEST(SkinCatalogue, IsNotPublishedWithAMisnamedPicture)
{
    // Both lack the number before an underscore that a piece's name must start with.
    for (const char* name : {"101", "a_101"}) {
        scene::add(Node().with<CardManager>(pictures({name}), pictures({}), pictures({})));
        EXPECT_ANY_THROW(CardManager::Instance()) << name;
    }
}

} // namespace
} // namespace tumblor
