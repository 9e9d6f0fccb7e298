#pragma once

#include "store/match/MatchBatting.h"
#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// All that the batting panel shows of an innings.
struct BattingPanelVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString team MEMBER team)
    Q_PROPERTY(int innings MEMBER innings)
    Q_PROPERTY(QString extras MEMBER extras)
    Q_PROPERTY(QString totalScore MEMBER totalScore)
    Q_PROPERTY(QString overs MEMBER overs)
    Q_PROPERTY(QString runrate MEMBER runrate)
    Q_PROPERTY(QString fallOfWicket MEMBER fallOfWicket)

public:
    QString team;
    int innings = 0;
    QList<store::MatchBatting> scoreData;
    QString extras;
    QString totalScore;
    QString overs;
    QString runrate;
    QString fallOfWicket;
};

/// The batting card of one innings, as it is printed.
class TotalScoreCardBatting : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("Skin", "SkinTotalScoreCardBatting")
    Q_PROPERTY(ui::BattingPanelVO values READ values NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QStringList nameTails READ nameTails NOTIFY changed)

public:
    using Skinnable::Skinnable;

    [[nodiscard]] BattingPanelVO values() const { return _values; }
    void setValues(const BattingPanelVO& values);

    /// For each batsman, the texts of his cells.
    [[nodiscard]] QVariantList lines() const;

    /// For each batsman, what tells his name from the others' where it is cut.
    [[nodiscard]] QStringList nameTails() const;

signals:
    void changed();

private:
    BattingPanelVO _values;
};

} // namespace ui
