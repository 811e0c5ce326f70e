#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace forms {

class Form;

// Tests drive windows without a screen. While a ScriptedDialogs lives,
// modal windows, file dialogs and font dialogs are answered from its queue
// in order, as vb::ScriptedMsgBox answers message boxes:
//
//     forms::ScriptedDialogs dialogs;
//     dialogs.modal("frmPsswd", [](forms::Form& f) { ...type, click OK... })
//            .file("/tmp/out.txt");
//
// A modal window named in the queue is shown (without waiting) and the
// action plays the user; when the action leaves it open, it is hidden, as
// the user would have had to close it. A dialog that appears with nothing
// queued for it, or out of order, is reported to the unscripted handler,
// which the tests set to fail the test with the dialog's name; the dialog
// is then taken as cancelled, so the test never hangs. With no handler set
// (the program itself) unscripted dialogs are shown as usual.
class ScriptedDialogs {
public:
    using Action = std::function<void(Form&)>;
    struct FontChoice {
        QString name;
        double size = 0;
        bool bold = false;
        bool italic = false;
    };

    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& modal(const QString& formName, Action user = {});
    // A name as the user types it into the file dialog (ChooseFile takes
    // it so: relative in the folder the dialog opens in, the default suffix
    // added, the program's own files refused).
    ScriptedDialogs& file(const QString& path);
    ScriptedDialogs& cancelFile();
    ScriptedDialogs& font(const FontChoice& choice);
    ScriptedDialogs& cancelFont();

    // What appeared, in order: window names, "file: <title>", "font".
    const QStringList& shown() const { return m_shown; }
    int pending() const { return int(m_queue.size()); }

    // Set by tests: told of every dialog nothing answers. Also makes
    // message boxes without a vb::ScriptedMsgBox report themselves rather
    // than wait for a click.
    static void setUnscriptedHandler(std::function<void(const QString&)> handler);
    static bool strict();
    // Set by tests: told of every modal window a queue answers (whichever
    // queue), once it is shown and before the queued action plays the user;
    // under test (an unscripted handler set) also of a modal window nothing
    // answers, loaded but not shown, before it is reported.
    static void setModalWitness(std::function<void(Form&)> witness);
    // Reports a dialog nothing answers; true when it must not be shown.
    static bool reportUnscripted(const QString& what);

    // For the forms layer: a modal Show, a file dialog, a font dialog.
    // interceptModal is true when the window was handled here.
    static bool interceptModal(Form& form);
    // An answer: empty optional = not scripted (show the real dialog);
    // a null QString inside = cancelled.
    static std::optional<QString> takeFile(const QString& title);
    static std::optional<std::optional<FontChoice>> takeFont();

private:
    enum class Kind { Modal, File, Font };
    struct Answer {
        Kind kind;
        QString name;
        Action action;
        QString path;  // null: cancel
        std::optional<FontChoice> font;
    };

    static ScriptedDialogs*& active();
    bool nextIs(Kind kind, const QString& name) const;

    std::deque<Answer> m_queue;
    QStringList m_shown;
    ScriptedDialogs* m_previous = nullptr;
};

}  // namespace forms
