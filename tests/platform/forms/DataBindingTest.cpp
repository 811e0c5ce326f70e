// Text boxes bound to a data source: showing, following, marking and
// writing back.
#include "FormsTestSupport.h"

#include "platform/forms/ControlArray.h"
#include "platform/forms/DataSource.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <vector>

using namespace forms;
using formstest::FormsFixture;

namespace {

// Records in memory, as the record controller offers its recordset.
class TableCursor : public DataCursor {
public:
    // Column i of each row belongs to names[i], so a test that reorders the names must reorder the
    // values as well.
    std::vector<QString> names{QStringLiteral("CUSTOMER_NO"), QStringLiteral("NAME"),
                               QStringLiteral("CREDIT"), QStringLiteral("OPENED")};
    std::vector<std::vector<vb::Variant>> rows;
    // May lie outside the rows: an index equal to their number stands for the place after the last
    // record.
    int current = 0;

    int FieldCount() const override { return int(names.size()); }
    QString FieldName(int i) const override { return names[size_t(i)]; }
    bool HasCurrentRecord() const override { return current >= 0 && current < int(rows.size()); }
    // The index is not checked, so HasCurrentRecord must be true before this or SetFieldValue is
    // called.
    vb::Variant FieldValue(int i) const override { return rows[size_t(current)][size_t(i)]; }
    void SetFieldValue(int i, const vb::Variant& v) override { rows[size_t(current)][size_t(i)] = v; }

    void moveTo(int row)
    {
        // Has to come before current changes. The boxes write their edited text back during this
        // call, and SetFieldValue stores into rows[current]; after the change the text would land
        // in the new record.
        WillLeaveRecord();
        current = row;
        CurrentRecordChanged();
    }
};

class Controller : public DataSource {
public:
    TableCursor cursor;
    DataCursor* GetDataMember(const QString& member) override
    {
        // Any other member name, including one in different letter case, gives nullptr, which
        // means there is nothing to bind to.
        return member == QStringLiteral("Primary") ? &cursor : nullptr;
    }
};

class frmBound : public Form {
public:
    frmBound() : Form(QStringLiteral("frmBound"))
    {
        for (int i = 0; i < 4; ++i) {
            txtFieldData.add(i).Move(120, 120 + 400 * i, 2000, 315);
            // The index is captured by value, so changes lists which boxes changed and in what
            // order.
            txtFieldData(i).Change = [this, i] { changes.push_back(i); };
        }
    }
    ControlArray<TextBox> txtFieldData{*this, QStringLiteral("txtFieldData")};
    std::vector<int> changes;
};

// Attaches each box to its column by name. The source is set last, when field and member are
// already known, so the box can show its value at once.
void bind(frmBound& f, Controller& c)
{
    const char* fields[] = {"customer_no", "Name", "CREDIT", "OPENED"};  // letter case ignored
    for (int i = 0; i < 4; ++i)
        f.txtFieldData(i).setDataField(QString::fromLatin1(fields[i]));
    for (int i = 0; i < 4; ++i) {
        f.txtFieldData(i).setDataMember(QStringLiteral("Primary"));
        f.txtFieldData(i).setDataSource(&c);
    }
}

}  // namespace

