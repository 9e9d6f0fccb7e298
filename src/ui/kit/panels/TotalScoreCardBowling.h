#pragma once

#include "store/match/MatchBowling.h"
#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// All that the bowling panel shows of an innings.
struct BowlingPanelVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString team MEMBER team)
    Q_PROPERTY(int innings MEMBER innings)

public:
    QString team;
    int innings = 0;
    QList<store::MatchBowling> scoreData;
};

/// The bowling card of one innings, as it is printed.
class TotalScoreCardBowling : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("Skin", "SkinTotalScoreCardBowling")
    Q_PROPERTY(ui::BowlingPanelVO values READ values NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QStringList nameTails READ nameTails NOTIFY changed)

public:
    using Skinnable::Skinnable;

    [[nodiscard]] BowlingPanelVO values() const { return _values; }
    void setValues(const BowlingPanelVO& values);

    /// For each bowler, the texts of his cells.
    [[nodiscard]] QVariantList lines() const;

    /// For each bowler, what tells his name from the others' where it is cut.
    [[nodiscard]] QStringList nameTails() const;

signals:
    void changed();

private:
    BowlingPanelVO _values;
};

} // namespace ui
