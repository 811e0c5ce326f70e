#include "platform/forms/ServerWaitWindow.h"

#include "platform/os/App.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace forms {

namespace {

// The widest the window grows, in average characters of its font: a long
// server name is cut in its middle, and the whole name goes in its tip.
constexpr int kWidestChars = 56;

QString whatText(ado::ServerWaitKind kind)
{
    return kind == ado::ServerWaitKind::Connect ? QStringLiteral("กำลังเชื่อมต่อเครื่องแม่ข่าย %1 …")
                                                : QStringLiteral("กำลังรอเครื่องแม่ข่าย %1 …");
}

// Whole seconds: those waited so far, of the deadline rounded up.
QString waitedText(qint64 waited, qint64 deadline)
{
    const qint64 seconds = std::max<qint64>(0, waited) / 1000;
    const qint64 limit = (std::max<qint64>(0, deadline) + 999) / 1000;
    return QStringLiteral("รอมาแล้ว %1 จาก %2 วินาที กด ยกเลิก เพื่อเลิกรอ").arg(seconds).arg(limit);
}

}  // namespace

ServerWaitWindow::ServerWaitWindow()
    : m_what(new QLabel(this)), m_waited(new QLabel(this)), m_cancel(new QPushButton(QStringLiteral("ยกเลิก"), this))
{
    setObjectName(QStringLiteral("serverWait"));
    setWindowTitle(os::App::Title());
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_what->setObjectName(QStringLiteral("what"));
    m_waited->setObjectName(QStringLiteral("waited"));
    m_waited->setWordWrap(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_what);
    layout->addWidget(m_waited);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The button, Esc and the close box all reject the dialog.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { m_givenUp = true; });
}

void ServerWaitWindow::showWait(const ado::ServerWaitState& state)
{
    const QFontMetrics metrics(m_what->font());
    const int widest = metrics.averageCharWidth() * kWidestChars;
    const QString pattern = whatText(state.kind);
    const int room = std::max(metrics.averageCharWidth() * 8,
                              widest - metrics.horizontalAdvance(pattern.arg(QString())));
    m_what->setText(pattern.arg(metrics.elidedText(state.server, Qt::ElideMiddle, room)));
    m_what->setToolTip(state.server);
    m_waited->setMaximumWidth(widest);
    m_waited->setText(waitedText(state.waited, state.deadline));
    if (isVisible())
        return;
    // The program may show its busy pointer: the cancel button takes an arrow.
    if (!m_arrow)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    m_arrow = true;
    // Kept above the window the user works in by the window manager.
    QWidget* over = QApplication::activeWindow();
    if (over && over != this) {
        create();
        if (windowHandle() && over->windowHandle())
            windowHandle()->setTransientParent(over->windowHandle());
    }
    adjustSize();
    place(over);
    show();
    raise();
    activateWindow();
    m_cancel->setFocus();
}

ServerWaitWindow::~ServerWaitWindow()
{
    if (m_arrow)
        QGuiApplication::restoreOverrideCursor();
}

void ServerWaitWindow::place(const QWidget* over)
{
    // Over the middle of the window the user works in, inside its screen.
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QPoint middle = over ? over->frameGeometry().center() : room.center();
    const QSize size = frameSize().expandedTo(sizeHint());
    const int x = std::clamp(middle.x() - size.width() / 2, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(middle.y() - size.height() / 2, room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    move(x, y);
}

}  // namespace forms
