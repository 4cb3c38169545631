// The yardstick for ohmlab's start-up: a Qt program that shows one window of
// Form1's size and title with one label in it (so its fonts are loaded, as
// any window with a text needs), and nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Обобщеный закон Ома "));
    window.move(201, 128);
    window.setFixedSize(1046, 553);
    QLabel label(QStringLiteral("Выберите тип схемы"), &window);
    label.move(368, 48);
    window.show();
    return app.exec();
}
