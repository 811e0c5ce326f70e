/*
 * Carries out the steps the master-data tests share: store rows, drive a data-entry window through
 * its numbered boxes and toolbar buttons, then compare the messages, the window's mode and the
 * table with what was expected. The helpers work on the fixture's message and dialog scripts and
 * on the global connection, so what one case leaves behind is visible to the next until reset
 * clears it.
 */
#include "MasterDataTestSupport.h"

#include "TypedTextChecks.h"

#include "platform/ado/Connection.h"
#include "platform/vb/Convert.h"

namespace mastertest {

void MasterDataFixture::setUpOn(TestEngine engine)
{
    WindowFixture::setUpOn(engine);
    gIsAdmin = -1;
}

void MasterDataFixture::reset(const QString& table, const QStringList& rows)
{
    // The earlier case's windows go first, so that none is still open over the rows deleted next.
    forget();
    gConnection->Execute(QStringLiteral("DELETE FROM ") + table);
    for (const QString& row : rows)
        gConnection->Execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, row));
}

// The window must already be adding and the table must be empty: a refusal is checked by a row
// count of 0, and a success by the typed text being the only value in the column.
void MasterDataFixture::expectAddedWith(DataEntryForm& w, const QString& table, int box, const QString& column,
                                        const QString& typed, const typedtext::Refusal& refusal)
{
    forms::TextBox& entry = w.txtFieldData(box);
    entry.setText(typed);
    click(w, QStringLiteral("Save"));
    if (refusal.refuses()) {
        typedtext::expectSaveRefused(msgs, entry, typed, refusal);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(table), 0);
    } else {
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(stored(table, column), QStringList{typed});
    }
}

void MasterDataFixture::expectRefusedUntilShortened(DataEntryForm& w, const QString& table, int box,
                                                    const QString& column, forms::TextBox& next, const QString& typed,
                                                    const typedtext::Refusal& refusal)
{
    const qsizetype printed = typedtext::expectTypedAndLeft(msgs, w.txtFieldData(box), next, typed, refusal);
    // ASSERT_GT leaves this helper only, not the calling test. Without a positive length there is
    // no shortened text to save.
    ASSERT_GT(printed, 0);
    expectAddedWith(w, table, box, column, typed, refusal);
    // The second save expects that no message at all has been shown, so the refusals of the first
    // must be dropped here.
    msgs.clear();
    expectAddedWith(w, table, box, column, typed.left(printed), {});
}

void MasterDataFixture::refuseWrites(const QString& table, const QString& reason) const
{
    refuse(QStringLiteral("INSERT"), table, reason);
}

QStringList MasterDataFixture::stored(const QString& table, const QString& columns)
{
    // A SELECT in brackets stands where storedRows takes a table name, which limits the rows to
    // the wanted columns.
    return recordtest::storedRows(QStringLiteral("(SELECT %1 FROM %2)").arg(columns, table));
}

void MasterDataFixture::checkSave(DataEntryForm& w, const QString& table, const Typed& valid, const SaveCase& c)
{
    const int before = rowCount(table);
    click(w, QStringLiteral("Add"));
    type(w, valid);
    // Typed second so that the case's texts replace the valid ones in the same boxes; boxes the
    // case does not name keep their valid text.
    type(w, c.typed);
    QString shown;
    // The expectation has to be in place before the click, because the message comes up while Save
    // is still running.
    if (c.message)
        expectMessage(shown);
    click(w, QStringLiteral("Save"));
    if (c.message) {
        EXPECT_EQ(shown, QString::fromLatin1(c.message));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        for (const auto& [box, text] : c.typed)
            EXPECT_EQ(w.txtFieldData(box).Text(), text) << "box " << box;
        EXPECT_EQ(rowCount(table), before);
    } else {
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(dialogs->shown().size(), 0);
        EXPECT_EQ(rowCount(table), before + 1);
    }
}

int rowCount(const QString& table)
{
    return int(recordtest::storedRows(table).size());
}

void type(DataEntryForm& w, const Typed& texts)
{
    for (const auto& [box, text] : texts)
        w.txtFieldData(box).setText(text);
}

}  // namespace mastertest
