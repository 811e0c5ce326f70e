/*
 * Shows a query's rows in a modal list and hands back the code and text of the highlighted one.
 * AssignSQL opens the recordset, Initialize copies it into the list box and into m_codes, and the
 * window's Unload event reads the result back before the window goes. List index and m_codes index
 * are the same number, which is how a text finds its code. Once the window has unloaded, m_frmLOV
 * is null and the object cannot show a list again.
 */
#include "core/lookup/clsLOV.h"

#include "core/lookup/PickGestures.h"
#include "core/messages/RuntimeErrors.h"
#include "core/lookup/frmList.h"
#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

clsLOV::clsLOV() : m_rs(std::make_unique<ado::Recordset>()), m_frmLOV(&forms::New<frmList>())
{
    frmList& w = *m_frmLOV;
    w.lstData.setToolTipText(QStringLiteral("ค้นหาข้อมูลโดยพิมพ์ข้อความ"));
    m_listeners = PickGestures::watch(w.lstData, [this] { forms::Unload(*m_frmLOV); });
    m_listeners.push_back(w.Load.listen([this] {
        vb::TryStep([this] {
            m_frmLOV->Move(m_frmLOV->Left(), m_frmLOV->Top(), 5415, 4320);
            layOut();
        });
    }));
    m_listeners.push_back(w.Resize.listen([this] { vb::TryStep([this] { layOut(); }); }));
    m_listeners.push_back(w.Unload.listen([this](int& cancel) {
        if (cancel == 0)
            frmLOV_Unload();
    }));
    // Loaded only now, with the listeners attached, so that the Load event already finds its
    // handler.
    forms::Load(w);
}

clsLOV::~clsLOV()
{
    frmList* w = m_frmLOV;
    // Dropped before the unload, so that closing the window does not call back into an object
    // being destroyed.
    m_listeners.clear();
    if (w && w->IsLoaded())
        forms::Unload(*w);
}

void clsLOV::layOut()
{
    frmList& w = *m_frmLOV;
    w.lstData.Move(50, 600, w.Width() - 200, -1);
    // The list reaches down to the window's inside edge, not past it.
    const int room = w.ScaleHeight() - w.lstData.Top() - 60;
    // With the list's top at 600, the inside height must exceed 1260; in a smaller window the list
    // keeps its height.
    if (room > 600)
        w.lstData.setHeight(room);
    w.lblTitle.Move(w.lstData.Left(), w.lblTitle.Top(), w.lstData.Width(), w.lblTitle.Height());
}

void clsLOV::setTitle(const QString& sTitle)
{
    m_frmLOV->lblTitle.setCaption(sTitle);
    WriteTrace(40, m_frmLOV->Name() + QStringLiteral("[START][ ") + sTitle + QStringLiteral(" ] "));
}

void clsLOV::AssignSQL(const QString& sSql)
{
    WriteTrace(40, m_frmLOV->Name() + QStringLiteral("[SQL]=") + sSql);
    if (!gConnection)
        vb::Raise(91, QStringLiteral("The database is not open."));
    m_rs->Open(sSql, *gConnection, ado::adOpenForwardOnly, ado::adLockOptimistic);
}

void clsLOV::Initialize()
{
    const QString name = QStringLiteral("frmList");
    try {
        // Its window closed, its records with it: a second use finds nothing.
        if (!m_frmLOV || m_rs->State() != ado::adStateOpen)
            vb::Raise(3704, QStringLiteral("Operation is not allowed when the object is closed."));
        m_codes.assign(size_t(m_rs->RecordCount() + 1), vb::Variant());
        frmList& w = *m_frmLOV;
        // Each entry at its row's place: the sorted list keeps the query's order.
        for (int n = 0; !m_rs->IsEOF(); ++n, m_rs->MoveNext()) {
            // Code and text go in under the same n, which frmLOV_Unload relies on.
            m_codes[size_t(n)] = m_rs->value(0);
            w.lstData.AddItem(vb::TextOf(m_rs->value(1)), n);
        }
        w.lstData.setListIndex(w.lstData.ListCount() > 0 ? 0 : -1);
    } catch (...) {
        vb::Err().set(vb::toError(std::current_exception()));
        ReportError(name, QStringLiteral("[Initiallize]"));
        // The dialog is not shown after a failure; a window still loaded is left to the
        // destructor.
        return;
    }
    // When this returns after a close, frmLOV_Unload has already run and m_frmLOV is null, so the
    // window must not be used below.
    m_frmLOV->Show(forms::vbModal);
}

void clsLOV::frmLOV_Unload()
{
    frmList& w = *m_frmLOV;
    try {
        const int index = w.lstData.ListIndex();
        // An empty list has index -1, set in Initialize, and gives an empty code and text.
        if (index < 0) {
            m_code = QString();
            m_desc = QString();
        } else {
            m_code = m_codes.at(size_t(index));
            m_desc = w.lstData.List(index);
        }
        WriteTrace(40, w.Name() + QStringLiteral("[Get values]=") + vb::TextOf(m_code) + QLatin1Char(',')
                           + vb::TextOf(m_desc));
        m_rs->Close();
        m_codes.clear();
    } catch (...) {
        vb::Err().set(vb::toError(std::current_exception()));
        ReportError(w.Name(), QStringLiteral("frmLOV_Unload"));
    }
    m_listeners.clear();
    // Reached after a failure too; Initialize and the destructor take null as the sign of a closed
    // window.
    m_frmLOV = nullptr;
}
