#pragma once

#include "store/InitDatabase.h"
#include "ui/kit/stage/Stage.h"

namespace ui {

class Tallyo;

/// The window with the whole application started in it, on the home screen.
class MainWindow : public Stage {
public:
    /// A test or a tool names another database than the scorer's own.
    explicit MainWindow(const store::InitDatabase& database = {});

    /// Makes the window behind the splash picture, and shows it.
    [[nodiscard]] static std::unique_ptr<MainWindow>
    launch(const store::InitDatabase& database = {});

    [[nodiscard]] Tallyo& application() const;
};

} // namespace ui
