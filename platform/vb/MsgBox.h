#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace vb {

// Buttons, icons and default button of a message box, and its answers,
// with the run time's values so that styles add up as they do there.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct MsgBoxRequest {
    QString prompt;
    int style = vbOKOnly;
    QString title;  // already resolved: never empty when shown

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
    // The answers of the button set, in order.
    std::vector<MsgBoxResult> answers() const;
    MsgBoxResult defaultAnswer() const;
};

// Shows a message box and returns the button pressed. An empty title is the
// program's title. The box itself is drawn by whoever installed a
// presenter (the forms layer); tests script the answers instead.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

using MsgBoxPresenter = std::function<MsgBoxResult(const MsgBoxRequest&)>;
void setMsgBoxPresenter(MsgBoxPresenter presenter);
// The title a box without one carries (the product name).
void setProgramTitle(const QString& title);
QString programTitle();

// Tests: told of every box shown, whoever answers it (a scripted queue
// nested in the test's own, or the presenter). Empty: no one is told.
void setMsgBoxWitness(std::function<void(const MsgBoxRequest&)> witness);

// While alive, message boxes are answered from a queue instead of being
// shown, and every box is recorded. A box with no queued answer takes its
// default button.
class ScriptedMsgBox {
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox();
    ScriptedMsgBox(const ScriptedMsgBox&) = delete;
    ScriptedMsgBox& operator=(const ScriptedMsgBox&) = delete;

    ScriptedMsgBox& answer(MsgBoxResult result);
    // Runs as each box is shown, before it is answered: a test looks at
    // the windows as the user would see them behind the box.
    ScriptedMsgBox& onShow(std::function<void(const MsgBoxRequest&)> look);
    const std::vector<MsgBoxRequest>& shown() const { return m_shown; }
    const MsgBoxRequest& last() const { return m_shown.back(); }
    size_t pending() const { return m_answers.size(); }
    void clear() { m_shown.clear(); }

private:
    friend int MsgBox(const QString&, int, const QString&);
    MsgBoxResult take(const MsgBoxRequest& request);

    std::deque<MsgBoxResult> m_answers;
    std::vector<MsgBoxRequest> m_shown;
    std::function<void(const MsgBoxRequest&)> m_onShow;
    ScriptedMsgBox* m_previous = nullptr;
};

}  // namespace vb
