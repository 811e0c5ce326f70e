#pragma once

#include "platform/reports/ReportData.h"

#include <QHash>

#include <memory>

namespace ado {
class Recordset;
}

namespace reports {

// A recordset as a report's data: its rows in their present order and
// filter. The report moves the recordset as it lays the pages out; it
// never writes. A recordset that is not open counts as no rows (a pages
// window shown without one binds an empty recordset).
class RecordsetData : public ReportData {
public:
    explicit RecordsetData(std::shared_ptr<ado::Recordset> recordset);

    int rowCount() const override;
    void moveTo(int row) override;
    int fieldIndex(const QString& name) const override;
    vb::Variant value(int index) const override;
    using ReportData::value;

private:
    std::shared_ptr<ado::Recordset> m_recordset;
    mutable QHash<QString, int> m_index;  // by match key, built on first use
    mutable int m_indexedFields = -1;
};

}  // namespace reports
