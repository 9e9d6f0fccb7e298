#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// The chase: what the batting side still needs, and what it has left to get it with.
struct TargetScoreDisplayVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool socreVisible MEMBER socreVisible)
    Q_PROPERTY(QString targetScore MEMBER targetScore)
    Q_PROPERTY(QString targetOver MEMBER targetOver)
    Q_PROPERTY(QString remainWicket MEMBER remainWicket)

public:
    bool socreVisible = false;
    QString targetScore;  ///< runs needed
    QString targetOver;   ///< overs left
    QString remainWicket; ///< wickets in hand

    bool operator==(const TargetScoreDisplayVO&) const = default;
};

} // namespace ui
