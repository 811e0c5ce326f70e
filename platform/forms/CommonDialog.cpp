/*
 * Collects the settings held in public fields into a file request or a font dialog and writes the
 * user's choice back to the same fields. The fields change only after a choice is accepted. Each
 * cancelled path goes through cancelled(), which either raises an error or returns so that the
 * caller leaves with the fields untouched.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/forms/ActivationReturn.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/FontSubstitution.h"
#include "platform/vb/Error.h"

#include <QFileInfo>
#include <QFontDialog>

namespace forms {

namespace {

// "txt files (*.txt)|*.txt" as Qt's "txt files (*.txt) (*.txt)": the
// patterns go last in brackets, where Qt reads them, whatever the
// description holds.
QStringList nameFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Takes the parts in pairs and drops a description without a pattern at the end.
    // "Text|*.txt;*.csv" gives "Text (*.txt *.csv)", and an empty filter gives no entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        out << parts[i].trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

}  // namespace

CommonDialog::CommonDialog(Container& container, const QString& name) : Control(container, name) {}

QString CommonDialog::FileTitle() const
{
    return FileName.isEmpty() ? QString() : QFileInfo(FileName).fileName();
}

void CommonDialog::cancelled()
{
    if (CancelError)
        vb::Raise(vb::ErrNo::CancelError, {}, Name());
}

void CommonDialog::ShowOpen()
{
    showFile(false);
}

void CommonDialog::ShowSave()
{
    showFile(true);
}

void CommonDialog::showFile(bool save)
{
    FileRequest request;
    request.parent = qtWidget(Parent());
    request.title = DialogTitle;
    request.save = save;
    request.nameFilters = nameFilters(Filter);
    // FilterIndex counts from 1, the request from 0.
    request.filterIndex = FilterIndex - 1;
    request.defaultSuffix = DefaultExt;
    request.folder = InitDir;
    request.name = FileName;
    request.confirmReplace = (Flags & cdlOFNOverwritePrompt) != 0;
    const QString chosen = ChooseFile(request);
    // An empty name means that nothing was chosen.
    if (chosen.isEmpty()) {
        cancelled();
        return;
    }
    FileName = chosen;
}

void CommonDialog::ShowFont()
{
    const QString presetName = FontName.isEmpty() ? os::FontSubstitution::defaultOriginalName() : FontName;
    const double presetSize = FontSize > 0 ? FontSize : os::FontSubstitution::defaultPointSize;
    ScriptedDialogs::FontChoice choice;
    bool accepted = false;
    // Two levels of optional: an empty outer one means no scripted answer, so the real dialog
    // opens. An outer one holding an empty inner one is a scripted cancel.
    if (const auto scripted = ScriptedDialogs::takeFont()) {
        if (*scripted) {
            choice = **scripted;
            accepted = true;
        }
    } else {
        // The dialog starts with the family that FontSubstitution gives for the preset name, which
        // may differ from that name.
        QFont initial(os::FontSubstitution::family(presetName));
        initial.setPointSizeF(presetSize);
        initial.setBold(FontBold);
        initial.setItalic(FontItalic);
        QFontDialog dialog(initial, qtWidget(Parent()));
        dialog.setOption(QFontDialog::DontUseNativeDialog, true);
        const ActivationReturn giveBack;
        if (dialog.exec() == QDialog::Accepted) {
            const QFont f = dialog.selectedFont();
            // The preset's stand-in left as it was is still the preset.
            choice.name = f.family() == initial.family() ? presetName : f.family();
            choice.size = f.pointSizeF();
            choice.bold = f.bold();
            choice.italic = f.italic();
            accepted = true;
        }
    }
    if (!accepted) {
        cancelled();
        return;
    }
    // Reached only after acceptance, so a cancelled dialog keeps even an empty FontName or a zero
    // FontSize, not the defaults used to open it.
    FontName = choice.name;
    FontSize = choice.size;
    // Without style selection the dialog still reports the face's weight.
    FontBold = choice.bold;
    FontItalic = choice.italic;
}

}  // namespace forms
