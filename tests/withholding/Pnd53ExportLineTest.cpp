// The PND53 online-filing file: a return's ticked certificates through
// the attachment pages and the export against a file written by hand in
// code page 874, the name whole, the address steps, the number rules, and
// each value the file cannot carry refused with no file left.
#include "Pnd53TestLines.h"
#include "ExportFileTestSupport.h"
#include "RecordTestSupport.h"  // QString in failure messages

#include "core/returnwindow/OnlineFilingExport.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/pnd53data/Pnd53ExportLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace pnd53test;

namespace {

// The exporter takes a CommonDialog, and a dialog needs a form to belong to; this form exists only
// for that.
class frmPnd53ExportHost : public forms::Form {
public:
    frmPnd53ExportHost() : Form(QStringLiteral("frmPnd53ExportHost")) {}
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

// Runs the export of `pages` to `path` as a user does: the file chosen in
// the dialog, an existing one replaced on Yes.
returns::OnlineFilingExportResult exportPnd53To(const QString& path, const std::shared_ptr<ado::Recordset>& pages,
                                                vb::ScriptedMsgBox& boxes)
{
    // Has to stay in scope until the export has run, since the file chosen here is asked for
    // during the run.
    forms::ScriptedDialogs dialogs;
    dialogs.file(path);
    // The replace question comes up only for a file that exists, so the Yes is queued only then
    // and no unused answer is left behind.
    if (QFile::exists(path))
        boxes.answer(vb::vbYes);
    auto& host = forms::Default<frmPnd53ExportHost>();
    returns::OnlineFilingExport exporter(host.CommonDialog1, pnd53PageShape().slotsPerPage, pnd53::FormatExportSlot);
    // The exporter gets the pages through a callback rather than directly; this one hands back the
    // recordset the test has built.
    const auto result = exporter.run([&pages] { return pages; }, returns::ExportNotes(pnd53::ExportNotes));
    // Done after the run, which still needs the host's dialog, so that no form is carried over
    // into the next export.
    forms::FormRegistry::instance().clear();
    return result;
}

Income pnd53Income(const char* date, const char* label, const char* rate, const char* amount, const char* tax,
                   const char* condition = "1")
{
    // The label is Thai and is read as UTF-8; the other fields are digits and signs, for which
    // Latin-1 is enough.
    return {QString::fromLatin1(date), QString::fromUtf8(label), QString::fromLatin1(rate), QString::fromLatin1(amount),
            QString::fromLatin1(tax), QString::fromLatin1(condition)};
}

// Eleven ticked certificates and an unticked one: seven payees on the
// first page, four on the second, one of them with neither number.
std::vector<Certificate> pnd53Return()
{
    // Covers a name with blanks in front, between and behind, both numbers at once, an address
    // over two lines, and all three income lines of a slot in use, the last with another rate and
    // condition.
    Certificate threeLines;
    threeLines.payee = QStringLiteral("  บริษัท  ก้าวหน้า   จำกัด ");
    threeLines.cardId = QStringLiteral("3100500123456");
    threeLines.vatId = QStringLiteral("0105551111");
    threeLines.address = QStringLiteral("99/1 ซ. 5 ถ. สุขุมวิท\r\nแขวงคลองเตย เขตคลองเตย กรุงเทพฯ 10110");
    threeLines.lines = {pnd53Income("05/01/66", "ค่าบริการ", "3.00", "10.00", "0.30"),
                        pnd53Income("06/01/66", "ค่าขนส่ง", "3.00", "10.00", "0.30"),
                        pnd53Income("07/01/66", "ค่าโฆษณา", "1.50", "1,000.00", "15.00", "2")};
    Certificate oneLine;
    oneLine.payee = QStringLiteral("ห้างหุ้นส่วนจำกัด สยามค้า");
    oneLine.vatId = QStringLiteral("0105552222");
    oneLine.address = QStringLiteral("ร้าน 5 อาคารศูนย์การค้า สยาม อ. ศูนย์การค้า มาบุญครอง");
    oneLine.lines = {pnd53Income("10/01/66", "ค่าเช่า", "5.00", "2,500.75", "125.04")};
    // Zero rates and zero taxes, and an amount below one baht, to bring out how the file writes
    // such numbers. The address has a single word of 35 characters.
    Certificate zeros;
    zeros.payee = QStringLiteral("บริษัท ศูนย์ จำกัด");
    zeros.vatId = QStringLiteral("0105553333");
    zeros.address = QStringLiteral("1 ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678 ชลบุรี");
    zeros.lines = {pnd53Income("11/01/66", "ค่าตรวจสอบ", "0.00", "100.00", "0.00"),
                   pnd53Income("12/01/66", "ค่าตรวจสอบ", "0.00", "0.50", "0.00")};
    Certificate longAddress;
    longAddress.payee = QStringLiteral("นายหน้าไทย จำกัด");
    longAddress.cardId = QStringLiteral("1234567890123");
    longAddress.vatId = QStringLiteral("0105554444");
    // Seven words of 21 characters and "BKK" make an address of 157 characters that can be divided
    // only at its blanks.
    QStringList suites;
    for (int i = 1; i <= 7; ++i)
        suites << QStringLiteral("Suite-000%1-Floor-0012").arg(i);
    longAddress.address = suites.join(QLatin1Char(' ')) + QStringLiteral(" BKK");
    Certificate unticked = company(50);
    // Placed between company(5) and company(6) in the list below, so an unticked certificate that
    // took an entry number would shift all those after it.
    unticked.ticked = false;
    Certificate noNumber;
    noNumber.payee = QStringLiteral("บริษัท ไม่มีเลข จำกัด");
    // This number has 13 digits, while the tax numbers set above have 10. The test of the written
    // file expects this payee to be left out and named in the closing message.
    noNumber.vatId = QStringLiteral("0105551234567");
    // Counting only ticked certificates, company(n) stands at place n and the payee without a
    // number at place 9. The first seven fill page one, and the other four go on page two.
    return {threeLines, oneLine, zeros, longAddress, company(5), unticked, company(6), company(7),
            company(8), noNumber, company(10), company(11)};
}

}  // namespace

TEST(Pnd53Export, AReturnIsWrittenAsTheFileWrittenByHand)
{
    const QString golden = QStringLiteral(KESTROVA_SOURCE_DIR "/tests/withholding/golden/pnd53-export.txt");
    const QByteArray expected = exporttest::readAll(golden);
    // Eleven certificates are ticked and one of them is not written, which leaves ten records.
    // Checked before the export, so that a golden file whose line ends were changed to a bare line
    // feed fails here with a plain cause.
    ASSERT_EQ(expected.count("\r\n"), 10);

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("pnd53.txt"));
    // An earlier file of that name is replaced whole.
    exporttest::writeEarlierFile(path, QByteArray(5000, 'x'));
    vb::ScriptedMsgBox boxes;
    const auto result = exportPnd53To(path, pagesOf(pnd53Return()), boxes);
    EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Written);
    EXPECT_EQ(result.lines, 10);
    const QByteArray written = exporttest::readAll(path);
    exporttest::expectSameFile(written, expected);
    // The listing must hold this one name, which also shows that the export left no working file
    // in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("pnd53.txt")});
    ASSERT_FALSE(boxes.shown().empty());
    // The message has two parts: the success text with the path and, after a line break, the note
    // on entry 9, which tells the user that this payee was not exported and why.
    EXPECT_EQ(boxes.last().prompt,
              QStringLiteral("สร้างเอกสารเรียบร้อย: ") + path
                  + QStringLiteral("\r\nรายการที่ 9 บริษัท ไม่มีเลข จำกัด: ไม่ได้ส่งออก "
                                   "เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี"))
        << boxes.last().prompt.toStdString();
}

