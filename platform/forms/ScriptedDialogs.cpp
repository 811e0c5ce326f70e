/*
 * Answers modal windows, file dialogs and font dialogs from a queue prepared in advance. The
 * newest living script is the active one and remembers the one before it, so scripts nest and must
 * be destroyed in reverse order. A request is compared with the front of the queue alone: a match
 * is removed and logged in m_shown, while a mismatch leaves the queue as it was and goes to
 * reportUnscripted. Without a handler there, the caller is told to open the real dialog.
 */
#include "platform/forms/ScriptedDialogs.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"

#include <cstdio>

namespace forms {

namespace {

std::function<void(const QString&)>& unscriptedHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

std::function<void(Form&)>& modalWitness()
{
    static std::function<void(Form&)> witness;
    return witness;
}

}  // namespace

ScriptedDialogs*& ScriptedDialogs::active()
{
    static ScriptedDialogs* script = nullptr;
    return script;
}

ScriptedDialogs::ScriptedDialogs() : m_previous(active())
{
    active() = this;
}

ScriptedDialogs::~ScriptedDialogs()
{
    active() = m_previous;
}

ScriptedDialogs& ScriptedDialogs::modal(const QString& formName, Action user)
{
    m_queue.push_back({Kind::Modal, formName, std::move(user), {}, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::file(const QString& path)
{
    // A null path stands for cancel, so a null argument is turned into an empty, non-null string
    // to stay distinct from cancelFile().
    m_queue.push_back({Kind::File, {}, {}, path.isNull() ? QStringLiteral("") : path, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFile()
{
    m_queue.push_back({Kind::File, {}, {}, QString(), {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::font(const FontChoice& choice)
{
    m_queue.push_back({Kind::Font, {}, {}, {}, choice});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFont()
{
    m_queue.push_back({Kind::Font, {}, {}, {}, std::nullopt});
    return *this;
}

void ScriptedDialogs::setUnscriptedHandler(std::function<void(const QString&)> handler)
{
    unscriptedHandler() = std::move(handler);
}

void ScriptedDialogs::setModalWitness(std::function<void(Form&)> witness)
{
    modalWitness() = std::move(witness);
}

bool ScriptedDialogs::strict()
{
    return bool(unscriptedHandler());
}

bool ScriptedDialogs::reportUnscripted(const QString& what)
{
    if (!strict())
        return false;
    std::fprintf(stderr, "unscripted dialog: %s\n", qPrintable(what));
    unscriptedHandler()(what);
    return true;
}

bool ScriptedDialogs::nextIs(Kind kind, const QString& name) const
{
    if (m_queue.empty() || m_queue.front().kind != kind)
        return false;
    // Modal answers must also match the window's name, ignoring case; for file and font dialogs
    // the kind is enough.
    return kind != Kind::Modal || m_queue.front().name.compare(name, Qt::CaseInsensitive) == 0;
}

bool ScriptedDialogs::interceptModal(Form& form)
{
    ScriptedDialogs* script = active();
    if (!script || !script->nextIs(Kind::Modal, form.Name())) {
        QString what = QStringLiteral("modal window ") + form.Name();
        if (script && !script->m_queue.empty() && script->m_queue.front().kind == Kind::Modal)
            what += QStringLiteral(" (expected ") + script->m_queue.front().name + QStringLiteral(")");
        // Under test the window is looked at before it is reported.
        if (strict() && modalWitness())
            modalWitness()(form);
        return reportUnscripted(what);
    }
    // Taken off the queue before the action runs, because the action may open dialogs of its own.
    // With a modal and then a file queued, a save started inside the action finds the file answer
    // at the front.
    Answer answer = std::move(script->m_queue.front());
    script->m_queue.pop_front();
    script->m_shown << form.Name();
    form.Show(vbModeless);
    if (modalWitness())
        modalWitness()(form);
    if (answer.action) {
        // The user's moves take the place of the window's own event loop.
        NestedEventLoop loop;
        answer.action(form);
    }
    // The action may have unloaded or hidden the window itself, so both are checked first.
    if (form.IsLoaded() && form.Visible())
        form.Hide();
    return true;
}

std::optional<QString> ScriptedDialogs::takeFile(const QString& title)
{
    ScriptedDialogs* script = active();
    if (!script || !script->nextIs(Kind::File, {})) {
        if (reportUnscripted(QStringLiteral("file dialog ") + title))
            return QString();
        return std::nullopt;
    }
    // Copied before the pop, which destroys the queue's entry.
    const QString path = script->m_queue.front().path;
    script->m_queue.pop_front();
    script->m_shown << QStringLiteral("file: ") + title;
    return path;
}

std::optional<std::optional<ScriptedDialogs::FontChoice>> ScriptedDialogs::takeFont()
{
    ScriptedDialogs* script = active();
    if (!script || !script->nextIs(Kind::Font, {})) {
        // The outer optional is filled and the inner one empty, which means handled and cancelled;
        // a plain nullopt would make the caller open the real dialog.
        if (reportUnscripted(QStringLiteral("font dialog")))
            return std::optional<FontChoice>();
        return std::nullopt;
    }
    const std::optional<FontChoice> choice = script->m_queue.front().font;
    script->m_queue.pop_front();
    script->m_shown << QStringLiteral("font");
    return choice;
}

}  // namespace forms
