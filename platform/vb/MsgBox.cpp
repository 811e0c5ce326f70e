#include "platform/vb/MsgBox.h"

#include <cstdio>

namespace vb {

namespace {

MsgBoxPresenter& presenter()
{
    static MsgBoxPresenter p;
    return p;
}

QString& titleStore()
{
    static QString t;
    return t;
}

std::function<void(const MsgBoxRequest&)>& witnessStore()
{
    static std::function<void(const MsgBoxRequest&)> w;
    return w;
}

ScriptedMsgBox*& activeScript()
{
    static ScriptedMsgBox* s = nullptr;
    return s;
}

}  // namespace

std::vector<MsgBoxResult> MsgBoxRequest::answers() const
{
    switch (buttons()) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

MsgBoxResult MsgBoxRequest::defaultAnswer() const
{
    const auto all = answers();
    const size_t index = size_t((style & 0xF00) >> 8);
    return index < all.size() ? all[index] : all.front();
}

void setMsgBoxPresenter(MsgBoxPresenter p)
{
    presenter() = std::move(p);
}

void setMsgBoxWitness(std::function<void(const MsgBoxRequest&)> witness)
{
    witnessStore() = std::move(witness);
}

void setProgramTitle(const QString& title)
{
    titleStore() = title;
}

QString programTitle()
{
    return titleStore();
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MsgBoxRequest request{prompt, style, title.isEmpty() ? programTitle() : title};
    if (witnessStore())
        witnessStore()(request);
    if (ScriptedMsgBox* script = activeScript())
        return script->take(request);
    if (presenter())
        return presenter()(request);
    // No screen to draw on: say it on the terminal and take the default.
    std::fprintf(stderr, "[%s] %s\n", qPrintable(request.title), qPrintable(request.prompt));
    return request.defaultAnswer();
}

ScriptedMsgBox::ScriptedMsgBox() : m_previous(activeScript())
{
    activeScript() = this;
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    activeScript() = m_previous;
}

ScriptedMsgBox& ScriptedMsgBox::answer(MsgBoxResult result)
{
    m_answers.push_back(result);
    return *this;
}

ScriptedMsgBox& ScriptedMsgBox::onShow(std::function<void(const MsgBoxRequest&)> look)
{
    m_onShow = std::move(look);
    return *this;
}

MsgBoxResult ScriptedMsgBox::take(const MsgBoxRequest& request)
{
    m_shown.push_back(request);
    if (m_onShow)
        m_onShow(request);
    if (m_answers.empty())
        return request.defaultAnswer();
    const MsgBoxResult r = m_answers.front();
    m_answers.pop_front();
    return r;
}

}  // namespace vb
