/*
 * Fills a modal list from the window's own data control and looks the picked text up again in the
 * same rows. The connection text and the query are only stored at first; Initialize runs them. A
 * pick sets isSelect and unloads the window, and the Unload listener then copies the values out,
 * so they are ready when Initialize returns.
 */
#include "core/lookup/clsLOV2.h"

#include "core/lookup/PickGestures.h"
#include "core/lookup/frmList3.h"
#include "core/messages/DatabaseFailureBox.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

clsLOV2::clsLOV2() : m_frmLOV(&forms::New<frmList3>())
{
    frmList3& w = *m_frmLOV;
    m_listeners = PickGestures::watch(w.DataList1, [this] { pick(); });
    m_listeners.push_back(w.Unload.listen([this](int& cancel) {
        // A cancelled unload leaves the window open, so nothing is read yet.
        if (cancel == 0)
            setPickedValues();
    }));
    forms::Load(w);
}

clsLOV2::~clsLOV2()
{
    frmList3* w = m_frmLOV;
    m_listeners.clear();
    if (w && w->IsLoaded())
        forms::Unload(*w);
}

void clsLOV2::setTitle(const QString& sTitle)
{
    m_frmLOV->lblTitle.setCaption(sTitle);
}

void clsLOV2::AssignCon(const QString& Connect)
{
    m_frmLOV->Adodc1.setConnectionString(Connect);
}

void clsLOV2::AssignSQL(const QString& sSql)
{
    m_frmLOV->Adodc1.setRecordSource(sSql);
}

void clsLOV2::Initialize()
{
    try {
        frmList3& w = *m_frmLOV;
        w.Adodc1.Refresh();
        ado::Recordset& rs = w.Adodc1.Recordset();
        // The list shows the rows' column 1, in the rows' order.
        w.DataList1.Clear();
        if (rs.RecordCount() > 0) {
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                w.DataList1.AddItem(vb::TextOf(rs.value(1)));
            rs.MoveFirst();
            w.DataList1.setListIndex(0);
        }
    } catch (...) {
        ShowDatabaseFailure(vb::toError(std::current_exception()), DatabaseStep::Read);
        // A failed read is reported and the list is never shown, so the code stays as it was.
        return;
    }
    m_frmLOV->Show(forms::vbModal);
}

void clsLOV2::pick()
{
    // Set before the unload, because setPickedValues reads it during that call.
    isSelect = true;
    forms::Unload(*m_frmLOV);
}

void clsLOV2::setPickedValues()
{
    // These values stand when the window is closed without a pick or no row matches.
    m_code = QString();
    m_desc = QStringLiteral(" : ");
    m_desc2 = QString();
    // The reference keeps the window reachable for the lookup below after m_frmLOV is set to null.
    frmList3& w = *m_frmLOV;
    m_listeners.clear();
    m_frmLOV = nullptr;
    if (!isSelect)
        return;
    vb::TryStep([&] {
        const QString text = w.DataList1.Text();
        ado::Recordset& rs = w.Adodc1.Recordset();
        if (rs.RecordCount() == 0)
            return;
        // The first row showing the text: two rows may show the same one.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            if (vb::TextOf(rs.value(1)) != text)
                continue;
            m_code = rs.value(0);
            m_desc = text;
            // A query of two columns leaves m_desc2 empty.
            if (rs.fieldCount() >= 3)
                m_desc2 = rs.value(2);
            return;
        }
    });
    vb::Err().Clear();
}
