#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tumblor {

/// The pieces of one skin of an outside game.
struct CardInfo {
    static constexpr float kNoMoreDraws = 97;

    int id = 0;
    std::string name;
    engine::Sprite sprite;
    int number = 0; ///< How many the player owns.

    /// Its share in a draw, which shrinks as the skin nears completion.
    float weight() const { return kNoMoreDraws - static_cast<float>(number); }
};

/// The catalogue of the outside games' skins, built from the names of their pictures when its object is
/// created. The owned counts are preferences of the device, outside the state document.
class CardManager : public engine::Component {
public:
    using Sprites = std::vector<engine::Sprite>;
    using Cards = std::vector<const CardInfo*>;

    /// The pictures are named like "101_Wickett", "head_101" and "101_bg". A piece's id, under which its
    /// count is saved, comes from its place in the list: new pictures go at the end.
    CardManager(Sprites cards, Sprites heads, Sprites backgrounds);
    ~CardManager() override;

    /// Throws until a catalogue has been built.
    static CardManager& Instance();

    /// Each of these is empty for a game that has none.
    Cards GetSpritesOfNumber(int game) const;
    engine::Sprite GetBg(int game) const;
    engine::Sprite GetHead(int game) const;

    const std::deque<CardInfo>& GetAllCard() const { return List_AllCards; }

    /// Adds to a piece's count and saves it.
    void AddNumberOfCards(int id, int count);

    /// Saves a count without telling the catalogue.
    static void SaveNumberOfCards(int id, int count);

protected:
    void onCreate() override;

private:
    Sprites List_Cards;
    Sprites List_Heads;
    Sprites List_Bg;
    std::deque<CardInfo> List_AllCards;
    std::map<int, Cards> Dic_Cards;
    std::map<int, engine::Sprite> Dic_Bgs;
    std::map<int, engine::Sprite> Dic_Heads;
};

} // namespace tumblor
