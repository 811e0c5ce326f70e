// The PND3 and PND53 returns' amounts against their forms and the
// window's boxes: a surcharge typed too large is refused where it is typed
// (the box keeps the amount it held) and at Save; totals of ticked
// certificates too large for their box, a certificate's line stored too
// large, and a page's sum its column on the attachment page cannot hold
// are refused at Save by the name of the box or the line, and nothing is
// written; a stored return too large prints nothing cut; on both engines.

#include "Pnd3TestSupport.h"

#include "PictureCheck.h"
#include "core/values/Money.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/returns/CertificateReturnAmountFit.h"

#include "withholding/returns/CertificateGridColumns.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTableView>

#include <functional>

using namespace pnd3test;

namespace {

using E = CertificateReturnEditor;

// One of the two windows and what tells its certificates and rows apart.
struct ReturnKind {
    // Written into the expected refusals as the form's name; the attachment page's refusals put a
    // word before it.
    const char* form;  // "ภ.ง.ด.3"
    const char* table;
    const char* pagesLayout;
};
const ReturnKind kPnd3{"ภ.ง.ด.3", "PND3", "reportpnd3detail.rpt"};
const ReturnKind kPnd53{"ภ.ง.ด.53", "PND53", "reportpnd53.rpt"};

// Drives both windows through their common CertificateReturnEditor, so one test body serves PND3
// and PND53; the kind passed along picks the window, the table and the page layout.
struct CertificateReturnOversizedAmount : EnginePnd3Fixture {
    CertificateReturnEditor& window(const ReturnKind& kind)
    {
        // The kind is told by its address, not by its contents: a copy of kPnd53 would open the
        // PND3 window. That is why the cases hold references or pointers to the two constants.
        if (&kind == &kPnd53)
            return shownWindow<frmPND53>();
        return pnd3();
    }
    // A certificate of this month listed on the return of `kind`.
    static void storeFor(const ReturnKind& kind, Certificate c)
    {
        // The flags P3 and P53 decide which return lists the certificate. PND3 adds none and
        // relies on what store() gives by default. The certificate is taken by value, so the flags
        // added here do not reach the caller's.
        if (&kind == &kPnd53) {
            c.columns.emplace(QStringLiteral("P3"), "0");
            c.columns.emplace(QStringLiteral("P53"), "1");
        }
        store(c);
    }
    // Counts the rows of the return's own table, whatever their month; the tests clean up between
    // cases so that 0 or 1 can be expected.
    int returns(const ReturnKind& kind)
    {
        return rowCount(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(kind.table)));
    }
};

QString returnRefusal(const QString& box, const QString& shown, const QString& form)
{
    // The three texts go in by one arg() call, so a percent sign inside one of them is not taken
    // for a place marker.
    return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของแบบ %3 พิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน").arg(box, shown, form);
}

}  // namespace

