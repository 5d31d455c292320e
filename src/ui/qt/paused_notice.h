#pragma once
// The plain "Paused" notice the view lays over the main window while the game
// is paused. It is the view's own drawing, not a control of the game: clicks
// pass through it and the model never sees it.
#include <QWidget>

namespace vx::qt {

class PausedNotice final : public QWidget {
public:
    explicit PausedNotice(QWidget* client);
    // Shown, centred and on top while `paused`; hidden otherwise.
    void follow(bool paused);

protected:
    void initPainter(QPainter* painter) const override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vx::qt
