#include "platform/forms/WindowImage.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace forms {

bool SaveWindowImage(Form& form, const QString& pngPath)
{
    if (!form.Visible())
        form.Show();
    {
        NestedEventLoop loop;
        QApplication::processEvents();
    }
    QWidget* w = qtWidget(form);
    // A child of the main window is drawn with its frame.
    if (QWidget* frame = w->parentWidget(); frame && form.MDIChild())
        w = frame;
    return w->grab().save(pngPath, "PNG");
}

}  // namespace forms
