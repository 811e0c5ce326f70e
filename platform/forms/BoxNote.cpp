#include "platform/forms/BoxNote.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace forms::boxnote {

namespace {

constexpr int kShownMs = 5000;

// Takes a note away as soon as its box takes no more typing: disabled (a
// record's Cancel or Save ends its editing), made read-only, or hidden
// (its window closed). What the note said of the typing is then over.
class BoxWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct Note {
    QPointer<QLabel> label;
    QPointer<QTimer> timer;
    QPointer<QWidget> box;
    BoxWatch watch;
};

Note& note()
{
    static Note n;
    return n;
}

bool BoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    Note& n = note();
    if (watched != n.box.data() || !n.label)
        return false;
    const auto* box = static_cast<QWidget*>(watched);
    const bool over = (event->type() == QEvent::EnabledChange && !box->isEnabled())
                      || (event->type() == QEvent::ReadOnlyChange && box->property("readOnly").toBool())
                      || event->type() == QEvent::Hide;
    if (over)
        n.label->hide();
    return false;
}

// The box the note is of, watched while it is.
void watchBox(Note& n, QWidget& box)
{
    if (n.box == &box)
        return;
    if (n.box)
        n.box->removeEventFilter(&n.watch);
    n.box = &box;
    box.installEventFilter(&n.watch);
}

// The note of the window `owner`: a window of its own, as a tool tip is,
// so that nothing of the window moves for it; it takes neither focus nor
// keys, and goes with the window.
Note& noteOf(QWidget* owner)
{
    Note& n = note();
    if (n.label && n.label->parentWidget() != owner)
        delete n.label.data();
    if (!n.label) {
        n.label = new QLabel(owner);
        n.label->setObjectName(QStringLiteral("boxNote"));
        n.label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        n.label->setAttribute(Qt::WA_ShowWithoutActivating);
        n.label->setStyleSheet(QStringLiteral(
            "QLabel { background: #ffffe1; color: #000000; border: 1px solid #808080; padding: 2px 4px; }"));
        n.timer = new QTimer(n.label);
        n.timer->setSingleShot(true);
        QObject::connect(n.timer, &QTimer::timeout, n.label, &QWidget::hide);
    }
    return n;
}

}  // namespace

void show(QWidget& box, const QString& text)
{
    Note& n = noteOf(box.window());
    watchBox(n, box);
    n.label->setText(text);
    n.label->adjustSize();
    n.label->move(box.mapToGlobal(QPoint(0, box.height() + 1)));
    n.label->show();
    n.label->raise();
    n.timer->start(kShownMs);
}

QString shown()
{
    const Note& n = note();
    return n.label && n.label->isVisible() ? n.label->text() : QString();
}

void hide()
{
    Note& n = note();
    if (n.label)
        n.label->hide();
}

}  // namespace forms::boxnote
