#include "platform/forms/MessageBox.h"

#include "platform/forms/ActivationReturn.h"
#include "platform/forms/MessageBoxWindow.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace forms {

namespace {

// The title bar's icon, its three buttons and their margins, in pixels.
constexpr int kTitleBarExtras = 120;

QMessageBox::StandardButton standardButton(vb::MsgBoxResult r)
{
    switch (r) {
    case vb::vbOK: return QMessageBox::Ok;
    case vb::vbCancel: return QMessageBox::Cancel;
    case vb::vbAbort: return QMessageBox::Abort;
    case vb::vbRetry: return QMessageBox::Retry;
    case vb::vbIgnore: return QMessageBox::Ignore;
    case vb::vbYes: return QMessageBox::Yes;
    case vb::vbNo: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon icon(int style)
{
    switch (style & 0xF0) {
    case vb::vbCritical: return QMessageBox::Critical;
    case vb::vbQuestion: return QMessageBox::Question;
    case vb::vbExclamation: return QMessageBox::Warning;
    case vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

vb::MsgBoxResult show(const vb::MsgBoxRequest& request)
{
    // Under test, a box nobody scripted fails the test instead of waiting.
    if (ScriptedDialogs::reportUnscripted(QStringLiteral("message box [") + request.title
                                          + QStringLiteral("] ") + request.prompt))
        return request.defaultAnswer();
    return runMessageBox(request);
}

}  // namespace

std::unique_ptr<QMessageBox> createMessageBox(const vb::MsgBoxRequest& request, QWidget* parent)
{
    auto box = std::make_unique<MessageBoxWindow>(icon(request.style), request.title, request.prompt, parent);
    box->setTextFormat(Qt::PlainText);
    const auto answers = request.answers();
    for (vb::MsgBoxResult a : answers)
        box->addButton(standardButton(a));
    box->setDefaultButton(standardButton(request.defaultAnswer()));
    // Esc answers Cancel where there is one, else the single OK.
    if (std::find(answers.begin(), answers.end(), vb::vbCancel) != answers.end())
        box->setEscapeButton(QMessageBox::Cancel);
    else if (answers.size() == 1)
        box->setEscapeButton(standardButton(answers.front()));
    // A short message under a long title: the box is made wide enough for
    // the window manager to show the whole title beside its buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont titleFont = box->font();
        titleFont.setBold(true);
        const int width = QFontMetrics(titleFont).horizontalAdvance(request.title) + kTitleBarExtras;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

vb::MsgBoxResult answerOf(const QMessageBox& box, const vb::MsgBoxRequest& request)
{
    const auto clicked = box.standardButton(box.clickedButton());
    for (vb::MsgBoxResult a : request.answers()) {
        if (standardButton(a) == clicked)
            return a;
    }
    // Closed without a button (the window's close box) counts as Esc would;
    // with no Esc button, as the default.
    const auto answers = request.answers();
    if (std::find(answers.begin(), answers.end(), vb::vbCancel) != answers.end())
        return vb::vbCancel;
    return answers.size() == 1 ? answers.front() : request.defaultAnswer();
}

vb::MsgBoxResult runMessageBox(const vb::MsgBoxRequest& request)
{
    const ActivationReturn giveBack;
    const auto box = createMessageBox(request, QApplication::activeWindow());
    box->exec();
    return answerOf(*box, request);
}

void InstallMessageBoxWindow()
{
    vb::setMsgBoxPresenter(show);
}

}  // namespace forms
