#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tumblor {

/// Builds each panel from its template when it is first asked for, keeps it for good, and plays the effects
/// by which panels come and go. A panel that is on its way out takes no taps; opening it again calls it back.
class PanelManager : public engine::Component {
public:
    using Setup = std::function<void(engine::Object& panel)>;
    using Callback = std::function<void()>;

    /// The opening effects.
    static constexpr int kPopUp = 1;
    static constexpr int kFromRight = 2;
    static constexpr int kFromBottom = 3;

    /// The panels that are open or opening, in the order in which they were opened.
    static inline std::vector<std::string> panelNames;
    /// Every panel that has been built, by the name of its template.
    static inline std::map<std::string, engine::Ref<engine::Object>> savePanel;

    /// Opens "Prefab/" + `name` on top of the layer `node`, or of the game screen when there is none, and
    /// calls back at once. Does nothing while that panel is open.
    static void load(const std::string& name, int type, engine::Object* node, const Setup& callback = {});

    /// Starts the opening effect of that type; any other number starts nothing.
    void openPanel(engine::Object& panel, int type);

    /// These two scale the child "main". The callback runs once the panel is detached and hidden.
    void open_eff(engine::Object& panel);
    void close_eff(engine::Object& panel, bool isDes = false, Callback callback = {});

    void openRight(engine::Object& panel);
    void closeRight(engine::Object& panel, bool hide = true);
    void openBottom(engine::Object& panel);
    void closeBottom(engine::Object& panel, bool hide = true);

    /// How many panels the game layer holds.
    int panelCount() const;

protected:
    void onCreate() override;

private:
    /// A running effect, and the panel that it moves.
    struct Effect {
        engine::Ref<engine::Object> panel;
        engine::RoutineHandle routine;
    };

    void beginOpening(engine::Object& panel);
    void beginClosing(engine::Object& panel);
    static void cutShort(const Effect& slideIn, const engine::Object& nextPanel);
    static void stopEffects(std::vector<Effect>& effects, const engine::Object& panel);
    Effect start(std::vector<Effect>& effects, engine::Object& panel, engine::Routine routine);

    Effect openEffRoutine;
    Effect openRightRoutine;
    Effect openBottomRoutine;
    std::vector<Effect> openings_;
    std::vector<Effect> closings_;
};

} // namespace tumblor