TEST_P(CertificateReturnOversizedAmount, ASurchargeTooLargeIsRefusedWhereTypedAndAtSave)
{
    // The largest amount is 99,999,999,999.99, so 100,000,000,000.00 is the first whole baht
    // refused. A refused entry gives back the 12.50 held before it; 1000000 is taken and
    // reformatted to 1,000,000.00.
    struct Case {
        const char* what;
        const ReturnKind& kind;
        const char* typed;
        bool refused;
        const char* kept;  // the surcharge once left
    } cases[] = {
        {"PND3: one digit wider than the largest", kPnd3, "100,000,000,000.00", true, "12.50"},
        {"PND53: fourteen digits", kPnd53, "99999999999999", true, "12.50"},
        {"PND3: a million is taken", kPnd3, "1000000", false, "1,000,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        storeFor(c.kind, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
        CertificateReturnEditor& w = window(c.kind);
        addReturn(w);
        w.SelectAll.Click();
        forms::TextBox& surcharge = w.txtFieldData(E::BoxSurcharge);
        // Only a place for the focus to go: moving there is what leaves the surcharge box.
        forms::TextBox& next = w.txtFieldData(E::BoxAdditionalNumber);
        // The box has to hold the focus before its text changes, or moving on would not count as
        // leaving it. Events are processed after each move so that the handlers have run before
        // anything is checked.
        const auto typeAndLeave = [&](const char* typed) {
            surcharge.SetFocus();
            QApplication::processEvents();
            surcharge.setText(QString::fromUtf8(typed));
            next.SetFocus();
            QApplication::processEvents();
        };
        // A good amount goes in first, so that a refusal has something to fall back to: 12.5 is
        // kept as 12.50.
        typeAndLeave("12.5");
        ASSERT_TRUE(msgs.shown().empty());
        typeAndLeave(c.typed);
        // The refusal on leaving quotes the text just as typed, 99999999999999 without separators,
        // unlike the one at Save.
        const QString refusal =
            returnRefusal(QStringLiteral("เงินเพิ่ม"), QString::fromUtf8(c.typed), QString::fromUtf8(c.kind.form));
        if (c.refused) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, refusal);
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        } else {
            // The streamed prompt is evaluated only when the check fails, so last() is not called
            // on an empty list.
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        }
        EXPECT_EQ(surcharge.Text(), QString::fromUtf8(c.kept));
        // With the certificate's tax of 30 the total is 42.50 after a refusal and 1,000,030.00
        // after the million is taken.
        EXPECT_EQ(w.txtFieldData(E::BoxTaxAndSurcharge).Text(),
                  (Money::parse(QString::fromUtf8(c.kept)) + Money::parse(QStringLiteral("30"))).format())
            << "the total follows the surcharge kept";
        // Save's messages are looked at from the front, so those of leaving the box must be gone
        // first.
        msgs.clear();

        // Put in without leaving the box, and saved.
        surcharge.setText(QString::fromUtf8(c.typed));
        // Answers No to the question about printing that follows a successful save.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        if (!c.refused) {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(returns(c.kind), 1);
            // The saved return and its links go, so that a later case counts from zero again.
            run(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.kind.table)));
            run(QStringLiteral("DELETE FROM PND_DETAIL"));
        } else {
            // Save quotes the amount it parsed, not the typed text: 99999999999999 is named as
            // 99,999,999,999,999.00.
            const QString shown = Money::parse(QString::fromUtf8(c.typed)).format();
            ASSERT_GE(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.shown().front().prompt,
                      returnRefusal(QStringLiteral("เงินเพิ่ม"), shown, QString::fromUtf8(c.kind.form)));
            // The window stays in adding mode, and neither the return nor any link to a
            // certificate has been written.
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            EXPECT_EQ(returns(c.kind), 0);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
        }
        // Every case stores its certificate under the same number 1/1, so this one must go before
        // the next.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
    }
}

// Certificates that each fit, ticked together; or one stored before the
// certificates' amounts were capped.
TEST_P(CertificateReturnOversizedAmount, WhatTheFormsCannotHoldIsRefusedAtSaveByName)
{
    // Each of the first three cases breaks one total only. In the PND53 one the paid amounts sum
    // to 99,999,999,999.99, which just fits, while the taxes reach 100,000,000,000.00. In the
    // surcharge one the tax of 2,700,000,003.00 and the surcharge of 99,999,999,999.99 each fit,
    // and only their sum of 102,700,000,002.99 does not.
    struct Case {
        const char* what;
        const ReturnKind& kind;
        std::vector<Line> first;
        std::vector<Line> second;
        const char* surcharge;
        const char* named;
        const char* shown;
        // A line too large also pushes the paid total past its box, to 100,000,001,100.00 in the
        // PND53 case, yet the single refusal expected names the line: it has to win over the
        // total.
        bool onPages;  // named on the attachment page rather than the cover
    } cases[] = {
        {"PND3: the paid total", kPnd3, {{"TYPE1", "60,000,000,000.00", "0"}}, {{"TYPE2", "60,000,000,000.00", "0"}},
         "0.00", "รวมยอดเงินได้ทั้งสิ้น", "120,000,000,000.00", false},
        {"PND53: the tax total", kPnd53, {{"TYPE1", "50,000,000,000.00", "50,000,000,000.00"}},
         {{"TYPE1", "49,999,999,999.99", "50,000,000,000.00"}}, "0.00", "รวมยอดภาษีที่นำส่งทั้งสิ้น",
         "100,000,000,000.00", false},
        {"PND3: the tax and surcharge", kPnd3, {{"TYPE1", "90,000,000,000.00", "2,700,000,000.00"}},
         {{"TYPE1", "100.00", "3.00"}}, "99,999,999,999.99", "รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม",
         "102,700,000,002.99", false},
        {"PND53: a line stored too large", kPnd53, {{"TYPE1", "100.00", "3.00"}},
         {{"TYPE1", "1,000.00", "30.00"}, {"TYPE2", "100,000,000,000.00", "0"}}, "0.00",
         "จำนวนเงินที่จ่าย รายการที่ 2 ของหนังสือรับรอง 1/2 นาย ข", "100,000,000,000.00", true},
        // The fourth line prints too, in the slot after the certificate's first.
        {"PND3: a fourth line stored too large", kPnd3, {{"TYPE1", "100.00", "3.00"}},
         {{"TYPE1", "1.00", "0"}, {"TYPE2", "2.00", "0"}, {"TYPE3", "3.00", "0"}, {"TYPE5_3", "100,000,000,000.00", "0"}},
         "0.00", "จำนวนเงินที่จ่าย รายการที่ 4 ของหนังสือรับรอง 1/2 นาย ข", "100,000,000,000.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // The numbers 1/1 and 1/2 are used again by every case.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        storeFor(c.kind, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), c.first});
        storeFor(c.kind, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), c.second});
        CertificateReturnEditor& w = window(c.kind);
        addReturn(w);
        w.SelectAll.Click();
        // Every surcharge here fits its own box, so a refusal can only come from a total or a
        // line.
        w.txtFieldData(E::BoxSurcharge).setText(QString::fromUtf8(c.surcharge));
        certtest::click(w, QStringLiteral("Save"));
        const QString form = (c.onPages ? QStringLiteral("ใบแนบ ") : QString()) + QString::fromUtf8(c.kind.form);
        // Exactly one message: Save stops at the first amount that does not fit.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, returnRefusal(QString::fromUtf8(c.named), QString::fromUtf8(c.shown), form));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(returns(c.kind), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
        EXPECT_EQ(w.CountTickedRows(), 2) << "the ticks stay";
        msgs.clear();
    }
}

