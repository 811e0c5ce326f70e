/*
 * Runs one scripted sequence of moves, a filter, a sort, edits, an undone new record and a delete,
 * and checks which notifications the recordset sends. The callbacks append reasons or field
 * indexes to vectors that are compared after the whole script, so adding or reordering a call
 * shifts the expected lists.
 */
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

class RecordsetEvents : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(GetParam()); }
};

}  // namespace

TEST_P(RecordsetEvents, MoveCompleteFollowsEveryMoveAndWillChangeRecordEveryChange)
{
    AdoTestDatabase db(AdoTestDatabase::invoiceSchema(), GetParam());
    Connection connection;
    connection.Open(db.connectionString());
    Recordset rs;
    std::vector<int> moves;
    std::vector<int> changes;
    std::vector<int> fields;
    // Subscribed before Open, so Open's own move is recorded as the first adRsnMove.
    const int moveId = rs.onMoveComplete([&](EventReasonEnum reason) { moves.push_back(reason); });
    rs.onWillChangeRecord([&](EventReasonEnum reason, int count) {
        EXPECT_EQ(count, 1);
        changes.push_back(reason);
    });
    rs.onFieldChange([&](int field) { fields.push_back(field); });

    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset,
            adLockOptimistic);
    rs.MoveNext();
    rs.MovePrevious();
    rs.MoveLast();
    rs.MoveFirst();
    rs.Move(1);
    rs.setFilter(QStringLiteral("InvoiceNo <> 'x'"));
    rs.setSort(QStringLiteral("InvoiceNo"));
    rs.Requery();
    rs.setValue(QStringLiteral("Qty"), 1);
    // A second edit of the same record reports its field but no further adRsnFirstChange.
    rs.setValue(QStringLiteral("Rate"), 2);
    rs.Update();
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("N"));
    rs.CancelUpdate();
    rs.Delete();
    // Open, five moves, then setFilter and setSort, which both report plain adRsnMove, then
    // Requery, AddNew and CancelUpdate. Delete reports no move.
    EXPECT_EQ(moves, (std::vector<int>{adRsnMove, adRsnMoveNext, adRsnMovePrevious, adRsnMoveLast,
                                       adRsnMoveFirst, adRsnMove, adRsnMove, adRsnMove, adRsnRequery,
                                       adRsnAddNew, adRsnUndoAddNew}));
    EXPECT_EQ(changes, (std::vector<int>{adRsnFirstChange, adRsnUpdate, adRsnAddNew,
                                         adRsnUndoAddNew, adRsnDelete}));
    const int qty = rs.fieldIndex(QStringLiteral("qty"));
    const int invoiceNo = rs.fieldIndex(QStringLiteral("InvoiceNo"));
    // The -1 falls between the Rate and InvoiceNo edits, so it comes from Update or AddNew.
    EXPECT_EQ(fields, (std::vector<int>{qty, rs.fieldIndex(QStringLiteral("Rate")), -1, invoiceNo}));

    rs.unsubscribe(moveId);
    rs.MoveNext();
    EXPECT_EQ(moves.size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetEvents, bothEngines(), engineCaseName);
