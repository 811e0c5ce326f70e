#pragma once

#include "platform/forms/Control.h"

namespace forms {

// The system dialogs for files and fonts. Settings persist between uses
// (FileName too, so a cancelled dialog leaves the last pick). With
// CancelError on, Cancel raises error 32755; off, Cancel changes nothing
// (a font dialog then keeps its presets). The file dialogs are the
// program's (ChooseFile): they open in InitDir, or the folder of FileName,
// when that is outside the program folder, and take a typed name as it
// stands; ShowSave refuses the program's own files. Under test the answers
// come from ScriptedDialogs.
class CommonDialog : public Control {
public:
    // Flags the windows use.
    enum : int {
        cdlOFNOverwritePrompt = 0x2,
        cdlOFNHideReadOnly = 0x4,
        cdlOFNFileMustExist = 0x1000,
        cdlCFScreenFonts = 0x1,
        cdlCFPrinterFonts = 0x2,
        cdlCFBoth = 0x3,
        cdlCFNoStyleSel = 0x100000,
    };

    CommonDialog(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("CommonDialog"); }

    // "description|pattern;pattern|description|pattern"
    QString Filter;
    int FilterIndex = 1;
    QString DialogTitle;
    QString FileName;
    // The file name without its folder.
    QString FileTitle() const;
    // Added to a typed name without extension.
    QString DefaultExt;
    QString InitDir;
    int Flags = 0;
    bool CancelError = false;

    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;

    void ShowOpen();
    void ShowSave();
    void ShowFont();

private:
    void showFile(bool save);
    void cancelled();
};

}  // namespace forms
