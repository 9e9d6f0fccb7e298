#pragma once

#include "platform/Singleton.h"
#include "scoring/state/ScoreboardState.h"

#include <QObject>

namespace scoring {

/// The live scoring state of the process. It changes in whole steps, so that an observer never sees
/// half a command.
class ScoreboardModel : public QObject, public platform::Singleton<ScoreboardModel> {
    Q_OBJECT

public:
    ScoreboardModel() : Singleton("ScoreboardModel") {}

    [[nodiscard]] const ScoreboardState& state() const { return _state; }

    /// Makes the change and tells the observers, if it changed anything. One that throws leaves
    /// the state as it was.
    void update(std::invocable<ScoreboardState&> auto&& change)
    {
        ScoreboardState next = _state;
        change(next);
        assign(std::move(next));
    }

    /// Changes the delivery being entered, if there is one.
    void updateDelivery(std::invocable<delivery::Transaction&> auto&& change)
    {
        if (_state.currentTrans)
            update([&change](ScoreboardState& next) { change(*next.currentTrans); });
    }

    /// Forgets the open match, before another is opened.
    void reset();

    /// Calls `onChange` whenever that one field takes a new value, for as long as `context` lives
    /// or until the connection is ended.
    template <typename Field>
    QMetaObject::Connection observe(Field ScoreboardState::*field, const QObject* context,
                                    std::invocable auto onChange)
    {
        return connect(this, &ScoreboardModel::changed, context,
                       [this, field, onChange](const ScoreboardState& before) {
                           if (before.*field != _state.*field)
                               onChange();
                       });
    }

    [[nodiscard]] bool hasObservers() const;

signals:
    void changed(const scoring::ScoreboardState& before);

private:
    void assign(ScoreboardState next);

    ScoreboardState _state;
};

/// The live scoring state as it stands.
[[nodiscard]] inline const ScoreboardState& liveState()
{
    return ScoreboardModel::getInstance().state();
}

/// The delivery being entered. Throws when there is none.
[[nodiscard]] const delivery::Transaction& liveDelivery();

} // namespace scoring
