#pragma once

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <utility>
#include <vector>

// Runs `work` between BeginTrans and CommitTrans on the connection. A
// failure rolls the transaction back and goes on to the caller; a rollback
// that fails as well does not hide it.
template <class Work>
void InTransaction(ado::Connection& connection, Work&& work)
{
    connection.BeginTrans();
    try {
        std::forward<Work>(work)();
    } catch (...) {
        try {
            connection.RollbackTrans();
        } catch (...) {
            // The failure that stopped the work is the one to report.
        }
        throw;
    }
    connection.CommitTrans();
}

// Replaces the rows stored under one number in a child table, in one
// transaction: `deleteSql` (the number its one parameter) removes them,
// then the new rows go in through one batch opened on `newRowsSql`, whose
// first column takes the number and whose others `fill(recordset, row)`
// sets.
template <class Row, class Fill>
void ReplaceChildRows(ado::Connection& connection, const QString& deleteSql, const QString& newRowsSql,
                      const QString& number, const std::vector<Row>& rows, Fill fill)
{
    InTransaction(connection, [&] {
        connection.Execute(deleteSql, {vb::Variant(number)});
        // New rows of a batch go in on one prepared statement.
        ado::Recordset rs;
        rs.Open(newRowsSql, connection, ado::adOpenStatic, ado::adLockBatchOptimistic, ado::adCmdText);
        const vb::Variant parent(number);
        for (const Row& row : rows) {
            rs.AddNew();
            rs.setValue(0, parent);
            fill(rs, row);
        }
        rs.UpdateBatch();
        rs.Close();
    });
}