// The page's sum is measured in the layout the program folder holds: a
// sum box narrower there refuses a sum its lines each fit.
TEST_P(CertificateReturnOversizedAmount, APageSumItsColumnCannotHoldIsRefusedAtSave)
{
    for (const ReturnKind* kind : {&kPnd3, &kPnd53}) {
        SCOPED_TRACE(kind->table);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        // The copy in the test's own program folder is rewritten, not the shipped layout.
        const QString path = QDir(db->folder()).filePath(QStringLiteral("Report/") + QString::fromLatin1(kind->pagesLayout));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString layout = QString::fromUtf8(file.readAll());
        file.close();
        // The paid sum's baht box a few digits wide.
        const qsizetype at = layout.indexOf(QStringLiteral("field typeamountsum "));
        // The blank that ends the searched text keeps a field with a longer name from matching.
        // Without the field the index is -1, and the edit below would hit the wrong text.
        ASSERT_GE(at, 0);
        const qsizetype end = layout.indexOf(QLatin1Char('\n'), at);
        QStringList parts = layout.mid(at, end - at).split(QLatin1Char(' '));
        // The fifth word of the field's line, counting the word field itself, is taken as the
        // width; the other words are joined again unchanged.
        parts[4] = QStringLiteral("9");
        layout.replace(at, end - at, parts.join(QLatin1Char(' ')));
        // The narrowed layout must be on disk before Save measures the sum against it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(layout.toUtf8());
        file.close();

        // The paid amounts have seven digits before the point and their sum, 10,000,000.00, has
        // eight. The tax column keeps its shipped width and is not the one named.
        storeFor(*kind, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1,000,000.00", "30,000.00"}}});
        storeFor(*kind, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "9,000,000.00", "270,000.00"}}});
        CertificateReturnEditor& w = window(*kind);
        addReturn(w);
        w.SelectAll.Click();
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        // Both certificates fall on the first page, so the refusal names page 1 and the sum it
        // would have printed.
        EXPECT_EQ(msgs.last().prompt, returnRefusal(QStringLiteral("รวมยอดเงินได้ของแผ่นที่ 1"), QStringLiteral("10,000,000.00"),
                                                     QStringLiteral("ใบแนบ ") + QString::fromUtf8(kind->form)));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(returns(*kind), 0);
        msgs.clear();
        // QFile::copy does not overwrite, so the narrowed layout has to be removed before the
        // shipped one is put back.
        QFile::remove(path);
        QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(kind->pagesLayout), path);
    }
}

