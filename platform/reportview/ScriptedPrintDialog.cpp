/*
 * Keeps a chain of living scripts and answers the viewer's print dialog from the newest one's
 * queue alone. Each script remembers the one before it and puts it back when destroyed, so scripts
 * must end in the reverse order of their making.
 */
#include "platform/reportview/ScriptedPrintDialog.h"

#include "platform/forms/ScriptedDialogs.h"

namespace reports {

namespace {
ScriptedPrintDialog*& active()
{
    static ScriptedPrintDialog* script = nullptr;
    return script;
}
}  // namespace

ScriptedPrintDialog::ScriptedPrintDialog() : m_previous(active())
{
    active() = this;
}

ScriptedPrintDialog::~ScriptedPrintDialog()
{
    active() = m_previous;
}

ScriptedPrintDialog& ScriptedPrintDialog::answer(Answer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

bool ScriptedPrintDialog::take(QPrinter& printer, bool& accepted)
{
    ScriptedPrintDialog* script = active();
    if (!script || script->m_answers.empty()) {
        accepted = false;
        return forms::ScriptedDialogs::reportUnscripted(QStringLiteral("print dialog"));
    }
    // Taken off the queue and counted before it runs, so an answer that itself prints again meets
    // the next one.
    Answer next = std::move(script->m_answers.front());
    script->m_answers.pop_front();
    ++script->m_shown;
    accepted = next(printer);
    return true;
}

}  // namespace reports
