/*
 * Paints one picture unscaled in a window of its size, centred on the screen.
 */
#include "ui/shell/application/OrbelsSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace ui {

OrbelsSplash::OrbelsSplash() : _picture(u":/icons/splash.jpg"_s)
{
    setFlags(Qt::SplashScreen);
    QRect place = _picture.rect();
    place.moveCenter(screen()->geometry().center());
    setGeometry(place);
}

void OrbelsSplash::present()
{
    show();
    // Handles pending events and syncs with the window system, without which the picture might not
    // be painted until start-up is over.
    QGuiApplication::sync();
}

void OrbelsSplash::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).drawImage(0, 0, _picture);
}

} // namespace ui
