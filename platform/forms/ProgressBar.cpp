/*
 * Maps a value between two limits onto a Qt bar that counts in whole steps; the setters store
 * their number, then call show() to place the bar.
 */
#include "platform/forms/ProgressBar.h"

#include "platform/vb/Error.h"

#include <QProgressBar>

#include <cmath>

namespace forms {

namespace {
constexpr int kSteps = 10000;  // the bar's own resolution
}

ProgressBar::ProgressBar(Container& container, const QString& name) : Control(container, name)
{
    auto* bar = new QProgressBar(parentWidget());
    bar->setRange(0, kSteps);
    bar->setTextVisible(false);
    attach(bar);
}

void ProgressBar::setMin(double min)
{
    m_min = min;
    m_value = std::max(m_value, min);
    show();
}

void ProgressBar::setMax(double max)
{
    m_max = max;
    m_value = std::min(m_value, max);
    show();
}

void ProgressBar::setValue(double value)
{
    if (value < m_min || value > m_max)
        vb::Raise(380, {}, Name());
    m_value = value;
    show();
}

void ProgressBar::show()
{
    const double span = m_max - m_min;
    // With limits 0 and 100, 33.333 lands on step 3333. An empty range would divide by zero, so it
    // shows as 0.
    const int at = span > 0 ? int(std::lround((m_value - m_min) / span * kSteps)) : 0;
    static_cast<QProgressBar*>(widget())->setValue(at);
}

}  // namespace forms
