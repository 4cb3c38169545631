#pragma once
// A menu window: headings and circuit pictures, each picture opening one
// window. Menus keep no state.

#include <initializer_list>
#include <vector>

#include "ui/form.h"

namespace ohm {

struct MenuLabel {
    const char* name;
    QPoint pos;
    int pixels;  // Times New Roman, bold
    const char* text;
};

struct MenuPicture {
    const char* name;
    QRect box;
    const char* art;
    void (*open)();  // shows the target through its global, read at click time
};

struct MenuDesign {
    ui::FormDesign form;
    std::initializer_list<MenuLabel> labels;
    std::initializer_list<MenuPicture> pictures;
};

class MenuForm : public ui::Form {
public:
    explicit MenuForm(const MenuDesign& design);

protected:
    void build() override;

private:
    std::vector<MenuLabel> labels_;
    std::vector<MenuPicture> pictures_;
};

ui::FormDesign menuWindow(const char* name, const char* caption, QPoint screen, QSize client,
                          ui::SystemColor background);

}  // namespace ohm
