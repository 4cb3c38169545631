#pragma once
// ohmlab's windows as the entry point makes them: the twenty forms from
// their table, then what goes beyond the design: Form1's context menu
// («Проверь себя: случайная схема», «Задания для класса…»). The tests build
// the very same windows through it.

namespace ui {
class Application;
}

namespace ohm::app {

void createWindows(ui::Application& app);

}  // namespace ohm::app
