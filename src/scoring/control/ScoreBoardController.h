#pragma once

#include "scoring/state/ScoreBoardEvent.h"

#include <QObject>

#include <memory>

namespace scoring {

class IScoreBoardManager;

/// The command router: the one way from the screens to the open match.
class ScoreBoardController : public QObject {
public:
    ScoreBoardController();
    ~ScoreBoardController() override;

    /// Carries the command out before it returns. Whatever goes wrong is thrown to the sender.
    void dispatchEvent(const ScoreBoardEvent& event);

    /// Opens the match that the live state's fixture names. If that fails, no match is open.
    void loadData();

private:
    void route(const ScoreBoardEvent& event);

    std::unique_ptr<IScoreBoardManager> _manager;
};

} // namespace scoring
