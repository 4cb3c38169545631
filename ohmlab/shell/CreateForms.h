#pragma once
namespace ui {
class Application;
}

namespace ohm {

// All twenty windows, Form1 first (it becomes the main window), then Form2 … Form20.
void createForms(ui::Application& app);

}  // namespace ohm
