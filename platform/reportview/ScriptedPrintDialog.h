#pragma once

#include <deque>
#include <functional>

class QPrinter;

namespace reports {

// Tests print without a screen: while one lives, the viewer's print dialog
// is answered from its queue. An answer gets the printer as the dialog
// would hand it over (a test sends it to a PDF file) and returns whether
// the user pressed Print. A print dialog nothing answers is reported to the
// forms layer's unscripted-dialog handler and taken as cancelled.
class ScriptedPrintDialog {
public:
    using Answer = std::function<bool(QPrinter&)>;

    ScriptedPrintDialog();
    ~ScriptedPrintDialog();
    ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
    ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

    ScriptedPrintDialog& answer(Answer answer);
    int shown() const { return m_shown; }

    // For the viewer: true when the dialog was answered here (`accepted`
    // then tells how); false when the real dialog must be shown.
    static bool take(QPrinter& printer, bool& accepted);

private:
    std::deque<Answer> m_answers;
    int m_shown = 0;
    ScriptedPrintDialog* m_previous = nullptr;
};

}  // namespace reports
