// The totals of both certificate returns while a return is added: boxes
// 12 and 13 and the count follow every tick change; the last total (box
// 15) follows a surcharge that is a number, and an emptied surcharge as 0
// at once (the tax alone), keeping its text while the surcharge box holds
// no number; Save refuses an empty box and one of no number alike.
// Boxes 12, 13 and 15 take no typing, and a save writes them as the ticks
// give them, so the cover prints what the attachment pages sum. A
// certificate changed after the save (through the certificate window, or
// by another machine after the window read it) leaves the stored totals
// behind: the return shown says so, naming the certificate; its print and
// its export are refused until Edit works the totals again and Save keeps
// them, and then the cover, the pages and the file agree.

#include "EmptiedBox.h"
#include "Pnd3TestSupport.h"

#include "OtherMachine.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/os/Files.h"
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/returns/CertificateGridColumns.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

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
        typeOver(w.txtFieldData(box), keys);
    }
    static void typeOver(forms::TextBox& box, const QString& keys)
    {
        auto* edit = qobject_cast<QLineEdit*>(forms::qtWidget(box));
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }

    // A return's two certificates: 1/001 paid 15,000.00 with tax 450.00,
    // 1/002 paid 20,000.00 with 600.00; both savable by the certificate
    // window.
    void storeTwo(const Member& m)
    {
        forget();
        for (const char* table : {"BIHARKNATIJAI", "PND3", "PND53", "PND_DETAIL"})
            run(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        first = storeSavable({QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("นาย ก"), {}, m.flags},
                             "15000", "450");
        storeSavable({QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("นาย ข"), {}, m.flags}, "20000", "600");
    }

    // How certificate 1/001's tax becomes 999.00 after the return was saved.
    enum class Change { CertificateWindow, OtherMachine };
    void changeFirstTax(Change how)
    {
        if (how == Change::OtherMachine) {
            OtherMachine(*db).run(QStringLiteral("UPDATE BIHARKNATIJAI SET TYPE1_HARKWI = 999 WHERE ID = %1").arg(first));
            return;
        }
        // The certificate window: Edit, row 1's tax typed over on its tab,
        // Save, no print.
        frmBiNaTiJai5& c = shownWindow<frmBiNaTiJai5>();
        ASSERT_EQ(c.txtFieldData(1).Text(), QStringLiteral("001"));
        certtest::click(c, QStringLiteral("Edit"));
        auto* bar = forms::qtWidget(c.SSTab1)->findChild<QTabBar*>();
        ASSERT_TRUE(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(certificate::TabOfRow(1)).center());
        typeOver(c.txtHarkWi(1), QStringLiteral("999"));
        QTest::keyClick(forms::qtWidget(c.txtHarkWi(1)), Qt::Key_Tab);
        msgs.answer(vb::vbNo);
        certtest::click(c, QStringLiteral("Save"));
        ASSERT_EQ(c.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(Money::parse(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("001"))).format(),
                  QStringLiteral("999.00"));
        msgs.clear();
    }

    // The export's file written to `name` through the export button:
    // "income / tax" of its lines.
    QString exported(CertificateReturnEditor& w, const QString& name)
    {
        const QString path = userFile(name);
        dialogs->file(path);
        QTest::mouseClick(forms::qtWidget(w.CommandExport), Qt::LeftButton);
        const bool pnd53 = w.members().returnType == QLatin1String("PND53");
        return exportedTotals(path, pnd53 ? 10 : 12);
    }

    qint32 first = 0;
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

TEST_P(CertificateReturnTotals, ACertificateChangedAfterTheSaveStopsThePrintUntilTheTotalsAreWorkedAgain)
{
    copyShippedLayouts();
    const struct {
        const char* what;
        Change how;
    } changes[] = {
        {"through the certificate window", Change::CertificateWindow},
        {"by another machine after the window read it", Change::OtherMachine},
    };
    for (const Member& m : members()) {
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(m.name) + " changed " + c.what);
            storeTwo(m);
            CertificateReturnEditor& w = m.open();
            const QString id = saveNew(w, {"1/001", "1/002"});
            ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(shownTotals(w), QStringLiteral("35,000.00|1,050.00|0.00|1,050.00"));
            EXPECT_FALSE(w.lblChanged.Visible()) << "the totals agree with the certificates";
            changeFirstTax(c.how);

            // The print reads the certificates again: the stored totals are
            // behind them, and nothing is printed.
            msgs.clear();
            certtest::click(w, QStringLiteral("Print"));
            forms::FormRegistry::instance().collect();
            EXPECT_TRUE(viewers().empty());
            ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
            const QString refusal = msgs.last().prompt;
            SCOPED_TRACE(refusal.toStdString());
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("พิมพ์แบบไม่ได้: ยอดรวมที่บันทึกไว้ในแบบ ") + w.members().formName));
            EXPECT_TRUE(refusal.contains(QStringLiteral("ยอดที่บันทึกไว้: เงินได้ 35,000.00 ภาษี 1,050.00")));
            EXPECT_TRUE(refusal.contains(QStringLiteral("ยอดของหนังสือรับรองตอนนี้: เงินได้ 35,000.00 ภาษี 1,599.00")));
            EXPECT_TRUE(refusal.contains(QStringLiteral("\n1/001 นาย ก: ภาษี 450.00 เป็น 999.00\n")));
            EXPECT_FALSE(refusal.contains(QStringLiteral("1/002")));
            EXPECT_TRUE(refusal.endsWith(QStringLiteral("กดปุ่มจัดเก็บข้อมูล จากนั้นจึงพิมพ์แบบ")));
            // The window shows the certificate as it is now, and says so.
            EXPECT_TRUE(w.lblChanged.Visible());
            EXPECT_TRUE(w.lblChanged.Caption().contains(QStringLiteral("1/001 นาย ก"))) << w.lblChanged.Caption().toStdString();
            EXPECT_EQ(gridColumns(w, {certgrid::ColNumber, certgrid::ColTax}),
                      (QStringList{QStringLiteral("1/001|999.00"), QStringLiteral("1/002|600.00")}));
            EXPECT_EQ(shownTotals(w), QStringLiteral("35,000.00|1,050.00|0.00|1,050.00")) << "as stored, until Edit";

            // Edit works the totals again at once; Save keeps them.
            certtest::click(w, QStringLiteral("Edit"));
            EXPECT_EQ(shownTotals(w), QStringLiteral("35,000.00|1,599.00|0.00|1,599.00"));
            EXPECT_FALSE(w.lblChanged.Visible());
            msgs.clear();
            msgs.answer(vb::vbNo);
            certtest::click(w, QStringLiteral("Save"));
            ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(storedTotals(QString::fromLatin1(m.name), id), QStringLiteral("35,000.00|1,599.00|0.00|1,599.00"));
            // The link kept takes the certificate's sums of now.
            EXPECT_TRUE(linkedSums(id, QString::fromLatin1(m.name)).contains(QStringLiteral("%1 15,000.00/999.00").arg(first)));

            // Printed now, the cover and the pages agree.
            msgs.clear();
            certtest::click(w, QStringLiteral("Print"));
            EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
            const std::vector<ReportViewerWindow*> shown = viewers();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(coverTotals(shown.front()->Report()), QStringLiteral("35,000.00 / 1,599.00"));
            ASSERT_TRUE(shown.back()->rs);
            EXPECT_EQ(pageTotals(*shown.back()->rs, w.members().pageShape().slotsPerPage),
                      QStringLiteral("35,000.00 / 1,599.00"));
        }
    }
}

