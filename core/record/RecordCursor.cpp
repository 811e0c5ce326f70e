/*
 * Hands each field value set on the cursor, turned into text, to the write function given at
 * construction.
 */
#include "core/record/RecordCursor.h"

#include "platform/vb/Convert.h"

RecordCursor::RecordCursor(ado::Recordset& recordset, WriteText write)
    : RecordsetCursor(recordset), m_write(std::move(write))
{
}

void RecordCursor::SetFieldValue(int index, const vb::Variant& value)
{
    m_write(index, vb::TextOf(value));
}
