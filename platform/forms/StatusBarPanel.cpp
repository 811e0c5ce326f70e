/*
 * Holds a panel's values and passes each change on to its label or its bar. Changes of text,
 * style, tip or alignment go straight to the label; those that can move other panels make the bar
 * lay out all of them again.
 */
#include "platform/forms/StatusBarPanel.h"

#include "platform/forms/BuddhistEra.h"
#include "platform/forms/StatusBar.h"

#include <QDateTime>
#include <QLabel>

namespace forms {

StatusBarPanel::StatusBarPanel(StatusBar& bar, int index, const QString& key)
    : m_bar(bar), m_index(index), m_key(key)
{
}

QString StatusBarPanel::Text() const
{
    // The date as the program's dates read, day first and in the Buddhist
    // era; the time in hours and minutes.
    if (m_style == sbrDate)
        return buddhistDateText(QDate::currentDate());
    if (m_style == sbrTime)
        return QTime::currentTime().toString(QStringLiteral("HH:mm"));
    return m_text;
}

// On a date or time panel the text is stored but not seen, since show() writes what Text() gives.
void StatusBarPanel::setText(const QString& text)
{
    m_text = text;
    show();
    // Only a content-sized panel's width depends on its text.
    if (m_autoSize == sbrContents)
        m_bar.layoutPanels();
}

void StatusBarPanel::show()
{
    if (m_label)
        m_label->setText(Text());
}

void StatusBarPanel::setToolTipText(const QString& text)
{
    m_toolTip = text;
    if (m_label)
        m_label->setToolTip(text);
}

void StatusBarPanel::setStyle(int style)
{
    m_style = style;
    show();
}

void StatusBarPanel::setAutoSize(int mode)
{
    m_autoSize = mode;
    m_bar.layoutPanels();
}

void StatusBarPanel::setWidth(int twips)
{
    m_width = twips;
    m_bar.layoutPanels();
}

void StatusBarPanel::setMinWidth(int twips)
{
    m_minWidth = twips;
    m_bar.layoutPanels();
}

void StatusBarPanel::setAlignment(int alignment)
{
    m_alignment = alignment;
    if (!m_label)
        return;
    // A value other than 1 or 2 aligns left.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignHCenter : alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
    m_label->setAlignment(h | Qt::AlignVCenter);
}

void StatusBarPanel::setVisible(bool visible)
{
    m_visible = visible;
    // A hidden panel gives up its width and gap, which the springs then share.
    m_bar.layoutPanels();
}

}  // namespace forms
