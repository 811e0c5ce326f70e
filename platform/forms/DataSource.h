#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <vector>

namespace forms {

class DataCursor;
class BoundField;

// Data binding. A class that offers records to bound controls is a
// DataSource: it hands out DataCursors by data-member name ("Primary"),
// and a text box bound to it shows one field of the cursor's current
// record:
//
//     box.setDataField("CUSTOMER_NO");  // the column, letter case ignored
//     box.setDataMember("Primary");
//     box.setDataSource(&controller);    // binds now
//
// The box shows the field of the current record and follows every move
// (the cursor calls CurrentRecordChanged). A change of the box's text,
// typed or set by code, marks it (DataChanged); before the record is
// written or left the cursor calls WillLeaveRecord and every marked box
// carries its text into its field, then loses its mark. After the source
// re-reads its records it calls DataMemberChanged and the boxes bind
// afresh. A cursor decides what a carried text becomes in its field
// (SetFieldValue). The data control (Adodc) and the record controller are
// data sources; each hands out a RecordsetCursor over its Recordset, the
// controller's one applying its own write rules to what the boxes carry.
class DataCursor {
public:
    virtual ~DataCursor();

    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    // False before the first and after the last record, or with none.
    virtual bool HasCurrentRecord() const = 0;
    virtual vb::Variant FieldValue(int index) const = 0;
    // A bound control's changed value into the current record.
    virtual void SetFieldValue(int index, const vb::Variant& value) = 0;

    // The field with that name, letter case ignored; -1 when none. A
    // cursor that keeps an index of its names answers from it.
    virtual int FieldIndex(const QString& name) const;
    // Whether the field holds a number (an integer, currency or floating
    // column): a box bound to it takes figures.
    virtual bool FieldHoldsNumber(int index) const;

    // The implementation tells the bound controls: after every move of the
    // current record (and after adding a record)...
    void CurrentRecordChanged();
    // ...and before the current record is written or left...
    void WillLeaveRecord();
    // ...and after code changed one field of the current record (-1: all).
    void FieldChanged(int index);

protected:
    DataCursor() = default;
    DataCursor(const DataCursor&) = delete;
    DataCursor& operator=(const DataCursor&) = delete;

private:
    friend class BoundField;
    std::vector<BoundField*> m_bound;
};

class DataSource {
public:
    virtual ~DataSource();

    // The cursor of a data member; none for a member it does not offer.
    virtual DataCursor* GetDataMember(const QString& dataMember) = 0;

    // Every control bound to that member binds again (after a requery).
    void DataMemberChanged(const QString& dataMember);
    // Every bound control binds again, whatever its member.
    void DataMembersChanged();

protected:
    DataSource() = default;
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

private:
    friend class BoundField;
    std::vector<BoundField*> m_bound;
};

}  // namespace forms
