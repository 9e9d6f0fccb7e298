#pragma once

#include "store/InitDatabase.h"
#include "ui/kit/stage/Stage.h"

namespace ui {

class Tallyo;

/// The window with the whole application started in it, on the home screen.
class MainWindow : public Stage {
public:
    /// A test or a tool names another database than the scorer's own, or another screen than the
    /// primary one.
    explicit MainWindow(const store::InitDatabase& database = {}, QScreen* onScreen = nullptr);

    /// The size the layouts are drawn for, and the least that they are laid out in.
    static constexpr QSize designSize{1280, 800};
    static constexpr QSize leastSize{1024, 768};

    /// How large the window opens and how small it can be made, on a screen with that room for
    /// windows.
    struct Fit {
        QSize size;
        QSize minimum;
        bool operator==(const Fit&) const = default;
    };

    /// The design size where it fits, else as much of it as the room has: a window larger than its
    /// screen hides what lies beyond the edge, out of any reach, so the least size gives way too.
    [[nodiscard]] static Fit fitTo(const QSize& room);

    /// Makes the window behind the splash picture, and shows it.
    [[nodiscard]] static std::unique_ptr<MainWindow>
    launch(const store::InitDatabase& database = {});

    [[nodiscard]] Tallyo& application() const;
};

} // namespace ui
