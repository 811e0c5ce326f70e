#pragma once

#include "platform/forms/DataSource.h"

namespace ado {
class Recordset;
}

namespace forms {

// A recordset as the cursor bound controls read: its current record's
// fields, following its moves (MoveComplete) and the changes code makes to
// the current record (FieldChange). The data control offers one; the
// record controller can offer its own the same way. The recordset must
// outlive the cursor.
class RecordsetCursor : public DataCursor {
public:
    explicit RecordsetCursor(ado::Recordset& recordset);
    ~RecordsetCursor() override;

    int FieldCount() const override;
    QString FieldName(int index) const override;
    // From the recordset's index of its names, built once per open.
    int FieldIndex(const QString& name) const override;
    bool FieldHoldsNumber(int index) const override;
    bool HasCurrentRecord() const override;
    vb::Variant FieldValue(int index) const override;
    void SetFieldValue(int index, const vb::Variant& value) override;

    ado::Recordset& recordset() const { return m_recordset; }

private:
    ado::Recordset& m_recordset;
    int m_moveListener;
    int m_fieldListener;
};

}  // namespace forms
