/*
 * Builds the debug panel and the rows of its chooser. gmNode() stacks a header, a well of facts
 * and two grids of buttons in a card that a Layout sizes, and lays the hidden chooser over it. The
 * widths all derive from one button width and one spacing, so the blocks line up at both sides.
 * Many texts are only prefixes or blank here, to be filled through the nodes' names.
 */
#include "engine/ui/layout.hpp"
#include "engine/ui/toggle.hpp"
#include "screens/debug/gm_node.hpp"
#include "templates/meta/meta.hpp"

namespace tumblor::templates {
namespace {

constexpr float kSpacing = 14;
constexpr float kActionWidth = 292;
constexpr float kActionHeight = 104;
// Three buttons and two gaps: 3 * 292 + 2 * 14 = 904.
constexpr float kWidth = 3 * kActionWidth + 2 * kSpacing;
// Two halves and the gap between them fill the same row: 445 + 14 + 445 = 904.
constexpr float kHalfWidth = (kWidth - kSpacing) / 2;
constexpr float kMargin = 44;

// The 48 taken off the width are the margins of 24 on either side in facts(). The height is fixed
// by lines, so "language" with 7 gets 280 while the others get 40.
Node fact(std::string_view name, const char* text = "", float lines = 1)
{
    constexpr float kLineHeight = 40;
    return label(name, text, theme::kBody.sized(30).left(), kWidth - 48, lines * kLineHeight);
}

Node facts()
{
    const Nodes lines{
        fact("invite"),
        fact("uuid"),
        fact("aid"),
        fact("qxj"),
        fact("language", "", 7),
        fact("top", "Top:"),
        fact("day", "day:"),
        fact("now", "now:"),
        fact("now001", "now001:"),
    };
    return box("TextBase", theme::kWell).holding(lines).with<engine::Layout>(1, 0.0F, 24.0F);
}

Node action(std::string_view name, const char* caption, const theme::Finish& finish = theme::kSecondary,
            float width = kActionWidth)
{
    return button(name, finish, caption, "", width, kActionHeight);
}

Node toggle(std::string_view name, const char* caption)
{
    // "On" lies exactly over "Off", so showing or hiding that one picture is enough to flip the
    // switch.
    return box(name, theme::kWell, kHalfWidth, kActionHeight)
        .holding({
            label("Text", caption, theme::kBody.left(), 240).at(-76, 0),
            image("Off", "switch_off").scaled(0.8F).at(136, 0),
            image("On", "switch_on").scaled(0.8F).at(136, 0),
        })
        .with<engine::Toggle>("On");
}

Node actions()
{
    const Node switches = grid("switches", 2, kSpacing)
                              .holding({
                                  toggle("btn_flag", "奖励开关"),
                                  toggle("btn_AD", "跳过广告"),
                                  action("Country", "", theme::kSpecial, kHalfWidth),
                                  action("Language", "", theme::kSpecial, kHalfWidth),
                              });
    // Nine buttons fill three rows of three. The last two are of half width, so that together they
    // are as wide as a full row.
    const Node buttons = grid("buttons", 3, kSpacing)
                             .holding({
                                 action("onBtnAddCoin", "加金币", theme::kReward),
                                 action("onBtnAddDiamons", "加钻石", theme::kReward),
                                 action("onRating", "商店评分", theme::kReward),
                                 action("onAddLevel", "下一关", theme::kPrimary),
                                 action("onLowerLevel", "上一关", theme::kPrimary),
                                 action("onFirstLevel", "第一关", theme::kPrimary),
                                 action("onBtnAddVideo", "视频 +50"),
                                 action("onBtnAdd004", "收益 0.004"),
                                 action("onBtnAdd001", "收益 0.001"),
                                 action("onBtnCutTime", "订单减一天", theme::kSecondary, kHalfWidth),
                                 action("onBtnRenew", "清空存档", theme::kDanger, kHalfWidth),
                             });
    return column("BtnBase", {switches, buttons}, kSpacing);
}

Node chooser()
{
    // The list is empty as built; countryItem() makes rows of the kind that it holds.
    const Node list = scrollList(1, kSpacing).fill(40, 100, 40, 50);
    // The name and the hiding apply to the shade, so the card and its backdrop appear and vanish
    // together.
    return shade(card("main", theme::kCardWidth, 940)
                     .holding({
                         list,
                         title("请选择", theme::kRibbon, 640),
                         closeButton("onBtnCloseCountryNode"),
                     }))
        .named("countryNodeMain")
        .hidden();
}

} // namespace

Node gmNode()
{
    // The card is only as high as what this account may see.
    const Node top = Node(
        "header", {title("调试面板", theme::kRibbon, 640).at(0, 40), closeButton("onBtnClose").at(10, 26)});
    // The size of 0 by 0 leaves the card to its Layout. The empty "foot" adds one more gap of 14
    // below the buttons.
    const Node main = card("main", 0, 0)
                          .holding({top.size(kWidth, 50), facts(), actions(), Node("foot")})
                          .with<engine::Layout>(1, kSpacing, kMargin);
    // The chooser hangs on the shade and not on the card, so it takes no room in the card's layout
    // and covers the whole panel.
    return shade(main).holding({chooser()}).with<GMNode>();
}

Node countryItem()
{
    const Node name = label("btn_label", "", theme::kBody.sized(48), 700);
    const Node info = label("info", "", theme::kNote, 700);
    // The button sits on the box, so a tap anywhere on the row counts.
    return box("", theme::kWell, theme::kContentWidth, 140)
        .holding({column("lines", {name, info}, 0)})
        .with<engine::Button>();
}

} // namespace tumblor::templates
