#pragma once

#include "ui/kit/dialogs/AlertVO.h"
#include "ui/kit/stage/Popup.h"

namespace ui {

/// The dialog of every notice and every yes/no question. Either answer closes it as accepted, with
/// its AlertVO as the result.
class CustomAlert : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("Skin", "AlertSkin")
    Q_PROPERTY(ui::AlertVO info READ info NOTIFY infoChanged)
    Q_PROPERTY(QVariantList paragraphs READ paragraphs NOTIFY infoChanged)

public:
    using Popup::open;
    using Popup::Popup;

    [[nodiscard]] AlertVO info() const { return _info; }
    void setInfo(const AlertVO& info);

    void open(const AlertVO& info);

    /// The content in parts, each with its "text", and whether it is a "command": a command is
    /// shown on a line of its own, never broken, and the text around it is kept together.
    [[nodiscard]] QVariantList paragraphs() const;

    Q_INVOKABLE void answer(bool firstButton);

signals:
    void infoChanged();

protected:
    void dismiss() override { answer(_info.onlyOk); }

private:
    AlertVO _info;
};

} // namespace ui
