#pragma once

// The Qt line edit that shows a text box of a window, for the tests that
// measure what the box shows or type into it as a user does.

#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QLineEdit>

namespace shownline {

// Found by a marker text set into the box for the search, then taken back.
inline QLineEdit* lineEditOf(forms::TextBox& box)
{
    const QString was = box.Text();
    const QString marker = QStringLiteral("the box looked for");
    box.setText(marker);
    QLineEdit* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* line = qobject_cast<QLineEdit*>(widget); line && line->text() == marker)
            found = line;
    }
    box.setText(was);
    return found;
}

}  // namespace shownline
