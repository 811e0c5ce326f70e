// The online-filing export: the save dialog, the question before a file is
// replaced, the lines in page and slot order in code page 874 with CR LF,
// the completion message with its notes, and failures that leave no file.
#include "RecordTestSupport.h"  // QString in failure messages

#include "core/returnwindow/OnlineFilingExport.h"
#include "core/globals/sysGlobal.h"
#include "core/messages/modTrace.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/App.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Outcome = returns::OnlineFilingExportResult::Outcome;

// pagesOf appends this many text columns and exporter() hands the same number to the export, which
// asks tinyLine for slots by number. The two must agree, or tinyLine would read a field that was
// never appended. For the same reason a test page may hold at most three texts.
constexpr int kSlots = 3;

// The export works on a CommonDialog that belongs to a form, so this form exists only to own one.
// The tests read the dialog's settings back from here after a run.
class frmExportHost : public forms::Form {
public:
    frmExportHost() : Form(QStringLiteral("frmExportHost")) {}
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

// Pages of three slots "s1".."s3"; an empty text is an empty slot.
std::shared_ptr<ado::Recordset> pagesOf(const std::vector<std::vector<QString>>& pages)
{
    auto rs = std::make_shared<ado::Recordset>();
    // The recordset has no connection behind it. It lives in client memory, and its fields have to
    // be appended before Open.
    rs->setCursorLocation(ado::adUseClient);
    rs->Fields().Append(QStringLiteral("id"), ado::adInteger);
    for (int slot = 1; slot <= kSlots; ++slot)
        rs->Fields().Append(QStringLiteral("s%1").arg(slot), ado::adVarChar, 50);
    rs->Open();
    int id = 0;
    for (const std::vector<QString>& page : pages) {
        rs->AddNew();
        rs->Fields(QStringLiteral("id")).setValue(vb::Variant(qint32(++id)));
        // A page may be shorter than kSlots: {"ข1", "ข2"} fills s1 and s2 and leaves s3 unset,
        // which tinyLine treats like an empty text.
        for (size_t i = 0; i < page.size(); ++i) {
            if (!page[i].isEmpty())
                rs->Fields(QStringLiteral("s%1").arg(i + 1)).setValue(page[i]);
        }
        rs->Update();
    }
    return rs;
}

// The tiny line of a slot: its text between bars; "boom" fails.
QString tinyLine(ado::Recordset& page, int slot)
{
    // TextOf turns an unset slot into an empty text, so the check at the end can return an empty
    // line for it. The export writes no line for such a slot.
    const QString text = vb::TextOf(page.value(QStringLiteral("s%1").arg(slot)));
    // The error is raised while the export is already walking the pages, so the lines of earlier
    // slots have been formatted by then. This is how a test gets a failure halfway through.
    if (text == QStringLiteral("boom"))
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("รายการเสีย"));
    return text.isEmpty() ? QString() : QStringLiteral("|\"") + text + QLatin1Char('"');
}

// A file that can't be opened and a file with no bytes both give an empty array. A test that
// expects an empty file must therefore check separately that it exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and when it fails it leaves only this helper, not
// the test that called it. The file is closed when f goes out of scope, so the bytes are on disk
// before the export looks at them.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct OnlineFilingExportTest : ::testing::Test {
    // A destructor's body runs before the members are destroyed, so the forms are cleared while
    // the scripted dialogs and the temporary folder still exist.
    ~OnlineFilingExportTest() override { forms::FormRegistry::instance().clear(); }

    QString pathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList folderEntries() const
    {
        // Hidden entries are listed too, so a temporary file with a leading dot would also be
        // noticed. Sorting by name lets the tests compare the whole list.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    returns::OnlineFilingExport exporter()
    {
        // Each call makes a new exporter over the same dialog. The dialog belongs to the host
        // form, so its settings outlive the exporter.
        return returns::OnlineFilingExport(host.CommonDialog1, kSlots, tinyLine);
    }
    // Runs the export over `pages`, counting the builds.
    returns::OnlineFilingExportResult run(const std::vector<std::vector<QString>>& pages,
                                          const QStringList& notes = {})
    {
        // The first callback builds the pages and the second supplies the notes. The pages are
        // captured by value, and the count in builds shows whether the export got as far as asking
        // for them.
        return exporter().run(
            [this, pages] {
                ++builds;
                return pagesOf(pages);
            },
            [notes] { return notes; });
    }

    QTemporaryDir folder;
    frmExportHost& host = forms::Default<frmExportHost>();
    // The answers must be queued here before the export runs, because the dialog is shown inside
    // run().
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox boxes;
    // Counted only by the fixture's run(). Tests that call exporter().run() with their own builder
    // leave it unchanged.
    int builds = 0;
};

}  // namespace

