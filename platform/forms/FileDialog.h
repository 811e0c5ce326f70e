#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace forms {

// What a window asks of a file dialog.
struct FileRequest {
    QWidget* parent = nullptr;
    QString title;
    bool save = false;
    QStringList nameFilters;  // Qt's form: "PDF (*.pdf)"
    int filterIndex = 0;      // of nameFilters
    // Saving: added, after a dot, to a name that does not end with it.
    QString defaultSuffix;
    // The folder the window names, and the name it proposes (which may
    // carry its folder); either may be empty (DialogStartFolder).
    QString folder;
    QString name;
    // Saving: the user is asked before an existing file is replaced.
    bool confirmReplace = false;

    // The folder the dialog opens in: that of a proposed name that has one,
    // else the one named, as DialogStartFolder allows.
    QString startFolder() const;
};

// Asks for a file: the answer a test scripted (ScriptedDialogs, the name
// taken as the dialog takes a typed one, a refused name shown as such), or
// the dialog below. The full path of the file chosen; empty when the user
// cancelled or the name was refused. The chosen file's folder is where the
// next dialog opens; a file to save only once it has been written.
QString ChooseFile(const FileRequest& request);

// The program's file dialog: the widget dialog (prepareFileDialog),
// opening outside the program folder (DialogStartFolder), that takes the
// name in its box as the user typed it. Qt's own dialog reads a name that
// holds a double quote as a list of quoted names and would write one of
// them instead; here quotes, apostrophes, blanks and Thai letters are part
// of the name, a relative name lies in the dialog's folder, and "~" is the
// home folder. Saving, the default suffix is added, a folder's name opens
// the folder, a name among the program's own files is refused with a
// message (SaveTargetRefusal) and the dialog stays open for another, and
// an existing file is replaced only when the user agrees. Opening, the
// file must be there.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(const FileRequest& request);

    // The full path of the file chosen; empty until the dialog is accepted.
    QString chosenFile() const { return m_chosen; }

    // The file a name means, typed in a dialog showing `folder`.
    static QString pathOfName(const QString& name, const QString& folder);
    // `path` with the default suffix when it does not end with it.
    static QString withSuffix(const QString& path, const QString& suffix);

protected:
    void accept() override;

private:
    bool acceptSave(const QString& path);
    bool acceptOpen(const QString& path);

    FileRequest m_request;
    QString m_chosen;
};

}  // namespace forms
