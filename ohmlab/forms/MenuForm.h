#pragma once
// A menu window: headings and circuit pictures, each picture opening one
// form. Menus keep no state.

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
    int opens;  // the form it shows: 3 for Form3
};

struct MenuDesign {
    int number;  // 1 for Form1
    const char* caption;
    QPoint screen;
    QSize client;
    ui::SystemColor background;
    std::vector<MenuLabel> labels;
    std::vector<MenuPicture> pictures;
};

class MenuForm : public ui::Form {
public:
    explicit MenuForm(const MenuDesign& design);

protected:
    void build() override;

private:
    const MenuDesign& d_;
};

}  // namespace ohm
