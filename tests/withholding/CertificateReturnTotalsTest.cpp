// The totals of both certificate returns while a return is added: boxes
// 12 and 13 and the count follow every tick change; the last total (box
// 15) follows a surcharge that is a number, and an emptied surcharge as 0
// at once (the tax alone), keeping its text while the surcharge box holds
// no number; Save refuses an empty box and one of no number alike.
// Boxes 12, 13 and 15 take no typing, and a save writes them as the ticks
// give them, so the cover prints what the attachment pages sum.

#include "EmptiedBox.h"
#include "Pnd3TestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/QtBridge.h"
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"
#include "withholding/pnd53/frmPND53.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace pnd3test;

namespace {

// Each return: its name (its table and its links' type), its window, and
// how its certificates are flagged.
struct Member {
    const char* name;
    std::function<CertificateReturnEditor&()> open;
    std::map<QString, const char*> flags;
};

struct CertificateReturnTotals : EnginePnd3Fixture {
    std::vector<Member> members()
    {
        return {
            {"PND3", [this]() -> CertificateReturnEditor& { return shownWindow<frmPND3>(); },
             {{QStringLiteral("P3"), "1"}, {QStringLiteral("P53"), "0"}}},
            {"PND53", [this]() -> CertificateReturnEditor& { return shownWindow<frmPND53>(); },
             {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}}},
        };
    }

    // The shipped cover and page layouts of both returns, where the
    // program looks for them.
    void copyShippedLayouts() const
    {
        QDir(db->folder()).mkpath(QStringLiteral("Report"));
        for (const char* name : {"reportpnd3head.rpt", "reportpnd3detail.rpt", "reportpnd53.rpt"}) {
            const QString target = QDir(db->folder()).filePath(QStringLiteral("Report/") + QLatin1String(name));
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(KESTROVA_SOURCE_DIR))
                                        .filePath(QStringLiteral("appdir/Report/") + QLatin1String(name)),
                                    target));
        }
    }

    // The four stored totals of a return, "income|tax|surcharge|tax and surcharge".
    static QString storedTotals(const QString& table, const QString& id)
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, VAT_OTHER_TOTAL FROM ") + table
                    + QStringLiteral(" WHERE ID = ?"),
                *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(id)});
        if (rs.IsEOF())
            return QStringLiteral("<none>");
        QStringList totals;
        for (int i = 0; i < 4; ++i)
            totals << vb::TextOf(rs.value(i));
        return totals.join(QLatin1Char('|'));
    }

    // The four boxes as the window shows them, in the same form.
    static QString shownTotals(CertificateReturnEditor& w)
    {
        using E = CertificateReturnEditor;
        QStringList totals;
        for (int box : {E::BoxIncomeTotal, E::BoxTaxTotal, E::BoxSurcharge, E::BoxTaxAndSurcharge})
            totals << w.txtFieldData(box).Text();
        return totals.join(QLatin1Char('|'));
    }

    // Keys typed into a box as a user types them, over its whole text.
    static void typeOver(CertificateReturnEditor& w, int box, const QString& keys)
    {
        auto* edit = qobject_cast<QLineEdit*>(forms::qtWidget(w.txtFieldData(box)));
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
};

}  // namespace

TEST_P(CertificateReturnTotals, TheLastTotalFollowsASurchargeThatIsANumberOrEmpty)
{
    struct Case {
        const char* surcharge;
        const char* lastTotal;  // box 15 after 1/2 is ticked as well
        const char* code;       // Save's refusal; nullptr: saved
    } cases[] = {
        {"", "93.00", "11029"},
        {"x", "30.00", "11030"},
        {"1,000", "1,093.00", nullptr},
    };
    for (const Member& m : members()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " surcharge \"" + c.surcharge + "\"");
            forget();
            run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
            run(QStringLiteral("DELETE FROM PND3"));
            run(QStringLiteral("DELETE FROM PND53"));
            run(QStringLiteral("DELETE FROM PND_DETAIL"));
            store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ก"), {{"TYPE1", "1000", "30"}}, m.flags});
            store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ข"),
                   {{"TYPE1", "2000", "60"}, {"TYPE5_3", "100", "3"}}, m.flags});
            CertificateReturnEditor& w = m.open();
            addReturn(w);
            tick(w, QStringLiteral("1/1"));
            ASSERT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxAndSurcharge).Text(), QStringLiteral("30.00"));
            w.txtFieldData(CertificateReturnEditor::BoxSurcharge).setText(QString::fromUtf8(c.surcharge));
            tick(w, QStringLiteral("1/2"));
            EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxIncomeTotal).Text(), QStringLiteral("3,100.00"));
            EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxTotal).Text(), QStringLiteral("93.00"));
            EXPECT_EQ(w.tickedCount, 2);
            EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxAndSurcharge).Text(),
                      QString::fromUtf8(c.lastTotal));
            EXPECT_TRUE(msgs.shown().empty()) << "a tick change shows nothing";
            QStringList codes;
            if (c.code)
                expectMessages(codes);
            else
                msgs.answer(vb::vbNo);
            certtest::click(w, QStringLiteral("Save"));
            if (c.code) {
                EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)});
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            } else {
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
                EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxAndSurcharge).Text(),
                          QStringLiteral("1,093.00"));
            }
        }
    }
}

