// The PND2 and PND2K windows on both engines: a stored line whose income
// type or condition the lists lack shows its stored code in the cell, and
// an Edit saved as it stands writes the same codes back.

#include "CertificateTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

namespace {

using B = Pnd2Boxes;

// A window and the stem of its tables: the queries append _DETAIL, so PND2K reads PND2K_DETAIL.
struct Pnd2StoredCodesWindow {
    const char* name;
    bool annual;
    QString table;
};

const Pnd2StoredCodesWindow kPnd2StoredCodesWindows[] = {
    {"PND2", false, QStringLiteral("PND2")},
    {"PND2K", true, QStringLiteral("PND2K")},
};

// Seeds the signer and two individual payees on top of the base data. The test adds all payees at
// once and asserts three stored lines, so a further payee here would upset that count.
struct Pnd2StoredCodesFixture : certtest::CertificateFixture {
    void setUpOn(TestEngine engine) override
    {
        CertificateFixture::setUpOn(engine);
        // The test enters this same name in DcboPayPerson, so change the two together.
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES "
                           "('E1', 'นาง ผู้ลงนาม', 'ผู้จัดการ')"));
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                           "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0004', 'นาง ค', '', '3100100000004', "
                           "'ที่อยู่ ง', '0')"));
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                           "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0005', 'นาย จ', '', '3100100000005', "
                           "'ที่อยู่ จ', '0')"));
    }

    // Returns the common editor type, so one test body drives both windows.
    LineEntryReturnEditor& open(const Pnd2StoredCodesWindow& kind)
    {
        if (kind.annual)
            return shownWindow<frmPND2K>();
        return shownWindow<frmPND2>();
    }

    // The stored lines of the table, in record order: "type|condition"
    // ("~" for Null).
    static QStringList storedCodes(const QString& table)
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT PND_TYPE, PND_Case FROM %1_DETAIL ORDER BY Id").arg(table), *gConnection,
                ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        // Null gets its own mark to keep it apart from empty text: a Null type with condition 0
        // reads "~|0", an empty type "|0".
        const auto text = [](const vb::Variant& v) { return v.isNull() ? QStringLiteral("~") : vb::TextOf(v); };
        QStringList out;
        while (!rs.IsEOF()) {
            out << text(rs.value(0)) + QLatin1Char('|') + text(rs.value(1));
            rs.MoveNext();
        }
        return out;
    }
};

struct Pnd2StoredCodes : windowtest::OnBothEngines<Pnd2StoredCodesFixture> {};

}  // namespace

TEST_P(Pnd2StoredCodes, AnEditSavedAsItStandsKeepsATypeAndConditionTheListsLack)
{
    // The stored type and condition of the first two lines, by record
    // order; the third keeps the codes it was added with.
    const struct StoredLine {
        // UTF-8 text, hence fromUtf8 at each use. The second is the Thai digit three, a different
        // character from "3", so a conversion to a number on the way would show up as a changed
        // code.
        const char* type;
        qint32 condition;
    } stored[] = {{"9", 7}, {"๓", 0}};
    // An ASSERT that fails leaves the whole test, so a failure on PND2 means PND2K is not tried.
    for (const Pnd2StoredCodesWindow& kind : kPnd2StoredCodesWindows) {
        SCOPED_TRACE(kind.name);
        forget();
        LineEntryReturnEditor& w = open(kind);
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
        // The first entry stands for every payee, so the click below adds all their lines
        // together.
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        // The answer is set before the click because the save itself asks whether to print; No
        // keeps the print out of this test.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse)
            << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
        const QString id = w.text(B::BoxId);
        ASSERT_EQ(storedCodes(kind.table).size(), 3);

        // The lines' codes as a file of another program may hold them.
        QStringList unknown;
        // A static cursor holds the ids as they were read, so the updates made inside the loop do
        // not disturb the walk.
        ado::Recordset ids;
        ids.Open(QStringLiteral("SELECT Id FROM %1_DETAIL ORDER BY Id").arg(kind.table), *gConnection,
                 ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        for (const StoredLine& line : stored) {
            ASSERT_FALSE(ids.IsEOF());
            run(QStringLiteral("UPDATE %1_DETAIL SET PND_TYPE = ?, PND_Case = ? WHERE Id = ?").arg(kind.table),
                {QString::fromUtf8(line.type), line.condition, ids.value(0)});
            unknown << QString::fromUtf8(line.type) + QLatin1Char('|') + QString::number(line.condition);
            ids.MoveNext();
        }
        ids.Close();
        // Read back from the table rather than built from the constants, so the third line's own
        // codes are part of what the save must keep.
        QStringList expected = storedCodes(kind.table);
        // Checked before the sort, while the first two entries are still the updated records:
        // "9|7" and "๓|0".
        ASSERT_EQ(expected.mid(0, 2), unknown);
        // Sorted here and after the save, so the comparison is by content and does not depend on
        // the order in which the lines are stored again.
        expected.sort();

        // The window opened again shows the codes the lists lack as they
        // stand.
        forget();
        LineEntryReturnEditor& again = open(kind);
        ASSERT_EQ(again.text(B::BoxId), id);
        const auto& d = again.lines().data();
        const LineTable& t = again.lines().table();
        // Joined in the same form as storedCodes, so an unknown code can be looked up directly.
        // The third line is only counted, as a type the list knows shows its caption and not its
        // code.
        QStringList shown;
        for (int line = 0; line < t.lineCount(); ++line) {
            // A blank row is no stored line and would spoil the count of three.
            if (!t.isBlank(line))
                shown << t.shownText(line, d.typeColumn) + QLatin1Char('|') + t.shownText(line, d.conditionColumn);
        }
        ASSERT_EQ(shown.size(), 3);
        for (const QString& line : unknown)
            EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " among " << shown.join(u',').toStdString();

        // Edit, then Save with nothing changed.
        certtest::click(again, QStringLiteral("Edit"));
        // Makes sure the Save below ends a real edit; otherwise unchanged codes would prove
        // nothing.
        ASSERT_EQ(again.PrimaryCLS->mode(), RecordMode::Editing);
        // Emptied so that a failure below quotes a message of this save and not an earlier one.
        msgs.clear();
        msgs.answer(vb::vbNo);
        certtest::click(again, QStringLiteral("Save"));
        ASSERT_EQ(again.PrimaryCLS->mode(), RecordMode::Browse)
            << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
        QStringList saved = storedCodes(kind.table);
        saved.sort();
        EXPECT_EQ(saved, expected) << "the stored codes are written back as they were";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd2StoredCodes, bothEngines(), engineCaseName);
