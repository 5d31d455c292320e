// For scale beside the game in bench/x11_loop.sh: a bare Qt window whose
// 16 ms timer repaints a small square, the least a 16 ms game loop can cost;
// a key press repaints a second one, as a race repaints its score.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class Square final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.fillRect(int(frame_ % 100), 10, 10, 10, Qt::white);
        p.fillRect(120 + int(keys_ % 60), 10, 10, 10, Qt::white);
    }
    void keyPressEvent(QKeyEvent*) override
    {
        ++keys_;
        update(QRect(120, 10, 70, 10));
    }

public:
    long frame_ = 0;
    long keys_ = 0;
};
} // namespace

int main(int argc, char** argv)
{
    // Repaints go to the X server the plain way, as the game sends them.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    Square w;
    w.setWindowTitle("bare");
    w.resize(200, 40);
    w.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&w] {
        ++w.frame_;
        w.update(QRect(0, 10, 110, 10));
    });
    timer.start(16);
    return app.exec();
}
