#pragma once

#include "platform/ado/DataControl.h"
#include "platform/forms/Control.h"
#include "platform/forms/DataSource.h"
#include "platform/forms/RecordsetCursor.h"
#include "platform/vb/Error.h"

#include <memory>

namespace forms {

// The data control: a bar with first/previous/next/last buttons over the
// records of a record source (the records side is ado::DataControl). Text
// boxes bind to it as their DataSource (any data member) and show a field
// of its current record; a data combo lists a column of its rows.
//
// When the layout sets ConnectionString and RecordSource, the records open
// as the window loads, before its Load event; a window that sets them in
// its Load calls Refresh itself. A failure to open then leaves the control
// without records, and the error in LastError.
class Adodc : public Control, public DataSource {
public:
    Adodc(Container& container, const QString& name);
    ~Adodc() override;
    QString TypeName() const override { return QStringLiteral("Adodc"); }

    QString ConnectionString() const { return m_data.ConnectionString(); }
    void setConnectionString(const QString& text) { m_data.setConnectionString(text); }
    QString RecordSource() const { return m_data.RecordSource(); }
    void setRecordSource(const QString& source) { m_data.setRecordSource(source); }
    ado::CommandTypeEnum CommandType() const { return m_data.CommandType(); }
    void setCommandType(ado::CommandTypeEnum type) { m_data.setCommandType(type); }
    ado::CursorTypeEnum CursorType() const { return m_data.CursorType(); }
    void setCursorType(ado::CursorTypeEnum type) { m_data.setCursorType(type); }
    ado::LockTypeEnum LockType() const { return m_data.LockType(); }
    void setLockType(ado::LockTypeEnum type) { m_data.setLockType(type); }
    QString Caption() const;
    void setCaption(const QString& caption);

    // Opens the records again; bound controls bind afresh.
    void Refresh();
    ado::Recordset& Recordset() { return m_data.Recordset(); }
    ado::DataControl& records() { return m_data; }
    const vb::Error& LastError() const { return m_lastError; }

    DataCursor* GetDataMember(const QString& dataMember) override;

    // The navigation buttons, as a click of them: bound controls' changes
    // are carried into the record before it is left.
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();

protected:
    void beforeFormLoad() override;

private:
    void move(int direction);

    ado::DataControl m_data;
    RecordsetCursor m_cursor;
    vb::Error m_lastError;
    int m_refreshListener;
};

}  // namespace forms
