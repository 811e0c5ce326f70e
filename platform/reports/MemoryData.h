#pragma once

#include "platform/reports/ReportData.h"

#include <QHash>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace reports {

// Rows held in memory: for tests, the benchmark and the layout command.
class MemoryData : public ReportData {
public:
    explicit MemoryData(QStringList fields = {});

    void addRow(std::vector<vb::Variant> values);
    void addRow(std::initializer_list<vb::Variant> values) { addRow(std::vector<vb::Variant>(values)); }
    const QStringList& fields() const { return m_fields; }
    int current() const { return m_current; }

    int rowCount() const override { return int(m_rows.size()); }
    void moveTo(int row) override;
    int fieldIndex(const QString& name) const override;
    vb::Variant value(int index) const override;
    using ReportData::value;

    // A text file of rows: the first line names the fields, the others hold
    // values, separated by tabs (or by commas when the first line has no
    // tab). Every value is a text; an empty one is Null. Raises 53 when the
    // file is missing.
    static MemoryData fromFile(const QString& path);

private:
    QStringList m_fields;
    QHash<QString, int> m_index;
    std::vector<std::vector<vb::Variant>> m_rows;
    int m_current = 0;
};

}  // namespace reports