TEST_F(FormsFixture, BoundBoxesShowTheCurrentRecordAndFollowEveryMove)
{
    Controller c;
    c.cursor.rows = {{QStringLiteral("0001"), QStringLiteral("บริษัท ก"), vb::Variant(1234.5),
                      vb::Variant(vb::Date::fromParts(2024, 3, 5))},
                     {QStringLiteral("0002"), vb::Null, vb::Variant(0.0), vb::Null}};
    auto& f = Default<frmBound>();
    // Set before binding, so that the first showing is already formatted: 1234.5 reads "1,234.50".
    f.txtFieldData(2).setDataFormat(QStringLiteral("#,##0.00"));
    f.txtFieldData(3).setDataFormat(QStringLiteral("dd/MM/yyyy"));
    bind(f, c);
    EXPECT_EQ(f.txtFieldData(0).Text(), QStringLiteral("0001"));
    EXPECT_EQ(f.txtFieldData(1).Text(), QStringLiteral("บริษัท ก"));
    EXPECT_EQ(f.txtFieldData(2).Text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(f.txtFieldData(3).Text(), QStringLiteral("05/03/2024"));
    // Filling a box from the record must not mark it as edited, or leaving the record would write
    // the shown text back.
    EXPECT_FALSE(f.txtFieldData(1).DataChanged());
    // Showing a record raises Change in every box whose text changes.
    f.changes.clear();
    c.cursor.moveTo(1);
    // All four texts differ between the rows: the number, the name to Null, "1,234.50" to "0.00"
    // and the date to Null. Each box therefore reports once, in the order they were bound.
    EXPECT_EQ(f.changes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(f.txtFieldData(1).Text(), QString());
    EXPECT_EQ(f.txtFieldData(2).Text(), QStringLiteral("0.00"));
    // No current record (after the last): the boxes empty.
    c.cursor.moveTo(2);
    EXPECT_EQ(f.txtFieldData(0).Text(), QString());
}

TEST_F(FormsFixture, ChangedTextIsCarriedIntoItsFieldWhenTheRecordIsLeft)
{
    Controller c;
    c.cursor.rows = {{QStringLiteral("0001"), QStringLiteral("old"), vb::Variant(1.0), vb::Null},
                     {QStringLiteral("0002"), QStringLiteral("other"), vb::Variant(2.0), vb::Null}};
    auto& f = Default<frmBound>();
    bind(f, c);
    f.Show();
    formstest::activate(f);
    f.txtFieldData(1).SetFocus();
    f.txtFieldData(1).setSelStart(0);
    // Selects the whole of "old", so the typing replaces it instead of adding to it.
    f.txtFieldData(1).setSelLength(3);
    formstest::type(f.txtFieldData(1), QStringLiteral("new"));
    EXPECT_TRUE(f.txtFieldData(1).DataChanged());
    EXPECT_FALSE(f.txtFieldData(0).DataChanged());
    EXPECT_EQ(c.cursor.rows[0][1], vb::Variant(QStringLiteral("old")));  // not yet
    // Leaving row 0 is what writes "new" into it. The box then shows row 1 and its mark is
    // cleared.
    c.cursor.moveTo(1);
    EXPECT_EQ(c.cursor.rows[0][1], vb::Variant(QStringLiteral("new")));
    EXPECT_EQ(c.cursor.rows[0][0], vb::Variant(QStringLiteral("0001")));  // unchanged boxes write nothing
    EXPECT_FALSE(f.txtFieldData(1).DataChanged());

    // Marks cleared (CancelValue) carry nothing over.
    f.txtFieldData(1).setText(QStringLiteral("typed then cancelled"));
    for (int i = 0; i < 4; ++i)
        f.txtFieldData(i).setDataChanged(false);
    // With the marks cleared, leaving row 1 writes nothing, so it keeps "other", and the box shows
    // the "new" stored in row 0 earlier.
    c.cursor.moveTo(0);
    EXPECT_EQ(c.cursor.rows[1][1], vb::Variant(QStringLiteral("other")));
    EXPECT_EQ(f.txtFieldData(1).Text(), QStringLiteral("new"));
}

TEST_F(FormsFixture, RequeryRebindsAndAnUnknownFieldRaises545)
{
    Controller c;
    c.cursor.rows = {{QStringLiteral("0001"), QStringLiteral("A"), vb::Variant(1.0), vb::Null}};
    auto& f = Default<frmBound>();
    bind(f, c);
    // The source re-reads with its columns in another order.
    c.cursor.names = {QStringLiteral("NAME"), QStringLiteral("CUSTOMER_NO"), QStringLiteral("CREDIT"),
                      QStringLiteral("OPENED")};
    c.cursor.rows = {{QStringLiteral("B"), QStringLiteral("0002"), vb::Variant(2.0), vb::Null}};
    // Replacing the names and rows tells the boxes nothing; this call makes them look up their
    // columns again. CUSTOMER_NO has moved from column 0 to 1, so a box that kept its old position
    // would show "B" instead of "0002".
    c.DataMemberChanged(QStringLiteral("Primary"));
    EXPECT_EQ(f.txtFieldData(0).Text(), QStringLiteral("0002"));
    EXPECT_EQ(f.txtFieldData(1).Text(), QStringLiteral("B"));
    try {
        // The box is bound already, so the name is looked up during the assignment and the error
        // comes from this very line.
        f.txtFieldData(0).setDataField(QStringLiteral("NO_SUCH_COLUMN"));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 545);
    }
    // A member the source does not offer binds to nothing.
    f.txtFieldData(1).setDataMember(QStringLiteral("Other"));
    // Losing its binding does not empty the box; the last text shown stays.
    EXPECT_EQ(f.txtFieldData(1).Text(), QStringLiteral("B"));
}
