/*
 * Shows a bar of record buttons and keeps one recordset, one cursor and the bound controls in
 * step. Button clicks and calls from code meet in move(), which lets the cursor settle the record
 * being left before the recordset moves. A refresh of the records comes back through a listener
 * that announces changed data members.
 */
#include "platform/forms/Adodc.h"

#include "platform/forms/EntryGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace forms {

// m_cursor is built over the recordset inside m_data, so m_data has to stay declared before it.
Adodc::Adodc(Container& container, const QString& name)
    : Control(container, name), m_cursor(m_data.Recordset())
{
    auto* bar = new QWidget(parentWidget());
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    const auto button = [this, bar, layout](Qt::ArrowType arrow, const QString& text, const char* move, auto onClick) {
        auto* b = new QToolButton(bar);
        if (text.isEmpty())
            b->setArrowType(arrow);
        else
            b->setText(text);
        // A click leaves the focus in the box being edited, so no loss of focus marks the end of
        // typing; move() calls WillLeaveRecord itself.
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, bar, [this, move, onClick] { guardEntry({*this, move}, onClick); });
        layout->addWidget(b);
        return b;
    };
    button(Qt::NoArrow, QStringLiteral("|<"), "MoveFirst", [this] { MoveFirst(); });
    button(Qt::LeftArrow, {}, "MovePrevious", [this] { MovePrevious(); });
    auto* caption = new QLabel(name, bar);
    caption->setAlignment(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("caption"));
    layout->addWidget(caption, 1);
    button(Qt::RightArrow, {}, "MoveNext", [this] { MoveNext(); });
    button(Qt::NoArrow, QStringLiteral(">|"), "MoveLast", [this] { MoveLast(); });
    bar->setFocusPolicy(Qt::NoFocus);
    attach(bar);
    Move(0, 0, 2400, 330);
    m_refreshListener = m_data.onRefresh([this] { DataMembersChanged(); });
}

Adodc::~Adodc()
{
    // The listener holds `this`, so it is taken off before the members go.
    m_data.unsubscribe(m_refreshListener);
}

QString Adodc::Caption() const
{
    return widget()->findChild<QLabel*>(QStringLiteral("caption"))->text();
}

void Adodc::setCaption(const QString& caption)
{
    widget()->findChild<QLabel*>(QStringLiteral("caption"))->setText(caption);
}

void Adodc::Refresh()
{
    m_cursor.WillLeaveRecord();
    m_data.Refresh();
}

void Adodc::beforeFormLoad()
{
    if (ConnectionString().isEmpty() || RecordSource().trimmed().isEmpty())
        return;
    try {
        // An error is kept in m_lastError instead of stopping the window's load; a success clears
        // an earlier one.
        m_data.Refresh();
        m_lastError = vb::Error();
    } catch (const vb::Error& e) {
        m_lastError = e;
    }
}

DataCursor* Adodc::GetDataMember(const QString&)
{
    return &m_cursor;
}

void Adodc::move(int direction)
{
    ado::Recordset& rs = m_data.Recordset();
    if (rs.State() != ado::adStateOpen || !rs.HasRecords())
        return;
    m_cursor.WillLeaveRecord();
    switch (direction) {
    case -2: rs.MoveFirst(); break;
    case -1:
        rs.MovePrevious();
        // Stepping back from the first record lands before it, so MoveFirst returns to it and a
        // record stays current.
        if (rs.IsBOF())
            rs.MoveFirst();
        break;
    case 1:
        rs.MoveNext();
        if (rs.IsEOF())
            rs.MoveLast();
        break;
    default: rs.MoveLast(); break;
    }
}

void Adodc::MoveFirst()
{
    move(-2);
}

void Adodc::MovePrevious()
{
    move(-1);
}

void Adodc::MoveNext()
{
    move(1);
}

void Adodc::MoveLast()
{
    move(2);
}

}  // namespace forms
