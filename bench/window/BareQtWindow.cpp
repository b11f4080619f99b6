// The floor of start-up for a Qt program: a frameless 570 x 460 window that paints nothing.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle("BareQt");
    window.setFixedSize(570, 460);
    window.show();
    return QApplication::exec();
}
