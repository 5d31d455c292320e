// Edits (one line) and memos (wrapped lines): the text is the control's
// caption; what the player types goes to the model as it is typed.
#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "ui/qt/container_painter.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/scaled_painting.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace vx::qt {

namespace {

void typed(WidgetHost& host, TextControl& c, const std::string& text)
{
    host.input({.kind = UserInput::Kind::Text, .form = c.form(), .control = &c, .text = text});
}

// Font, colours and text; `shown` and `show` read and write the widget's text.
template <class W, class Shown, class Show>
void syncText(WidgetHost& host, const Control& c, W& w, Shown shown, Show show)
{
    syncFont(host, c, w, QPalette::Text);
    setPaletteColor(w, QPalette::Base, toQColor(c.color() == clNone ? clWhite : c.color()));
    const QString text = QString::fromStdString(c.caption());
    if ((w.*shown)() != text) {
        QSignalBlocker block(w);
        (w.*show)(text);
    }
}

} // namespace

const KindWidget kEditWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        auto* e = new Scaled<QLineEdit>(parent);
        auto& edit = static_cast<TextControl&>(c);
        QObject::connect(e, &QLineEdit::textEdited, e,
                         [&host, &edit](const QString& t) { typed(host, edit, t.toStdString()); });
        return e;
    },
    .sync = [](WidgetHost& host, Control& c,
               QWidget& w) { syncText(host, c, static_cast<QLineEdit&>(w), &QLineEdit::text, &QLineEdit::setText); },
};

const KindWidget kMemoWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        auto* m = new Scaled<QPlainTextEdit>(parent);
        // The text is painted on the viewport, which the document lays out
        // for; it is set up as the memo's own one was.
        auto* viewport = new Scaled<QWidget>;
        viewport->setBackgroundRole(QPalette::Base);
        viewport->setAutoFillBackground(true);
        viewport->setCursor(Qt::IBeamCursor);
        m->setViewport(viewport);
        m->document()->documentLayout()->setPaintDevice(viewport);
        m->setFrameShape(QFrame::NoFrame);
        // A plain memo: wrapped lines, no scroll bars.
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto& memo = static_cast<TextControl&>(c);
        QObject::connect(m, &QPlainTextEdit::textChanged, m,
                         [&host, &memo, m] { typed(host, memo, m->toPlainText().toStdString()); });
        return m;
    },
    .sync =
        [](WidgetHost& host, Control& c, QWidget& w) {
            syncText(host, c, static_cast<QPlainTextEdit&>(w), &QPlainTextEdit::toPlainText,
                     &QPlainTextEdit::setPlainText);
        },
};

} // namespace vx::qt
