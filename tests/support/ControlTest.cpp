/*
 * Sets up a 1024 x 768 stage whose content, a Bench, takes as its skin the QML that a test passes
 * to show().
 */
#include "support/ControlTest.h"

namespace support {
namespace {

struct Bench : ui::Skinnable {
    using Skinnable::loadSkin;
    using Skinnable::skin;
};

} // namespace

ControlTest::ControlTest()
{
    stage.setContent(std::make_unique<Bench>());
    scorer.resize({1024, 768});
}

QQuickItem& ControlTest::show(const QByteArray& qml)
{
    QQmlComponent component(&stage.engine());
    component.setData("import QtQuick; import QtQuick.Layouts; import Tallyo.Kit\n" + qml,
                      QUrl(QStringLiteral("qrc:/Bench.qml")));
    // The cast holds only while the stage's content is the Bench that the constructor made.
    auto& bench = static_cast<Bench&>(*stage.content());
    bench.loadSkin(component);
    return *bench.skin();
}

} // namespace support
