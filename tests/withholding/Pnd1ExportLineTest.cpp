// The PND1 online-filing file: a return's grid lines through the
// attachment pages and the export against a file written by hand in code
// page 874 (titles, numbering gaps, the date's full year, an empty tax),
// and each value the file cannot carry refused by line with no file left.
#include "Pnd1TestLines.h"
#include "ExportFileTestSupport.h"
#include "RecordTestSupport.h"  // QString in failure messages

#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"
#include "core/returns/ExportSlot.h"
#include "withholding/pnd1/Pnd1Export.h"
#include "withholding/pnd1data/Pnd1ExportLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pnd1test;

namespace {

// Runs pnd1::ExportReturn from grid lines to the bytes on disk, with the file dialog and message
// boxes answered by script. exportPnd1To queues the answers before the export starts, lends it the
// dialog of this small host form and clears the form registry afterwards. The tests then look at
// the outcome, the prompts shown and the folder. An export that is refused or cancelled must leave
// an earlier file as it was.
class frmPnd1ExportHost : public forms::Form {
public:
    frmPnd1ExportHost() : Form(QStringLiteral("frmPnd1ExportHost")) {}
    // The base Form is constructed before this member, so *this can already be handed to the
    // dialog here.
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

// Runs the export of `lines` to `path` as a user does: the file chosen in
// the dialog, an existing one replaced on `replace`.
returns::OnlineFilingExportResult exportPnd1To(const QString& path, const std::vector<Line>& lines,
                                               vb::ScriptedMsgBox& messages, vb::MsgBoxResult replace = vb::vbYes,
                                               const QHash<QString, QString>& changes = {})
{
    forms::ScriptedDialogs dialogs;
    dialogs.file(path);
    // The replace answer is queued just for a path that already exists. The check has to come
    // before the export, which may create the file itself.
    if (QFile::exists(path))
        messages.answer(replace);
    auto& host = forms::Default<frmPnd1ExportHost>();
    const LineTable table = grid(lines);
    const auto result = pnd1::ExportReturn(host.CommonDialog1, table, pnd1test::boxes(header(changes)));
    // Cleared so that forms do not carry over into the next export; host must not be used after
    // this.
    forms::FormRegistry::instance().clear();
    return result;
}

Line exportLine(int type, const char* name, const char* cardId, const char* vatId, const char* date, const char* income,
                const char* tax, int condition)
{
    Line l;
    l.type = type;
    // The name holds Thai and is read as UTF-8; the other texts are plain ASCII, for which Latin-1
    // is enough.
    l.name = QString::fromUtf8(name);
    l.cardId = QString::fromLatin1(cardId);
    l.vatId = QString::fromLatin1(vatId);
    l.payDate = QString::fromLatin1(date);
    l.income = QString::fromLatin1(income);
    l.tax = QString::fromLatin1(tax);
    l.condition = condition;
    return l;
}

// Eight lines in the grid's order: on the pages type 1 comes first (its
// fourth line, with neither id, leaves a gap in the numbers), then type 2
// and type 4.
std::vector<Line> pnd1Return()
{
    // The second entry's ten-digit tax id gives way to the card id, while the fourth's
    // thirteen-digit one is used in its place. Dates such as 25/06/67 get the year 2567, but
    // 5/6/67 stays as typed. Type 1 is numbered 1, 2, 3, 5, 6 in the file, because ดร.วิชัย holds
    // number 4 and is not written.
    return {
        exportLine(4, "คุณสมศรี ใจดี", "3100500000004", "", "5/6/67", "1,234,567.89", "0.00", 2),
        exportLine(1, "นางสาวทดสอบ ระบบ", "3100500000001", "1234567890", "25/06/2567", "20,000.00", "500.00", 1),
        exportLine(1, "นาง ทดสอบ  ระบบ", "3100500000002", "", "25/06/67", "18,000.00", "", 1),
        exportLine(1, "นายทดสอบ ระบบ", "3100500000003", "1234567890123", "25/06/67", "15,000.00", "250.00", 1),
        exportLine(2, "สมชาย นายดี มีสุข", "3100500000005", "", "25/06/67", "50,000.00", "1,500.00", 3),
        exportLine(1, "ดร.วิชัย", "", "", "25/06/67", "1,000.00", "10.00", 1),
        exportLine(1, "ว่าที่ ร.ต.หญิง สมหญิง เก่ง", "3100500000007", "", "25/06/67", "30,000.00", "1,000.00", 1),
        exportLine(1, "นาย", "3100500000008", "", "25/06/67", "9,000.00", "0.00", 1),
    };
}

}  // namespace

TEST(Pnd1Export, AReturnIsWrittenAsTheFileWrittenByHand)
{
    const QByteArray expected =
        exporttest::readAll(QStringLiteral(KESTROVA_SOURCE_DIR "/tests/withholding/golden/pnd1-export.txt"));
    // Eight lines less the one without an id. This also stops the test early if the expected file
    // has lost its CRLF line ends, for instance through a checkout that converts them.
    ASSERT_EQ(expected.count("\r\n"), 7);

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("pnd1.txt"));
    // An earlier file of that name is replaced whole once the user agrees.
    exporttest::writeEarlierFile(path, QByteArray(5000, 'x'));
    vb::ScriptedMsgBox boxes;
    const auto result = exportPnd1To(path, pnd1Return(), boxes);
    EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Written);
    EXPECT_EQ(result.lines, 7);
    const QByteArray written = exporttest::readAll(path);
    // Compared as bytes, so remains of the 5000 earlier ones would show here as well.
    exporttest::expectSameFile(written, expected);
    // Nothing else may stay in the folder, such as a work file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("pnd1.txt")});
    // The question about replacing the file, then the closing message.
    ASSERT_EQ(boxes.shown().size(), 2u);
    // A skipped line does not fail the export but is reported with the success. Its 4 is the
    // number within type 1 on the pages, not its place in the grid, where it is sixth.
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("สร้างเอกสารเรียบร้อย: ") + path
                                       + QStringLiteral("\r\nรายการที่ 4 ดร.วิชัย: ไม่ได้ส่งออก "
                                                        "เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี"));
}

