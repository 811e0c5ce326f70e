#pragma once

#include <QObject>

class QCalendarWidget;
class QSpinBox;
class QToolButton;

namespace forms {

// The year in a calendar's heading, in the Buddhist era. Qt's heading shows
// the Christian year and edits it in a spin box of Christian years; both are
// put aside for a button showing the Buddhist year that, clicked, opens a
// spin box of Buddhist years in its place. Enter or leaving the box moves the
// calendar (and its selected day) to that year; Esc keeps the year shown.
// The calendar's dates stay Christian: only what is shown changes.
class CalendarYearHeading : public QObject {
public:
    // Owned by the calendar.
    explicit CalendarYearHeading(QCalendarWidget& calendar);

    QToolButton* button() const { return m_button; }
    QSpinBox* edit() const { return m_edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showYear();
    void startEdit();
    void finishEdit();
    void cancelEdit();

    QCalendarWidget& m_calendar;
    QToolButton* m_button = nullptr;
    QSpinBox* m_edit = nullptr;
};

}  // namespace forms
