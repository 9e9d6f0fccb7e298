#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// The whole content of a notice or a question, and the answer to it.
struct AlertVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(bool onlyOk MEMBER onlyOk)
    Q_PROPERTY(QString ok_lbl MEMBER ok_lbl)
    Q_PROPERTY(QString can_lbl MEMBER can_lbl)
    Q_PROPERTY(QVariantList paragraphs READ paragraphs)

public:
    static inline const QString YES_NO = QStringLiteral("YESNO");
    static inline const QString OK_CAN = QStringLiteral("OKCAN");

    AlertVO() : AlertVO(QString()) {}
    explicit AlertVO(QString heading, QString text = {}, QString trigger = {},
                     QString buttonType = YES_NO, bool isNotice = false);

    /// A notice: it has no trigger, and one button.
    [[nodiscard]] static AlertVO notice(const QString& heading, const QString& text,
                                        const QString& buttonType = OK_CAN);

    /// The content in parts, each with its "text", and whether it is a "command": a command is
    /// shown on a line of its own, never broken, and the text around it is kept together.
    [[nodiscard]] QVariantList paragraphs() const;

    QString title;
    QString content;
    QString triggerer; ///< Which question this is: a trigger of Constants.
    QString type;
    bool onlyOk;
    QString ok_lbl;
    QString can_lbl;
    QStringList commands;    ///< Paragraphs of the content that are to be typed as they stand.
    bool resultData = false; ///< True when the first button was the answer.

    bool operator==(const AlertVO&) const = default;
};

} // namespace ui