TEST_F(OnlineFilingExportTest, LinesFollowPagesAndSlotsInCodePage874WithCrLf)
{
    // The name is given without an extension, and the result below is pnd3.txt, so the default
    // extension has been added to the user's entry.
    dialogs.file(pathOf(QStringLiteral("pnd3")));
    const auto result = run({{QStringLiteral("ก1"), QString(), QStringLiteral("ก3")},
                             {QStringLiteral("ข1"), QStringLiteral("ข2")}},
                            {QStringLiteral("รายการที่ 2: ไม่ได้ส่งออก"), QStringLiteral("รายการที่ 5: ไม่มีชื่อ")});

    EXPECT_EQ(result.outcome, Outcome::Written);
    // Two pages of three slots make six slots. The second slot of page one and the third of page
    // two are empty, which leaves four lines.
    EXPECT_EQ(result.lines, 4);
    const QString path = pathOf(QStringLiteral("pnd3.txt"));
    EXPECT_EQ(result.path, path);
    // ก is byte A1 and ข byte A2 in the code page.
    EXPECT_EQ(fileBytes(path), QByteArray("|\"\xA1" "1\"\r\n|\"\xA1" "3\"\r\n|\"\xA2" "1\"\r\n|\"\xA2" "2\"\r\n"));
    // The finished file is the only entry, so nothing the export may have used on the way is left
    // beside it.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("pnd3.txt")});

    // The dialog as the export sets it.
    EXPECT_EQ(host.CommonDialog1.Filter, QStringLiteral("txt files (*.txt)|*.txt"));
    EXPECT_EQ(host.CommonDialog1.DefaultExt, QStringLiteral("txt"));
    EXPECT_EQ(host.CommonDialog1.DialogTitle, QStringLiteral("ระบุชื่อไฟล์ที่ต้องการ"));
    EXPECT_EQ(dialogs.shown(), QStringList{QStringLiteral("file: ระบุชื่อไฟล์ที่ต้องการ")});

    ASSERT_EQ(boxes.shown().size(), 1u);
    // The path follows the completion text, then each note stands on a line of its own in the
    // order given.
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("สร้างเอกสารเรียบร้อย: ") + path
                                       + QStringLiteral("\r\nรายการที่ 2: ไม่ได้ส่งออก\r\nรายการที่ 5: ไม่มีชื่อ"));
    EXPECT_EQ(boxes.last().style, vb::vbOKOnly);
    EXPECT_EQ(boxes.last().title, os::App::Title());
}

TEST_F(OnlineFilingExportTest, CancelWritesNothingShowsNothingAndBuildsNoPages)
{
    dialogs.cancelFile();
    const auto result = run({{QStringLiteral("a")}});
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_TRUE(result.path.isEmpty());
    // The dialog comes before the pages are built, so a cancelled export never asks for them.
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OnlineFilingExportTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString path = pathOf(QStringLiteral("old.txt"));
    writeBytes(path, "old content\r\n");
    const QString question = path + QStringLiteral(" มีอยู่แล้ว ต้องการแทนที่หรือไม่");

    struct Case {
        const char* name;
        std::optional<vb::MsgBoxResult> answer;  // none: the box's default button
        bool replaced;
    };
    // The order matters. The old content is written once before the loop and the first two cases
    // expect to find it, so the case that replaces the file has to come last.
    const Case cases[] = {
        {"No", vb::vbNo, false},
        {"default button", std::nullopt, false},
        {"Yes", vb::vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the boxes and the build count of the previous case have
        // to be cleared before they are checked again.
        boxes.clear();
        builds = 0;
        dialogs.file(path);
        // With no answer queued the scripted box returns its default button. The case expects that
        // to act like No, so pressing Enter without reading can't replace a file.
        if (c.answer)
            boxes.answer(*c.answer);
        const auto result = run({{QStringLiteral("new")}});
        ASSERT_GE(boxes.shown().size(), 1u);
        // The question is the first box. After Yes the completion message follows it, so last()
        // would be the wrong one to look at here.
        EXPECT_EQ(boxes.shown().front().prompt, question);
        EXPECT_EQ(boxes.shown().front().buttons(), vb::vbYesNo);
        if (c.replaced) {
            EXPECT_EQ(result.outcome, Outcome::Written);
            EXPECT_EQ(fileBytes(path), QByteArray("|\"new\"\r\n"));
            EXPECT_EQ(boxes.shown().size(), 2u);
        } else {
            EXPECT_EQ(result.outcome, Outcome::Cancelled);
            EXPECT_EQ(fileBytes(path), QByteArray("old content\r\n"));
            EXPECT_EQ(boxes.shown().size(), 1u);
            // The question is answered before the pages are built, so a refusal costs no build.
            EXPECT_EQ(builds, 0);
        }
    }
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("old.txt")});
}