TEST_P(CertificateReturnTotals, AReturnShownBehindItsCertificatesSaysWhichOnesChanged)
{
    struct Case {
        const char* what;
        // Run by another machine after the save; {first} is 1/001's ID.
        const char* change;
        const char* named;  // the certificate the notice names; "": none named; nullptr: no notice
        const char* listed; // a line of the notice's list (its tooltip)
    } cases[] = {
        {"nothing changed", nullptr, nullptr, nullptr},
        {"a tax typed over", "UPDATE BIHARKNATIJAI SET TYPE1_HARKWI = 999 WHERE ID = {first}", "1/001 นาย ก",
         "1/001 นาย ก: ภาษี 450.00 เป็น 999.00"},
        {"an income and its tax changed",
         "UPDATE BIHARKNATIJAI SET TYPE1_AMOUNT = 16000, TYPE1_HARKWI = 480 WHERE ID = {first}", "1/001 นาย ก",
         "1/001 นาย ก: เงินได้ 15,000.00 เป็น 16,000.00, ภาษี 450.00 เป็น 480.00"},
        {"a certificate taken off the return's month",
         "UPDATE BIHARKNATIJAI SET P3 = '0', P53 = '0' WHERE ID = {first}", "1/001 นาย ก",
         "1/001 นาย ก: ไม่อยู่ในรายการของแบบนี้แล้ว"},
        {"links kept before their sums were",
         "UPDATE PND_DETAIL SET LINKED_INCOME = NULL, LINKED_TAX = NULL;"
         "UPDATE BIHARKNATIJAI SET TYPE1_HARKWI = 999 WHERE ID = {first}",
         "", "หนังสือรับรอง 2 ใบเชื่อมกับแบบไว้ก่อนที่โปรแกรมจะเก็บยอดของแต่ละใบ จึงบอกไม่ได้ว่าใบใดในนั้นเปลี่ยน"},
    };
    for (const Member& m : members()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " " + c.what);
            storeTwo(m);
            storeSavable({QStringLiteral("1"), QStringLiteral("003"), QStringLiteral("นาย ค"), {}, m.flags}, "100", "3");
            CertificateReturnEditor& adding = m.open();
            const QString id = saveNew(adding, {"1/001", "1/002"});
            const QString other = saveNew(adding, {"1/003"});
            if (c.change) {
                QString sql = QString::fromUtf8(c.change);
                sql.replace(QStringLiteral("{first}"), QString::number(first));
                OtherMachine machine(*db);
                for (const QString& statement : sql.split(QLatin1Char(';')))
                    machine.run(statement);
            }

            // A window opened afresh shows the returns one after the other.
            forget();
            CertificateReturnEditor& w = m.open();
            certtest::click(w, QStringLiteral("FirstRecord"));
            if (w.txtFieldData(CertificateReturnEditor::BoxId).Text() != id)
                certtest::click(w, QStringLiteral("NextRecord"));
            ASSERT_EQ(w.txtFieldData(CertificateReturnEditor::BoxId).Text(), id);
            EXPECT_TRUE(msgs.shown().empty()) << "a notice, not a message";
            EXPECT_EQ(w.lblChanged.Visible(), c.named != nullptr);
            if (c.named) {
                EXPECT_TRUE(w.lblChanged.Caption().contains(QString::fromUtf8(c.named)))
                    << w.lblChanged.Caption().toStdString();
                EXPECT_TRUE(w.lblChanged.ToolTipText().split(QLatin1Char('\n')).contains(QString::fromUtf8(c.listed)))
                    << w.lblChanged.ToolTipText().toStdString();
            }
            // The other return agrees with its certificate.
            certtest::click(w, QStringLiteral("FirstRecord"));
            if (w.txtFieldData(CertificateReturnEditor::BoxId).Text() != other)
                certtest::click(w, QStringLiteral("NextRecord"));
            ASSERT_EQ(w.txtFieldData(CertificateReturnEditor::BoxId).Text(), other);
            EXPECT_FALSE(w.lblChanged.Visible());
        }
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

