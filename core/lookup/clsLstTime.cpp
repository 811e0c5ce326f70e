/*
 * Shows a modal list of times and keeps the text picked from it. The pick callback marks the
 * choice and unloads the window; the Unload listener then stores the result and lets go of the
 * window.
 */
#include "core/lookup/clsLstTime.h"

#include "core/lookup/PickGestures.h"
#include "core/lookup/frmListTime.h"
#include "core/messages/DatabaseFailureBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Error.h"

clsLstTime::clsLstTime() : m_frmLOV(&forms::New<frmListTime>())
{
    frmListTime& w = *m_frmLOV;
    m_listeners = PickGestures::watch(w.lstData, [this] {
        // Must precede the unload, whose listener tests it.
        isSelect = true;
        forms::Unload(*m_frmLOV);
    });
    m_listeners.push_back(w.Unload.listen([this](int& cancel) {
        if (cancel != 0)
            return;
        // The text is read here because m_frmLOV is set to null just below.
        m_code = isSelect ? m_frmLOV->lstData.Text() : QString();
        m_listeners.clear();
        m_frmLOV = nullptr;
    }));
    forms::Load(w);
}

clsLstTime::~clsLstTime()
{
    frmListTime* w = m_frmLOV;
    m_listeners.clear();
    if (w && w->IsLoaded())
        forms::Unload(*w);
}

void clsLstTime::setTitle(const QString& sTitle)
{
    m_frmLOV->lblTitle.setCaption(sTitle);
}

void clsLstTime::Initialize()
{
    try {
        m_frmLOV->Show(forms::vbModal);
    } catch (...) {
        ShowDatabaseFailure(vb::toError(std::current_exception()), DatabaseStep::Read);
    }
}