TEST(Pnd1Export, NoLinesWriteAnEmptyFileAndNineLinesRunOverTwoPages)
{
    QTemporaryDir folder;
    struct Case {
        int lines;
        int written;
    } cases[] = {{0, 0}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // A file name of its own for each case, so the second run does not meet the first one's
        // file and no replace question comes up.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("lines%1.txt").arg(c.lines));
        vb::ScriptedMsgBox boxes;
        const auto result = exportPnd1To(path, linesOfType(1, c.lines), boxes);
        EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Written);
        EXPECT_EQ(result.lines, c.written);
        // Each written line ends in a newline, so n lines split into n + 1 parts with an empty one
        // last, and an empty file gives a single part.
        const QList<QByteArray> written = exporttest::readAll(path).split('\n');
        ASSERT_EQ(written.size(), qsizetype(c.written + 1));
        // A line opens with a bar, then the quoted type and number. The number runs on over the
        // page change, so the ninth line carries 9 and does not start again at 1.
        for (int i = 0; i < c.written; ++i)
            EXPECT_TRUE(written[i].startsWith(QStringLiteral("|\"1\"|\"%1\"|").arg(i + 1).toLatin1())) << i;
    }
}

TEST(Pnd1Export, AnExistingFileStaysWhenTheUserSaysNo)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("kept.txt"));
    exporttest::writeEarlierFile(path, "old");
    vb::ScriptedMsgBox boxes;
    const auto result = exportPnd1To(path, pnd1Return(), boxes, vb::vbNo);
    EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Cancelled);
    EXPECT_EQ(exporttest::readAll(path), QByteArray("old"));
    // Just the replace question: after a no there is no closing message.
    ASSERT_EQ(boxes.shown().size(), 1u);
}

TEST(Pnd1Export, AValueTheFileCannotCarryStopsTheExportNamingTheLine)
{
    struct Case {
        const char* name;
        Line line;
        QString inMessage;
    };
    // Values stand between double quotes in the file, so a quote inside one would end its field
    // early.
    Line quote;
    quote.name = QStringLiteral("นาย\"ดี\" มาก");
    // The bar separates fields. With its four-digit year this date needs no expansion, so the bar
    // itself is what gets refused.
    Line bar;
    bar.payDate = QStringLiteral("25|06|2567");
    // This one is as short as 25/06/67, whose year is written in full. Without slashes it cannot
    // be taken apart for that, so the case names no character.
    Line split;
    split.payDate = QStringLiteral("25|06|67");
    Line outside;
    outside.name = QStringLiteral("นาย中 ดี");
    // A line break would cut the record in two. The message gives its code alone, without printing
    // the character.
    Line lineBreak;
    lineBreak.name = QStringLiteral("นาย\nดี มาก");
    // Of two fields the file cannot carry, the first in the line is named.
    Line twoFaults;
    twoFaults.name = QStringLiteral("นาย中 ดี");
    twoFaults.payDate = QStringLiteral("25|06|2567");
    const Case cases[] = {
        {"a double quote in the name", quote, QStringLiteral("\"\"\" (U+0022)")},
        {"a bar in the date", bar, QStringLiteral("\"|\" (U+007C)")},
        {"a character outside the code page", outside, QStringLiteral("\"中\" (U+4E2D)")},
        {"a line break in the name", lineBreak, QStringLiteral("มีอักขระ U+000A ")},
        {"a name and a date the file cannot carry", twoFaults, QStringLiteral("\"中\" (U+4E2D)")},
        {"a short date that does not split", split, QString()},
    };
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("refused.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for every case, so each starts from the same earlier file and the replace
        // question is asked each time.
        exporttest::writeEarlierFile(path, "old");
        vb::ScriptedMsgBox boxes;
        // The faulty line stands between two good ones, so the message has to say 2 and cannot
        // pass by always naming the first or the last.
        const auto result = exportPnd1To(path, {Line{}, c.line, Line{}}, boxes);
        EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Failed);
        // The replace question, answered yes, and then the refusal.
        ASSERT_EQ(boxes.shown().size(), 2u);
        const QString prompt = boxes.last().prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("สร้างเอกสารไม่สำเร็จ: รายการที่ 2 ") + c.line.name))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(c.inMessage)) << prompt.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("refused.txt")});
        // The user had agreed to replace the file, yet its old content must survive, so the values
        // have to be checked before the file is touched.
        EXPECT_EQ(exporttest::readAll(path), QByteArray("old"));
    }
}

// A page build that fails (a line that cannot be printed) ends the export
// with its reason, and no file is written.
TEST(Pnd1Export, APageBuildThatFailsWritesNothing)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("none.txt"));
    Line bad;
    // An income that is not a number stops the build of the pages, before a line of the file is
    // formed.
    bad.income = QStringLiteral("abc");
    vb::ScriptedMsgBox boxes;
    const auto result = exportPnd1To(path, {Line{}, bad}, boxes);
    EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Failed);
    // The reason names the second grid line, the bad one, and not the good line ahead of it.
    EXPECT_TRUE(result.reason.contains(QStringLiteral("บรรทัดที่ 2"))) << result.reason.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}
