// The counts the withholding windows keep as text, typed as a user types
// them: a stored count of 3, Edit, a click near the right end of the 3 and
// a digit typed; Save stores the digit alone, and the cover prints it. A
// letter typed or "150.00" pasted is refused with a note at the box naming
// it and the largest its form prints; the box keeps its count. The largest
// of each count is one its form's box prints whole.

#include "CountBoxChecks.h"
#include "LineEntryWindowsTestSupport.h"
#include "Pnd3TestSupport.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/ReportViewerWindow.h"
#include "core/returns/FormAmountFit.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/returns/CertificateReturnBoxes.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QDir>

#include <functional>

namespace {

// Reads the first column of the first row only, so the SQL must select the count first and leave
// no doubt about the row. An empty result comes back as "(no row)", which makes a failed
// comparison say that nothing was stored rather than show a blank.
QString storedCount(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
    return rs.IsEOF() ? QStringLiteral("(no row)") : vb::TextOf(rs.value(0));
}

// The largest a count box declares, and the box of which form prints it.
int declaredLargest(const std::vector<CountBox>& boxes, int box)
{
    for (const CountBox& c : boxes) {
        if (c.box == box)
            return c.largest;
    }
    // ADD_FAILURE marks the test failed but lets it run on, so the caller then works with a
    // largest of 0. Read this message first when later checks on the largest fail as well.
    ADD_FAILURE() << "box " << box << " is no count box";
    return 0;
}

// --- the line-entry returns (PND1, PND1K, PND2, PND2K) -----------------------------------------

struct LineEntryCounts : pnd1test::LineEntryWindowsFixture {
    // The header's table of the window's return.
    static QString headerTable(const LineEntryReturnEditor& w)
    {
        // The editor knows the table of its lines, and the header's name is what stands before
        // "_DETAIL": X_DETAIL gives X. A name without that suffix would come back whole, since
        // QString::left with -1 returns the entire string.
        const QString lines = w.lines().data().storage.table;
        return lines.left(lines.indexOf(QStringLiteral("_DETAIL")));
    }
    // The SELECT has neither WHERE nor ORDER BY, so the value is that of whichever row comes
    // first. It answers for the saved return only while the header table holds that single return.
    QString stored(const LineEntryReturnEditor& w, const char* column)
    {
        return storedCount(QStringLiteral("SELECT ") + QString::fromLatin1(column) + QStringLiteral(" FROM ")
                          + headerTable(w));
    }
};

// Each window goes through two saves. The first stores 3 in both boxes to give the second
// something to type over; the second stores two different digits, 2 and 7, so that swapped columns
// or swapped report fields would show as well.
TEST_F(LineEntryCounts, ACountClickedAtItsEndAndTypedOverIsStoredAndPrintedAsTyped)
{
    using namespace lineentry;
    const int largestNumber = declaredLargest(headerCountBoxes(), BoxAdditionalNumber);
    const int largestSheets = declaredLargest(headerCountBoxes(), BoxMediaQuantity);
    for (const auto& [name, open] : windows()) {
        SCOPED_TRACE(name);
        forget();
        LineEntryReturnEditor& w = open();
        // A return filed a third time on 3 sheets.
        addReturnOf(w);
        w.option(QStringLiteral("Option9")).setValue(true);
        w.option(QStringLiteral("Option2")).setValue(true);
        for (const int box : {int(BoxAdditionalNumber), int(BoxMediaQuantity)}) {
            countbox::clickNearTextEnd(w.txtFieldData(box));
            countbox::typeKeys(QStringLiteral("3"));
        }
        // The answer is set before the click because Save asks its question while the click is
        // being handled. It is No on this first save and Yes on the second, after which the report
        // viewers are read.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        // Both columns are joined into one text so that a single failure shows the pair. The 3s
        // have to be in the table here, or the edit below would not be typing over a stored count.
        ASSERT_EQ(stored(w, "TYPE2_DETAIL") + QLatin1Char('|') + stored(w, "M2_DETAIL"), QStringLiteral("3|3"));

        certtest::click(w, QStringLiteral("Edit"));
        // The click lands beside the 3, where a caret merely placed at the end would let the 2 be
        // appended and give "32". Only a box whose content is replaced by the first key reads "2".
        countbox::clickNearTextEnd(w.txtFieldData(BoxAdditionalNumber));
        countbox::typeKeys(QStringLiteral("2"));
        countbox::clickNearTextEnd(w.txtFieldData(BoxMediaQuantity));
        countbox::typeKeys(QStringLiteral("7"));
        EXPECT_EQ(w.text(BoxAdditionalNumber) + QLatin1Char('|') + w.text(BoxMediaQuantity), QStringLiteral("2|7"));
        {
            SCOPED_TRACE("the additional filing's number");
            countbox::expectLettersAndFiguresRefused(w.txtFieldData(BoxAdditionalNumber),
                                                     QStringLiteral("ยื่นเพิ่มเติมครั้งที่"), largestNumber);
        }
        {
            SCOPED_TRACE("the count of sheets");
            countbox::expectLettersAndFiguresRefused(w.txtFieldData(BoxMediaQuantity), QStringLiteral("จำนวน"),
                                                     largestSheets);
        }
        msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        // Refused input was tried in both boxes between the typing and this save, so 2|7 in the
        // table also shows that neither the letter nor the pasted figure replaced the counts.
        EXPECT_EQ(stored(w, "TYPE2_DETAIL") + QLatin1Char('|') + stored(w, "M2_DETAIL"), QStringLiteral("2|7"));
        const std::vector<ReportViewerWindow*> shown = loadedWindows<ReportViewerWindow>();
        // Stops the test before shown[0] is read from an empty vector.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0]->Report().text(QStringLiteral("TextAdditional")), QStringLiteral("2"));
        EXPECT_EQ(shown[0]->Report().text(QStringLiteral("TextMT2Detail")), QStringLiteral("7"));
    }
}

// --- the certificate returns (PND3, PND53) --------------------------------------------------------

struct CertificateReturnCounts : pnd3test::Pnd3Fixture {};

// The same two-save walk as for the line-entry returns, for one box, with both windows handled
// through their common CertificateReturnEditor. These returns list certificates, so one has to be
// stored and ticked before there is a return to save.
TEST_F(CertificateReturnCounts, TheAdditionalFilingsNumberClickedAtItsEndAndTypedOverIsStoredAsTyped)
{
    using E = CertificateReturnEditor;
    const int largest = declaredLargest(CertificateReturnCountBoxes(), E::BoxAdditionalNumber);
    struct Return {
        const char* name;
        const char* table;
        const char* flag;  // the certificate's column that lists it on the return
        // Held as a function so that building the table opens nothing: the window is opened inside
        // the loop, after that pass has stored its certificate.
        std::function<CertificateReturnEditor&()> open;
    };
    const Return returns[] = {
        {"PND3", "PND3", "P3", [this]() -> CertificateReturnEditor& { return pnd3(); }},
        {"PND53", "PND53", "P53", [this]() -> CertificateReturnEditor& { return shownWindow<frmPND53>(); }},
    };
    for (const Return& r : returns) {
        SCOPED_TRACE(r.name);
        forget();
        // Both passes store a certificate with book 1 and number 1. Without this the PND53 pass
        // would add its own beside the one left by the PND3 pass.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        pnd3test::Certificate c{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("บริษัท ก จำกัด"),
                                {{"TYPE1", "1000", "30"}}};
        // The PND3 pass keeps the columns a Certificate has by default. For PND53 the P3 flag is
        // turned off and P53 turned on, so the certificate is listed on that return alone.
        if (qstrcmp(r.flag, "P3") != 0)
            c.columns = {{QStringLiteral("P3"), "0"}, {QString::fromLatin1(r.flag), "1"}};
        store(c);
        CertificateReturnEditor& w = r.open();
        addReturn(w);
        // The key is the book and number of the certificate stored above, joined by a slash; the
        // two must be changed together.
        tick(w, QStringLiteral("1/1"));
        w.radioField(E::BoxAdditionalFiling).setValue(true);
        countbox::clickNearTextEnd(w.txtFieldData(E::BoxAdditionalNumber));
        countbox::typeKeys(QStringLiteral("3"));
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        // A save that does not go through leaves the window out of Browse mode, and the prompts it
        // raised are printed as the likely reason.
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        const QString select = QStringLiteral("SELECT TYPE2_DETAIL FROM ") + QString::fromLatin1(r.table);
        ASSERT_EQ(storedCount(select), QStringLiteral("3"));

        certtest::click(w, QStringLiteral("Edit"));
        countbox::clickNearTextEnd(w.txtFieldData(E::BoxAdditionalNumber));
        countbox::typeKeys(QStringLiteral("2"));
        EXPECT_EQ(w.txtFieldData(E::BoxAdditionalNumber).Text(), QStringLiteral("2"));
        countbox::expectLettersAndFiguresRefused(w.txtFieldData(E::BoxAdditionalNumber),
                                                 QStringLiteral("ยื่นเพิ่มเติมครั้งที่"), largest);
        msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(storedCount(select), QStringLiteral("2"));
        const std::vector<ReportViewerWindow*> shown = viewers();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front()->Report().text(QStringLiteral("TextAdditional")), QStringLiteral("2"));
    }
}

