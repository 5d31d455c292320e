#pragma once
// Painting in a window drawn smaller than the game's own size (zoom fit).
// At a scale factor below 1 Qt 6.4 sizes and places the widgets and maps the
// input, but its painters never draw smaller than the device's pixels: text
// and pictures would come out at full size, cut off by their shrunken
// widgets. So every widget the view makes scales its own painter
// (Scaled<QPushButton>, ...); at a factor of 1 or more nothing changes.
class QPainter;
class QWidget;

namespace vx::qt {

// Makes `painter`, just begun on `widget`, draw the widget's coordinates at
// the window's scale when that is below 1, smoothing pictures.
void scaleDown(const QWidget& widget, QPainter& painter);

template <class Base>
class Scaled : public Base {
public:
    using Base::Base;

protected:
    void initPainter(QPainter* painter) const override
    {
        Base::initPainter(painter);
        scaleDown(*this, *painter);
    }
};

} // namespace vx::qt
