/*
 * Brings a recordset in step with its settings: Refresh settles the old records, then the
 * connection, then opens the new records and last tells the listeners. A raise at one step leaves
 * the later ones undone.
 */
#include "platform/ado/DataControl.h"

#include "platform/ado/ProviderError.h"

namespace ado {

void DataControl::Refresh()
{
    if (m_recordSource.trimmed().isEmpty())
        raiseAdo(AdoErr::IllegalOperation, QStringLiteral("The data control has no record source."));
    if (m_recordset.State() == adStateOpen) {
        if (m_recordset.EditMode() != adEditNone)
            m_recordset.Update();
        m_recordset.Close();
    }
    if (m_connection.State() == adStateOpen && m_openedWith != m_connectionString)
        m_connection.Close();
    if (m_connection.State() != adStateOpen) {
        m_connection.setCursorLocation(adUseClient);
        m_connection.Open(m_connectionString);
        // Set only once Open has returned, so a failed Open is not remembered as the string in
        // use.
        m_openedWith = m_connectionString;
    }
    m_recordset.setCursorLocation(adUseClient);
    m_recordset.Open(m_recordSource, m_connection, m_cursorType, m_lockType, m_commandType);
    m_refreshed.notify();
}

int DataControl::onRefresh(std::function<void()> callback)
{
    m_refreshed.add(m_nextListener, std::move(callback));
    return m_nextListener++;
}

}  // namespace ado