// --- the certificate ------------------------------------------------------------------------------

struct CertificateCounts : certtest::CertificateFixture {};

TEST_F(CertificateCounts, TheOrderClickedAtItsEndAndTypedOverIsStoredAsTyped)
{
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"));
    // Has no WHERE, so it sets every certificate in the table, here the one just stored. It has to
    // run before window() opens, since the box is expected to show the 3 straight away.
    run(QStringLiteral("UPDATE BIHARKNATIJAI SET ORDER_IN_BI = '3'"));
    frmBiNaTiJai5& w = window();
    forms::TextBox& order = w.txtFieldData(certificate::OrderBox);
    ASSERT_EQ(order.Text(), QStringLiteral("3"));
    certtest::click(w, QStringLiteral("Edit"));
    countbox::clickNearTextEnd(order);
    countbox::typeKeys(QStringLiteral("7"));
    EXPECT_EQ(order.Text(), QStringLiteral("7"));
    // declaredLargest takes a std::vector, so one is built from the begin and end of kCountBoxes.
    countbox::expectLettersAndFiguresRefused(order, QStringLiteral("ลำดับที่"),
                                             declaredLargest({certificate::kCountBoxes.begin(), certificate::kCountBoxes.end()},
                                                       certificate::OrderBox));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(stored(QStringLiteral("ORDER_IN_BI"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("7"));
}

// The rate the user states in "(1.4) อัตราอื่นๆ (ระบุ)" over the placeholder
// a new certificate takes from the rate details.
TEST_F(CertificateCounts, TheOtherRatesPlaceholderIsTypedOverWhole)
{
    // This box holds free text rather than a count, so no refusal is checked. The placeholder
    // plays the part of the old value: typing that appended would leave "---15" instead of "15".
    frmBiNaTiJai5& w = window();
    certtest::click(w, QStringLiteral("Add"));
    fillNew(w);
    forms::TextBox& rate = w.txtFieldData(certificate::OtherRateDetailBox);
    ASSERT_EQ(rate.Text(), QStringLiteral("---"));
    countbox::clickNearTextEnd(rate);
    countbox::typeKeys(QStringLiteral("15"));
    EXPECT_EQ(rate.Text(), QStringLiteral("15"));
    // The book and number are taken from the boxes before Save because they are the key by which
    // the stored row is looked up afterwards.
    const QString book = w.txtFieldData(certificate::BookBox).Text();
    const QString number = w.txtFieldData(certificate::NumberBox).Text();
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse)
        << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
    EXPECT_EQ(stored(QStringLiteral("TYPE4_2_1_4_DETAIL"), book, number), QStringLiteral("15"));
}

// --- what the forms print -------------------------------------------------------------------------

TEST(CountBoxLargest, EachCountsLargestPrintsWholeOnItsForm)
{
    using namespace lineentry;
    const QString saved = gAppPath;
    gAppPath = QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir"));
    const int number = declaredLargest(headerCountBoxes(), BoxAdditionalNumber);
    const int sheets = declaredLargest(headerCountBoxes(), BoxMediaQuantity);
    const int returnNumber = declaredLargest(CertificateReturnCountBoxes(), CertificateReturnBoxes::BoxAdditionalNumber);
    const int order =
        declaredLargest({certificate::kCountBoxes.begin(), certificate::kCountBoxes.end()}, certificate::OrderBox);
    // The four line-entry layouts share one largest per box, so that number has to fit the
    // narrowest of the four fields. The same holds for the two certificate returns and their
    // shared largest.
    const struct Case {
        const char* layout;
        const char* field;
        int largest;
    } cases[] = {
        {"reportpnd1head.rpt", "TextAdditional", number},   {"reportpnd1head.rpt", "TextMT2Detail", sheets},
        {"reportpnd1khead.rpt", "TextAdditional", number},  {"reportpnd1khead.rpt", "TextMT2Detail", sheets},
        {"reportpnd2head.rpt", "TextAdditional", number},   {"reportpnd2head.rpt", "TextMT2Detail", sheets},
        {"reportpnd2khead.rpt", "TextAdditional", number},  {"reportpnd2khead.rpt", "TextMT2Detail", sheets},
        {"reportpnd3head.rpt", "TextAdditional", returnNumber}, {"reportpnd53.rpt", "TextAdditional", returnNumber},
        {"ReportNaTiJai911.rpt", "order_in_bi", order},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.field);
        const returns::FormAmountFit form = returns::FormAmountFit::shipped(QString::fromLatin1(c.layout));
        // Checked first so that a misspelt or renamed field is reported as missing rather than as
        // a number that does not fit.
        ASSERT_TRUE(form.hasBox(QString::fromLatin1(c.field)));
        // The number is tried as plain digits, without group separators. This shows that the
        // largest fits, not that it is the greatest number that would.
        EXPECT_TRUE(form.printsWhole(QString::fromLatin1(c.field), QString::number(c.largest)));
    }
    gAppPath = saved;
}

}  // namespace
