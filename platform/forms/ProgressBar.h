#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A progress bar from Min to Max (0 to 100 by default).
class ProgressBar : public Control {
public:
    ProgressBar(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("ProgressBar"); }

    double Min() const { return m_min; }
    void setMin(double min);
    double Max() const { return m_max; }
    void setMax(double max);
    double Value() const { return m_value; }
    // Outside Min..Max raises 380.
    void setValue(double value);

private:
    void show();
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
};

}  // namespace forms
