#pragma once

#include <QImage>
#include <QRasterWindow>

namespace ui {

/// The picture that shows while the application starts.
class OrbelsSplash : public QRasterWindow {
public:
    OrbelsSplash();

    /// Shows it now, before the event loop runs. Start-up never waits for it.
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage _picture;
};

} // namespace ui