TEST(Pnd53Export, NothingTickedWritesAnEmptyFile)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("empty.txt"));
    vb::ScriptedMsgBox boxes;
    // Nothing ticked is no failure: the outcome is Written, and the file is there with no bytes in
    // it. The path is new, so no replace question has to be answered.
    const auto result = exportPnd53To(path, pagesOf({}), boxes);
    EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Written);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(exporttest::readAll(path).isEmpty());
}

TEST(Pnd53Export, TheNameIsWrittenWholeWithItsBlanksCollapsed)
{
    struct Case {
        QString name;
        QString written;
    };
    const Case cases[] = {
        {QStringLiteral("บริษัท ก้าวหน้า จำกัด"), QStringLiteral("บริษัท ก้าวหน้า จำกัด")},
        {QStringLiteral("  บริษัท  ก้าวหน้า   จำกัด  "), QStringLiteral("บริษัท ก้าวหน้า จำกัด")},
        // A title stays part of the name, and every word is kept.
        {QStringLiteral("นายสมชาย ใจดี และเพื่อน"), QStringLiteral("นายสมชาย ใจดี และเพื่อน")},
        {QStringLiteral("นาย"), QStringLiteral("นาย")},
        // Eight blanks become one, nine leave two.
        {QStringLiteral("ก") + QString(8, QLatin1Char(' ')) + QStringLiteral("ข"), QStringLiteral("ก ข")},
        {QStringLiteral("ก") + QString(9, QLatin1Char(' ')) + QStringLiteral("ข"), QStringLiteral("ก  ข")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The blank counts in the cases fit three rounds of turning two blanks into one: 8 goes to
        // 4, 2 and 1, while 9 goes to 5, 3 and 2.
        EXPECT_EQ(pnd53::ExportName(c.name), c.written);
        const QString line = pnd53::FormatExportLine(QString(), QStringLiteral("0105551234"), c.name, QString(),
                                                     pnd53::ExportIncome{}, {}, {});
        // The name is checked again in its place in the record, as the third field after the
        // identity number, left empty here, and the tax number. The quote and bar behind it show
        // that nothing was added at its end.
        EXPECT_TRUE(line.startsWith(QStringLiteral("|\"\"|\"0105551234\"|\"") + c.written + QStringLiteral("\"|\"")))
            << line.toStdString();
    }
}

TEST(Pnd53Export, TheAddressStepsAndPacking)
{
    // An address that comes down to a single word is expected with a blank in front of it; the
    // constant makes that blank easy to see in the cases.
    const QString blank = QStringLiteral(" ");
    struct Case {
        const char* name;
        QString address;
        QStringList parts;
    };
    // Each case lists all six address parts. These addresses fit in the first part, and the other
    // five must still be present and empty.
    const Case cases[] = {
        {"road, lane and a line break", QStringLiteral("9 ซ. 5\r\nถ. สุขุมวิท"),
         {QStringLiteral("9 ซอย5 ถนนสุขุมวิท"), {}, {}, {}, {}, {}}},
        {"a shopping-centre building", QStringLiteral("อาคารศูนย์การค้า สยาม"),
         {QStringLiteral("ศูนย์การค้า สยาม"), {}, {}, {}, {}, {}}},
        {"a shopping centre abbreviated", QStringLiteral("อ.ศูนย์การค้า สยาม"),
         {QStringLiteral("ศูนย์การค้า สยาม"), {}, {}, {}, {}, {}}},
        {"a shopping centre abbreviated with a blank", QStringLiteral("อ. ศูนย์การค้า สยาม"),
         {QStringLiteral("ศูนย์การค้า สยาม"), {}, {}, {}, {}, {}}},
        {"district, sub-district and province", QStringLiteral("ต. บางพลี อ. เมือง จ. สมุทรปราการ"),
         {QStringLiteral("ต.บางพลี อ.เมือง จ.สมุทรปราการ"), {}, {}, {}, {}, {}}},
        {"a line break of one character", QStringLiteral("ตำบล บางพลี\nแขวง ลุมพินี"),
         {QStringLiteral("ตำบลบางพลี แขวงลุมพินี"), {}, {}, {}, {}, {}}},
        {"an abbreviated building of a shopping centre", QStringLiteral("อ. อาคารศูนย์การค้า"),
         {blank + QStringLiteral("ศูนย์การค้า"), {}, {}, {}, {}, {}}},
        {"one word", QStringLiteral("กรุงเทพฯ"), {blank + QStringLiteral("กรุงเทพฯ"), {}, {}, {}, {}, {}}},
        {"nothing", QString(), {{}, {}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so a missing part fails just like a wrong text.
        EXPECT_EQ(pnd53::PackExportAddress(c.address), c.parts);
    }
}

TEST(Pnd53Export, AValueTheFileCannotCarryStopsTheExportNamingThePayee)
{
    struct Case {
        const char* name;
        std::function<void(Certificate&)> change;
        QString inMessage;
    };
    // Four cases put in a character the file cannot carry, in the name, the address or the income
    // type, and expect the message to show it with its code point. The last has a year that is no
    // number.
    const Case cases[] = {
        {"a double quote in the name", [](Certificate& c) { c.payee = QStringLiteral("บริษัท \"ดี\" จำกัด"); },
         QStringLiteral("\"\"\" (U+0022)")},
        {"a bar in the address", [](Certificate& c) { c.address = QStringLiteral("12|3 ถนนสุขุมวิท"); },
         QStringLiteral("\"|\" (U+007C)")},
        {"a bar in the income type", [](Certificate& c) { c.lines[0].label = QStringLiteral("ค่าจ้าง|ทำของ"); },
         QStringLiteral("\"|\" (U+007C)")},
        {"a character outside the code page", [](Certificate& c) { c.payee = QStringLiteral("บริษัท 中 จำกัด"); },
         QStringLiteral("\"中\" (U+4E2D)")},
        {"a date that does not split", [](Certificate& c) { c.lines[0].date = QStringLiteral("05/01/xx"); }, QString()},
    };
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("refused.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so that every run starts with the same earlier file and is
        // asked whether to replace it.
        exporttest::writeEarlierFile(path, "old");
        Certificate refused = company(2);
        c.change(refused);
        // Taken after the change, because some cases alter the name itself and the message must
        // show the altered one.
        const QString payeeText = QStringLiteral("รายการที่ 2 ") + refused.payee;
        vb::ScriptedMsgBox boxes;
        // The refused payee stands between two good ones, so the message has to name entry 2, and
        // the good record before it must not reach the file either.
        const auto result = exportPnd53To(path, pagesOf({company(1), refused, company(3)}), boxes);
        EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Failed);
        // The replace question, then the refusal.
        ASSERT_EQ(boxes.shown().size(), 2u);
        const QString prompt = boxes.last().prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("สร้างเอกสารไม่สำเร็จ: ") + payeeText + QStringLiteral(": ")))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(c.inMessage)) << prompt.toStdString();
        // The earlier file stands as it was, and no partial file is left beside it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("refused.txt")});
        // The user agreed to the replacement, yet the old content must survive: the earlier file
        // may give way only to a complete new one.
        EXPECT_EQ(exporttest::readAll(path), QByteArray("old"));
    }
}