TEST_F(OnlineFilingExportTest, AFailureLeavesNoPartialFileAndTheOldFileIntact)
{
    const QString old = pathOf(QStringLiteral("old.txt"));
    // Written once for all the cases. Each must leave the file as it was, and so the next case
    // again meets an existing file and the question about it.
    writeBytes(old, "old content\r\n");
    struct Case {
        const char* name;
        std::vector<std::vector<QString>> pages;
        bool buildFails;
        QString reason;
    };
    const Case cases[] = {
        {"a formatter error after some lines", {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("boom")}},
         false, QStringLiteral("รายการเสีย")},
        {"a character the code page lacks", {{QStringLiteral("a"), QStringLiteral("中")}}, false,
         QStringLiteral("บรรทัดที่ 2 มีอักขระที่ใช้ในไฟล์ไม่ได้ (U+4e2d)")},
        {"the pages cannot be built", {}, true, QStringLiteral("วันที่ยื่นแบบไม่ถูกต้อง")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Without this Yes the default button would end the run as Cancelled, and the failure
        // would not be reached.
        boxes.answer(vb::vbYes);
        dialogs.file(old);
        // The builder is passed directly because one case has to raise from inside it. The notes
        // callback is left out.
        const auto result = exporter().run([&c] {
            if (c.buildFails)
                vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("วันที่ยื่นแบบไม่ถูกต้อง"));
            return pagesOf(c.pages);
        });
        EXPECT_EQ(result.outcome, Outcome::Failed);
        // The text of a raised error comes back unchanged as the reason, and the message box puts
        // its own opening words before it.
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(fileBytes(old), QByteArray("old content\r\n"));
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("old.txt")});
        // One box is the question about replacing and the other the failure message. The assertion
        // stops the test before last() is read from too short a list.
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.last().prompt, QStringLiteral("สร้างเอกสารไม่สำเร็จ: ") + c.reason);
        EXPECT_EQ(boxes.last().title, os::App::Title());
    }

    // A new file that fails is not created at all.
    boxes.clear();
    // No answer is queued, because a name not yet taken raises no question.
    dialogs.file(pathOf(QStringLiteral("new.txt")));
    EXPECT_EQ(run({{QStringLiteral("boom")}}).outcome, Outcome::Failed);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("old.txt")});
}

