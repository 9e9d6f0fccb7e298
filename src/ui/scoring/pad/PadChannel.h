#pragma once

#include "delivery/RunType.h"
#include "ui/kit/dialogs/CustomAlert.h"
#include "ui/scoring/pad/PadHost.h"

namespace ui {

/// How the parts of the pad reach the world: commands go up to the application, requests to the
/// field view, and notices and questions to the scorer.
class PadChannel {
public:
    /// `clearPad` readies the pad for the next ball.
    PadChannel(QQuickItem& pad, std::function<void()> clearPad);
    Q_DISABLE_COPY_MOVE(PadChannel)
    ~PadChannel() = default;

    void setHost(PadHost& host) { _host = &host; }
    [[nodiscard]] PadHost& host() const { return *_host; }

    /// Makes a dialog that the pad owns.
    template <std::derived_from<Popup> Dialog>
    [[nodiscard]] Dialog* makeDialog(const char* name) const
    {
        auto* dialog = new Dialog(&_pad);
        dialog->setObjectName(name);
        return dialog;
    }

    /// Carries the command out, unless a player whom it needs is missing, and answers whether
    /// it did. Throws if the command fails.
    bool send(const QString& mode, const QVariant& data = QStringLiteral("")) const;
    /// Then readies the pad for the next ball, whether the command went or not.
    void sendAndClear(const QString& mode) const;

    /// Sends the delivery as it has been entered, with these runs.
    void sendBall(int runs, const QString& shotType = delivery::RunType::RUNTYPE_OTHERS) const;
    void sendBallAndClear(int runs,
                          const QString& shotType = delivery::RunType::RUNTYPE_OTHERS) const;

    /// Whether both batsmen are in. If not, the scorer is told.
    [[nodiscard]] bool checkBatsmen();

    void tell(const AlertVO& notice) { ask(notice, {}); }
    void warn(const QString& text, const QString& buttonType = AlertVO::OK_CAN);
    void ask(const AlertVO& question, std::function<void(bool yes)> onAnswer);

private:
    QQuickItem& _pad;
    std::function<void()> _clearPad;
    PadHost* _host = nullptr;
    CustomAlert* _alert = makeDialog<CustomAlert>("alert");
    std::function<void(bool yes)> _onAnswer;
};

} // namespace ui