// A return stored before its amounts were measured prints nothing cut.
TEST_P(CertificateReturnOversizedAmount, AStoredReturnTooLargeIsNotPrinted)
{
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
    frmPND3& w = pnd3();
    const QString id = saveNew(w, {"1/1"});
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Written straight into the table, past the checks of Save, which would refuse this amount.
    run(QStringLiteral("UPDATE PND3 SET INCOME_TOTAL = ? WHERE ID = ?"),
        {vb::Variant(QStringLiteral("100,000,000,000.00")), vb::Variant(id.toInt())});
    // The window that saved the return still holds the old total; one opened afresh reads the
    // changed row.
    forget();
    frmPND3& shown = pnd3();
    msgs.clear();
    certtest::click(shown, QStringLiteral("Print"));
    forms::FormRegistry::instance().collect();
    EXPECT_TRUE(viewers().empty());
    // The stored total also disagrees with the certificate's 1,000.00, but the refusal expected is
    // the one about size, so that check has to speak first.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt,
              QStringLiteral("พิมพ์แบบไม่ได้: ") + returnRefusal(QStringLiteral("รวมยอดเงินได้ทั้งสิ้น"),
                                                             QStringLiteral("100,000,000,000.00"),
                                                             QStringLiteral("ภ.ง.ด.3")));
}

// The largest total taken shows whole in the window's four total boxes.
TEST_P(CertificateReturnOversizedAmount, TheLargestTotalTakenShowsWholeInTheWindowsBoxes)
{
    const QString largest = certreturn::LargestAmount().format();
    // The limit is spelled out, so that a change of it fails here and not only in the widths
    // measured below.
    EXPECT_EQ(largest, QStringLiteral("99,999,999,999.99"));
    for (const ReturnKind* kind : {&kPnd3, &kPnd53}) {
        SCOPED_TRACE(kind->table);
        forget();
        CertificateReturnEditor& w = window(*kind);
        addReturn(w);
        // The last total comes after the surcharge it follows, so that its own text is the one
        // that stands.
        const int boxes[] = {E::BoxIncomeTotal, E::BoxTaxTotal, E::BoxSurcharge, E::BoxTaxAndSurcharge};
        for (int b : boxes)
            w.txtFieldData(b).setText(largest);
        QStringList faults;
        // The whole window is examined, and only faults of the four boxes count here.
        for (const QString& fault : picturecheck::PictureFaults(w)) {
            for (int b : boxes) {
                // The closing bracket is part of the searched text, so a box's number does not
                // match a longer one that begins with it.
                if (fault.contains(QStringLiteral("txtFieldData(%1)").arg(b)))
                    faults << fault;
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A certificate's line at the largest amount a certificate takes shows
// whole in the grid's amount and tax columns.
TEST_P(CertificateReturnOversizedAmount, TheLargestLineShowsWholeInTheGrid)
{
    for (const ReturnKind* kind : {&kPnd3, &kPnd53}) {
        SCOPED_TRACE(kind->table);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        storeFor(*kind, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
                         {{"TYPE1", "99,999,999,999.99", "99,999,999,999.99"}}});
        CertificateReturnEditor& w = window(*kind);
        addReturn(w);
        auto* view = static_cast<QTableView*>(forms::qtWidget(w.MSHFlexGrid1));
        // Counts the cells measured; without it the test would pass on a grid that shows no such
        // amount at all.
        int shown = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            for (int column : {int(certgrid::ColAmount), int(certgrid::ColTax)}) {
                const QModelIndex cell = view->model()->index(row, column);
                const QString text = cell.data().toString();
                if (text != QStringLiteral("99,999,999,999.99"))
                    continue;
                ++shown;
                // A cell may bring its own font; otherwise the text is drawn, and so measured, in
                // the view's.
                const QVariant font = cell.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
                // Within the cell's margins of three pixels either side.
                EXPECT_LE(metrics.horizontalAdvance(text) + 6, view->columnWidth(column)) << column;
            }
        }
        // One certificate gives two cells, its amount and its tax.
        EXPECT_EQ(shown, 2);
    }
}

// Runs every test above once on each engine, named by engineCaseName.
INSTANTIATE_TEST_SUITE_P(Engines, CertificateReturnOversizedAmount, bothEngines(), engineCaseName);
