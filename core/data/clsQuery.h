#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

// One query over gConnection whose current row hands out values by column
// position or name, with "none" for a result without rows.
class clsQuery {
public:
    clsQuery();
    ~clsQuery();

    std::shared_ptr<ado::Recordset> adoLOVRS;

    // Opens the query (updatable) and moves to its first row when it has one.
    void AssignSQL(const QString& sSql, const std::vector<vb::Variant>& parameters = {});
    // Opens the query without moving.
    void AssignSQL2(const QString& sql, const std::vector<vb::Variant>& parameters = {});
    void filter(const QString& sFilter);
    void sort(const QString& sSort);

    vb::Variant GetCode() const { return GetFieldFromIndex(0); }
    vb::Variant GetDesc() const { return GetFieldFromIndex(1); }
    vb::Variant GetDesc2() const { return GetFieldFromIndex(2); }
    vb::Variant GetDesc3() const { return GetFieldFromIndex(3); }
    vb::Variant GetDesc4() const { return GetFieldFromIndex(4); }
    vb::Variant GetFieldFromIndex(qint16 index) const;
    // "none" without rows, "" for Null; a name the result lacks raises.
    vb::Variant GetFieldFromName(const QString& name) const;
    // "" without rows, for Null, and when the column cannot be read at all.
    vb::Variant GetFieldFromNameWithEmpty(const QString& name) const;

    bool nextRec();
    bool preRec();
    // The row count as a 16-bit number (raises 6 beyond 32 767).
    qint16 RecCount() const;
    bool closeRS();
    void MoveFirst();
    void MoveNext();

private:
    bool hasRows() const;
};
