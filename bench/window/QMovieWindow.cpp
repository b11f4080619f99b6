// The window as Qt's own widgets would make it: the message in a label, the GIF played by a QMovie
// in a label, a check box and a push button in a frameless 570 x 460 window, centred, in the
// same Japanese font. The yardstick of the program's memory and start-up.
// Usage: qmovie_window <gif>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setFont(QFont("IPAexGothic", 12));
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle("QMovieWindow");
    window.setFixedSize(570, 460);
    window.setStyleSheet("background: #FFFFF9");

    QLabel message("今日は 12,345文字 入力しました。", &window);
    message.setGeometry(0, 40, 570, 40);
    message.setAlignment(Qt::AlignCenter);
    message.setFont(QFont("IPAexGothic", 16));
    QMovie movie(argc > 1 ? argv[1] : "typing.gif");
    movie.setScaledSize({350, 235});
    QLabel picture(&window);
    picture.setGeometry(112, 93, 350, 235);
    picture.setMovie(&movie);
    QCheckBox check("次回から表示しない", &window);
    check.setGeometry(56, 384, 200, 33);
    QPushButton close("閉じる", &window);
    close.setGeometry(408, 376, 113, 50);
    QObject::connect(&close, &QPushButton::clicked, &window, &QWidget::close);

    window.move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                window.rect().center());
    movie.start();
    window.show();
    return QApplication::exec();
}