TEST_P(CertificateReturnTotals, TheExportOfChangedCertificatesIsRefusedUntilTheTotalsAreWorkedAgain)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        storeTwo(m);
        CertificateReturnEditor& w = m.open();
        saveNew(w, {"1/001", "1/002"});
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        changeFirstTax(Change::OtherMachine);

        msgs.clear();
        QTest::mouseClick(forms::qtWidget(w.CommandExport), Qt::LeftButton);
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        const QString refusal = msgs.last().prompt;
        SCOPED_TRACE(refusal.toStdString());
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("สร้างเอกสารนำส่งภาษี online ไม่ได้: ยอดรวมที่บันทึกไว้ในแบบ ")));
        EXPECT_TRUE(refusal.contains(QStringLiteral("\n1/001 นาย ก: ภาษี 450.00 เป็น 999.00\n")));
        EXPECT_TRUE(refusal.endsWith(QStringLiteral("จากนั้นจึงสร้างเอกสารนำส่ง")));
        EXPECT_TRUE(dialogs->shown().isEmpty()) << "no file is asked for";

        certtest::click(w, QStringLiteral("Edit"));
        msgs.clear();
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        msgs.clear();
        EXPECT_EQ(exported(w, QString::fromLatin1(m.name) + QStringLiteral(".txt")), QStringLiteral("35,000.00 / 1,599.00"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("สร้างเอกสารเรียบร้อย"))) << msgs.last().prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificateReturnTotals, bothEngines(), engineCaseName);
