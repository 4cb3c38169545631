// The yardstick for ohmlab's start-up: a Qt program that shows one empty
// window of Form1's size and title, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Обобщеный закон Ома "));
    window.move(201, 128);
    window.setFixedSize(1046, 553);
    window.show();
    return app.exec();
}