TEST_P(CertificateReturnTotals, TheComputedTotalsTakeNoTypingAndASaveWritesWhatTheTicksGive)
{
    using E = CertificateReturnEditor;
    copyShippedLayouts();
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        const QString type = QString::fromLatin1(m.name);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        run(QStringLiteral("DELETE FROM ") + type);
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        const qint32 linked = store(
            {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ก"), {{"TYPE1", "1000", "30"}}, m.flags});
        store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ข"), {{"TYPE1", "2000", "60"}}, m.flags});
        // A stored return of 1/1 whose totals were typed over: 5,000.00,
        // 999.00 and 999.00 against the 1,000.00 and 30.00 of its pages.
        run(QStringLiteral("INSERT INTO ") + type
                + QStringLiteral(" (ID, PND_MONTH, PND_YEAR, PUHARK, PUHARK_BRANCH, PUHARK_VATID, PRINT_DATE, MT3, "
                                 "TYPE1, TYPE2, NORMAL, DOTRAN, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, "
                                 "VAT_OTHER_TOTAL, PAY_NAME) VALUES ('1', ?, ?, 'บริษัท ผู้จ่าย จำกัด', '12', "
                                 "'0105551234567', ?, '1', '1', '0', '1', '0', '5,000.00', '999.00', '10.00', "
                                 "'999.00', 'นาง ผู้ลงนาม')"),
            {QString::number(thisMonth()), thisYear(), thisMonthDate()});
        run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES (?, 1, ?)"),
            {type, linked});
        CertificateReturnEditor& w = m.open();
        ASSERT_EQ(shownTotals(w), QStringLiteral("5,000.00|999.00|10.00|999.00")) << "shown as stored";

        certtest::click(w, QStringLiteral("Edit"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
        for (int box : {E::BoxIncomeTotal, E::BoxTaxTotal, E::BoxTaxAndSurcharge}) {
            SCOPED_TRACE(box);
            EXPECT_TRUE(w.txtFieldData(box).Locked());
            const QString before = w.txtFieldData(box).Text();
            typeOver(w, box, QStringLiteral("7,777.00"));
            EXPECT_EQ(w.txtFieldData(box).Text(), before) << "a computed total takes no typing";
        }
        EXPECT_FALSE(w.txtFieldData(E::BoxSurcharge).Locked());

        // Nothing ticked or typed since Edit: the save writes the totals of the ticks.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(shownTotals(w), QStringLiteral("1,000.00|30.00|10.00|40.00"));
        EXPECT_EQ(storedTotals(type, QStringLiteral("1")), QStringLiteral("1,000.00|30.00|10.00|40.00"));

        // The cover prints what the pages sum.
        msgs.clear();
        certtest::click(w, QStringLiteral("Print"));
        const std::vector<ReportViewerWindow*> shown = viewers();
        ASSERT_FALSE(shown.empty()) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        reports::Report& cover = shown.front()->Report();
        EXPECT_EQ(cover.text(QStringLiteral("TextAmount")), QStringLiteral("1,000"));
        EXPECT_EQ(cover.text(QStringLiteral("TextHarkvi")), QStringLiteral("30"));
        EXPECT_EQ(cover.text(QStringLiteral("TextTotal")), QStringLiteral("40"));
        ASSERT_TRUE(shown.back()->rs);
        ado::Recordset& pages = *shown.back()->rs;
        ASSERT_EQ(pages.RecordCount(), 1);
        pages.MoveFirst();
        EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("typeamountsum"))), QStringLiteral("1000"));
        EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("typepasesum"))), QStringLiteral("30"));

        // The surcharge stays the user's: typed, it moves the last total.
        certtest::click(w, QStringLiteral("Edit"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
        typeOver(w, E::BoxSurcharge, QStringLiteral("20.00"));
        EXPECT_EQ(shownTotals(w), QStringLiteral("1,000.00|30.00|20.00|50.00"));
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(storedTotals(type, QStringLiteral("1")), QStringLiteral("1,000.00|30.00|20.00|50.00"));
    }
}

// A surcharge emptied as a user empties it counts as 0 at once: the last
// total shown is the tax alone; Save still asks for a figure there.
TEST_P(CertificateReturnTotals, AnEmptiedSurchargeLeavesTheTaxAloneAtOnce)
{
    using E = CertificateReturnEditor;
    for (const Member& m : members()) {
        for (const emptiedbox::Emptying how : emptiedbox::kEmptyings) {
            SCOPED_TRACE(std::string(m.name) + ", " + emptiedbox::name(how));
            forget();
            run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
            run(QStringLiteral("DELETE FROM PND_DETAIL"));
            store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ก"), {{"TYPE1", "75000", "2250"}},
                   m.flags});
            CertificateReturnEditor& w = m.open();
            addReturn(w);
            tick(w, QStringLiteral("1/1"));
            QString savedCode;
            expectMessage(savedCode);
            emptiedbox::checkEmptiedSurcharge(w, w.txtFieldData(E::BoxSurcharge), w.txtFieldData(E::BoxTaxAndSurcharge),
                                              QStringLiteral("2,250.00"), QStringLiteral("2,400.00"), how, msgs, savedCode);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificateReturnTotals, bothEngines(), engineCaseName);
