#include "platform/forms/WholeTextTip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace forms {

namespace {

// The blank a line edit keeps on either side of its text.
constexpr int kLineEditTextMargin = 2;

}  // namespace

QString wholeTextTip(const QString& text, const QFont& font, int room)
{
    const QString whole = text.trimmed();
    if (whole.isEmpty() || whole.contains(QLatin1Char('\n')))
        return {};
    return QFontMetrics(font).horizontalAdvance(whole) > room ? whole : QString();
}

int lineEditTextRoom(const QLineEdit& edit)
{
    // As the edit lays out its text: the style's contents part, less the
    // text margins and the blank either side; a text one pixel short of
    // the room is drawn scrolled already.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * kLineEditTextMargin - 1;
}

WholeTextTip::WholeTextTip(QLineEdit& edit, std::function<QString()> ownTip)
    : QObject(&edit), m_edit(edit), m_ownTip(std::move(ownTip))
{
    edit.installEventFilter(this);
    QObject::connect(&edit, &QLineEdit::textChanged, this, [this] { update(); });
    update();
}

void WholeTextTip::update()
{
    const QString whole = m_edit.echoMode() == QLineEdit::Normal
        ? wholeTextTip(m_edit.text(), m_edit.font(), lineEditTextRoom(m_edit))
        : QString();
    const QString tip = whole.isEmpty() ? m_ownTip() : whole;
    if (tip != m_edit.toolTip())
        m_edit.setToolTip(tip);
}

bool WholeTextTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == &m_edit)
            update();
        break;
    default: break;
    }
    return false;
}

}  // namespace forms
