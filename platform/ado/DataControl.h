#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Listeners.h"
#include "platform/ado/Recordset.h"

#include <QString>

#include <functional>

namespace ado {

// The records behind a data control: a connection string and a record
// source (SQL text or a table name), opened by Refresh on a connection of
// the control's own (which shares the database handle with every other
// connection to the same file). The visible control lives in the forms
// layer and wraps this object. The recordset stays the same object across
// refreshes, so whatever listens to it keeps listening.
class DataControl {
public:
    DataControl() = default;
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    QString ConnectionString() const { return m_connectionString; }
    void setConnectionString(const QString& connectionString) { m_connectionString = connectionString; }
    QString RecordSource() const { return m_recordSource; }
    void setRecordSource(const QString& recordSource) { m_recordSource = recordSource; }

    // The data control's defaults: client-side, static, optimistic.
    CursorTypeEnum CursorType() const { return m_cursorType; }
    void setCursorType(CursorTypeEnum type) { m_cursorType = type; }
    LockTypeEnum LockType() const { return m_lockType; }
    void setLockType(LockTypeEnum type) { m_lockType = type; }
    CommandTypeEnum CommandType() const { return m_commandType; }
    void setCommandType(CommandTypeEnum type) { m_commandType = type; }

    // Opens (again) the connection when its string changed, and the records
    // of the record source. A record being edited is written first; when
    // that fails the refresh does not happen.
    void Refresh();

    ado::Recordset& Recordset() { return m_recordset; }
    Connection& connection() { return m_connection; }

    // Called after every Refresh (bound controls show the new records).
    int onRefresh(std::function<void()> callback);
    void unsubscribe(int id) { m_refreshed.remove(id); }

private:
    QString m_connectionString;
    QString m_recordSource;
    QString m_openedWith;
    CursorTypeEnum m_cursorType = adOpenStatic;
    LockTypeEnum m_lockType = adLockOptimistic;
    CommandTypeEnum m_commandType = adCmdUnknown;
    Connection m_connection;
    ado::Recordset m_recordset;
    Listeners<> m_refreshed;
    int m_nextListener = 1;
};

}  // namespace ado
