#pragma once

#include "platform/forms/RecordsetCursor.h"

#include <QString>

#include <functional>

// The record controller's records as its bound boxes read them. A change
// that a box carries into the current record (as the record is left) goes
// through the controller's own write, by the same rules as a save.
class RecordCursor : public forms::RecordsetCursor {
public:
    using WriteText = std::function<void(int index, const QString& text)>;

    RecordCursor(ado::Recordset& recordset, WriteText write);

    void SetFieldValue(int index, const vb::Variant& value) override;

private:
    WriteText m_write;
};