TEST_F(OnlineFilingExportTest, AWriteThatFailsIsReportedAndLeavesNothingBehind)
{
    // A name that is a folder cannot be replaced by the file (and is not
    // offered for replacing); a name under a file cannot be created. Each is
    // told in Thai: the file, why, what to do; the system's words go to the
    // trace alone.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.txt")));
    // An ordinary file, so that plain/out.txt names a folder that can't exist.
    writeBytes(pathOf(QStringLiteral("plain")), "x");
    struct Case {
        const char* name;
        QString path;
        QString why;
    };
    const Case cases[] = {
        {"a folder of that name", pathOf(QStringLiteral("taken.txt")),
         QStringLiteral("กรุณาลองบันทึกในโฟลเดอร์อื่นหรือใช้ชื่อไฟล์อื่น")},
        {"a folder that is a file", pathOf(QStringLiteral("plain/out.txt")),
         QStringLiteral("เพราะไม่พบโฟลเดอร์ ") + pathOf(QStringLiteral("plain"))},
    };
    QStringList traced;
    // Only entries of level 10 are collected, so trace lines of other levels don't disturb the
    // count of one below.
    SetTraceListener([&traced](qint16 level, const QString& text) {
        if (level == 10)
            traced << text;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        traced.clear();
        dialogs.file(c.path);
        const auto result = run({{QStringLiteral("a")}});
        EXPECT_EQ(result.outcome, Outcome::Failed);
        // The failure message is the only box: neither the folder's name nor the name under a file
        // leads to the question about replacing.
        ASSERT_EQ(boxes.shown().size(), 1u);
        const QString& told = boxes.last().prompt;
        EXPECT_EQ(told, QStringLiteral("สร้างเอกสารไม่สำเร็จ: ") + result.reason);
        EXPECT_TRUE(told.startsWith(QStringLiteral("สร้างเอกสารไม่สำเร็จ: บันทึกไฟล์ ") + c.path + QLatin1Char(' ')))
            << told.toStdString();
        // The opening of the message is the same for both cases. This part differs: for the folder
        // it is the advice to try another folder or name, for the name under a file the folder
        // that was not found.
        EXPECT_TRUE(told.contains(c.why)) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << told.toStdString();
        // The failure is traced exactly once, and the assertion guards the index used on the next
        // line.
        ASSERT_EQ(traced.size(), 1);
        EXPECT_TRUE(traced[0].contains(c.path)) << traced[0].toStdString();
        // These two entries were made by the test itself, so neither an output file nor a
        // temporary one has been added.
        EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("plain"), QStringLiteral("taken.txt")}));
        EXPECT_EQ(fileBytes(pathOf(QStringLiteral("plain"))), QByteArray("x"));
    }
    SetTraceListener({});
}

TEST_F(OnlineFilingExportTest, NoPagesGiveAnEmptyFileAndTheCompletionMessage)
{
    const QString path = pathOf(QStringLiteral("empty.txt"));
    dialogs.file(path);
    const auto result = run({});
    EXPECT_EQ(result.outcome, Outcome::Written);
    EXPECT_EQ(result.lines, 0);
    // fileBytes also returns nothing for a missing file, so only this check shows that the empty
    // file was really created.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(fileBytes(path).isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    // Without notes the message ends at the path, with no line break after it.
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("สร้างเอกสารเรียบร้อย: ") + path);
}

TEST_F(OnlineFilingExportTest, NotesReadTheWrittenPagesAndTheProgramFolderIsCurrentAgain)
{
    // The program path and the current folder belong to the whole process, so they are saved here
    // and put back at the end for the tests that follow.
    const QString savedAppPath = gAppPath;
    const QString savedCurrent = QDir::currentPath();
    QTemporaryDir programFolder;
    gAppPath = programFolder.path();
    // The current folder starts as the output folder, not the program folder. The check at the end
    // can then pass only if the export has changed it.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    dialogs.file(pathOf(QStringLiteral("notes.txt")));
    int rowsSeen = 0;
    const auto result = exporter().run([] { return pagesOf({{QStringLiteral("a")}, {QStringLiteral("b")}}); },
                                       returns::ExportNotes([&rowsSeen](ado::Recordset& pages) {
                                           // The notes callback receives the recordset of the
                                           // built pages. Two pages of one slot each give two
                                           // rows, so the count would differ if it were handed
                                           // anything else.
                                           rowsSeen = pages.RecordCount();
                                           return QStringList{QStringLiteral("หมายเหตุ")};
                                       }));
    EXPECT_EQ(result.outcome, Outcome::Written);
    EXPECT_EQ(rowsSeen, 2);
    EXPECT_TRUE(boxes.last().prompt.endsWith(QStringLiteral("notes.txt\r\nหมายเหตุ")));
    // Both paths are made canonical because a temporary folder may be reached through a symbolic
    // link, and the plain texts could then differ for the same folder.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(programFolder.path()).canonicalPath());

    // Done before programFolder is removed at the end of the body, so the process doesn't stay in
    // a deleted folder.
    gAppPath = savedAppPath;
    QDir::setCurrent(savedCurrent);
}
