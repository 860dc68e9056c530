#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string>

namespace tumblor {

/// A coin or a diamond of a reward: it hops out, flies to its counter and is gone. The last one of a batch
/// credits the whole amount.
class DiaItem : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// Any type other than `kCoin` is a diamond.
    static constexpr int kCoin = 0;
    static constexpr int kDiamond = 1;

    void initData(engine::Vec3 position, int typeValue, int color);

    /// The hop, and the flight that follows it. `from` and the callback are only carried along.
    void diaOut(bool isLast, double Dia, const std::string& from, const Callback& callback);
    void diaPut(bool isLast, double Dia, const std::string& from, const Callback& callback);

    engine::Routine Jump(float jumpTime, engine::Vec3 fromPos, engine::Vec3 toPos, Callback callback);

    int type = kCoin;
    int diaValue = 0; ///< the size of its batch

protected:
    void onCreate() override;

private:
    void land(bool isLast, double Dia) const;

    engine::Ref<engine::Object> bigNode; ///< the coin
    engine::Ref<engine::Object> ppCoin;  ///< the diamond
    engine::Ref<engine::Object> montionNode;
    engine::Ref<engine::Object> targetNode;
};

} // namespace tumblor
