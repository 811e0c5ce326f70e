/*
 * Replaces the year part of a Qt calendar's heading with a button and a spin box that work in
 * shifted years. The calendar holds the only real year: showYear() adds the offset for display and
 * finishEdit() takes it off before moving the calendar. Button and spin box take turns in the same
 * place, and whether the spin box is hidden tells if an entry is still open.
 */
#include "platform/forms/CalendarYearHeading.h"

#include "platform/forms/BuddhistEra.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace forms {

CalendarYearHeading::CalendarYearHeading(QCalendarWidget& calendar) : QObject(&calendar), m_calendar(calendar)
{
    // These are the object names Qt gives its own heading parts. If one is not found, nothing is
    // connected, Qt's heading stays as it is, and button() and edit() return null.
    auto* bar = calendar.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* qtButton = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* qtEdit = calendar.findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    auto* layout = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    if (!bar || !qtButton || !qtEdit || !layout)
        return;

    // Drawn as Qt's year button: raised on hover, in the heading's text colour.
    m_button = new QToolButton(bar);
    m_button->setObjectName(QStringLiteral("buddhistYearButton"));
    m_button->setAutoRaise(true);
    m_button->setToolButtonStyle(qtButton->toolButtonStyle());
    // The heading keeps the button's room while the spin box stands there.
    QSizePolicy policy = qtButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_button->setSizePolicy(policy);
    m_button->setFocusPolicy(qtButton->focusPolicy());
    m_button->setFont(qtButton->font());
    QPalette palette = qtButton->palette();
    palette.setColor(QPalette::ButtonText, palette.color(QPalette::HighlightedText));
    m_button->setPalette(palette);
    // replaceWidget hands back the old layout item, which the caller must delete; the Qt button
    // itself lives on and is only hidden.
    delete layout->replaceWidget(qtButton, m_button);
    qtButton->hide();
    qtEdit->hide();

    m_edit = new QSpinBox(bar);
    m_edit->setObjectName(QStringLiteral("buddhistYearEdit"));
    m_edit->setFont(qtEdit->font());
    m_edit->setButtonSymbols(qtEdit->buttonSymbols());
    m_edit->hide();
    m_edit->installEventFilter(this);

    connect(m_button, &QToolButton::clicked, this, &CalendarYearHeading::startEdit);
    connect(m_edit, &QSpinBox::editingFinished, this, &CalendarYearHeading::finishEdit);
    connect(&calendar, &QCalendarWidget::currentPageChanged, this, &CalendarYearHeading::showYear);
    showYear();
}

void CalendarYearHeading::showYear()
{
    m_button->setText(QString::number(m_calendar.yearShown() + kBuddhistEraOffset));
}

void CalendarYearHeading::startEdit()
{
    // The limits are shifted like the value: a calendar starting in 2000 lets the box go down to
    // 2543.
    m_edit->setRange(m_calendar.minimumDate().year() + kBuddhistEraOffset,
                     m_calendar.maximumDate().year() + kBuddhistEraOffset);
    m_edit->setValue(m_calendar.yearShown() + kBuddhistEraOffset);
    // The spin box is in no layout, so it is placed over the button by hand, wider than it if its
    // digits need the room.
    m_edit->setGeometry(m_button->x(), m_button->y(), std::max(m_edit->sizeHint().width(), m_button->width()),
                        m_button->height());
    m_button->hide();
    m_edit->show();
    m_edit->raise();
    m_edit->selectAll();
    m_edit->setFocus();
}

void CalendarYearHeading::finishEdit()
{
    // Hiding the box or moving the focus can send editingFinished again; a hidden box means that
    // Enter or Esc has already ended the entry.
    if (m_edit->isHidden())
        return;
    // Enter is caught before the spin box sees it, so the typed text is turned into the value
    // here.
    m_edit->interpretText();
    const int year = m_edit->value() - kBuddhistEraOffset;
    m_edit->hide();
    m_button->show();
    // The selected day goes with the year (29 February to the 28th), so
    // that the day picked next is the one the heading shows.
    const QDate selected = m_calendar.selectedDate();
    // With 29 February 2024 selected and 2568 typed, year is 2025, one year is added and 28
    // February 2025 is selected.
    if (selected.isValid())
        m_calendar.setSelectedDate(selected.addYears(year - selected.year()));
    m_calendar.setCurrentPage(year, m_calendar.monthShown());
    showYear();
    m_calendar.setFocus();
}

// The box is hidden before the focus moves, so an editingFinished sent by the move finds it hidden
// and the typed year is dropped.
void CalendarYearHeading::cancelEdit()
{
    m_edit->hide();
    m_button->show();
    m_calendar.setFocus();
}

bool CalendarYearHeading::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Esc end the year's entry here: they never reach the window,
    // where they would pick a day or close the calendar.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            finishEdit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancelEdit();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace forms
