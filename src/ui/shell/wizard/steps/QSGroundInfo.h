#pragma once

#include "ui/shell/wizard/steps/QSFormView.h"

namespace store {
struct Person;
}

namespace ui {

struct TypedOfficials;
struct WizardRecords;

/// The fourth step: the ground with its bowling ends, the umpires and the match referee.
class QSGroundInfo : public ui::QSFormView {
    Q_OBJECT
    QML_ELEMENT

public:
    QSGroundInfo();

protected:
    void activated() override;

private:
    void bindGround();
    void bindOfficial(const QString& field, const QString& heading,
                      const QList<store::Person>& known, store::Person TypedOfficials::*typed,
                      store::Person WizardRecords::*picked);
};

} // namespace ui
