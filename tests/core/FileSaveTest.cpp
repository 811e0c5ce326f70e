// The two saves a user names a file for, the report viewer's PDF and the
// online-filing export, in a program folder as the program has it (its
// messages, layouts and data link, the company's database open in it, and
// the folder current): a name typed into the real file dialog is written
// exactly where it was named, the dialog opens outside the program folder,
// the program's own files are refused, and a write that fails is told in
// Thai, its technical text in the trace, with no file left behind.
#include "CoreTestDatabase.h"

#include "core/globals/sysGlobal.h"
#include "core/messages/modTrace.h"
#include "core/returnwindow/OnlineFilingExport.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqliteDatabase.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DialogFolder.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/SaveTarget.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportViewer.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"

#include "DesktopKeys.h"
#include "FullDisk.h"
#include "LockedFolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>


namespace {

const char* const kLockedFolderVariable = "KESTROVA_SAVE_LOCKED_FOLDER";

enum class Save { Pdf, OnlineFiling };

const char* nameOf(Save save)
{
    return save == Save::Pdf ? "PDF" : "online filing";
}

class frmSaveHost : public forms::Form {
public:
    frmSaveHost() : Form(QStringLiteral("frmSaveHost"))
    {
        Move(0, 0, 9000, 6000);
        Resize = [this] { CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight()); };
    }
    reports::ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

// Every file under `folder` with its bytes ("-shm", SQLite's shared index,
// by name alone: readers of the database mark it).
std::map<QString, QByteArray> contentsOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[path] = path.endsWith(QLatin1String("-shm")) || !file.open(QIODevice::ReadOnly) ? QByteArray()
                                                                                                : file.readAll();
    }
    return files;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray firstBytes(const QString& path, int n)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

// The real file dialog, as the user meets it: no script answers it. Each
// dialog that comes up gets the next name typed into its name box, key by
// key, and Enter; with no name left it is cancelled. The folder each
// dialog showed is kept.
class DialogUser {
public:
    explicit DialogUser(QStringList typed) : m_typed(std::move(typed))
    {
        forms::ScriptedDialogs::setUnscriptedHandler({});
        QObject::connect(&m_timer, &QTimer::timeout, [this] { play(); });
        m_timer.start(20);
    }
    ~DialogUser()
    {
        forms::ScriptedDialogs::setUnscriptedHandler(
            [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
    }
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    QStringList folders;
    // What each folder held when its dialog came up.
    QList<QStringList> entriesAtShow;

private:
    void play()
    {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files)
            return;
        folders << files->directory().absolutePath();
        entriesAtShow << entriesOf(folders.last());
        if (m_typed.isEmpty()) {
            files->reject();
            return;
        }
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The user types into the box of the dialog in front: the dialog's
        // list then leaves the box as it is typed.
        ASSERT_TRUE(desktopkeys::MakeActive(files));
        name->setFocus();
        ASSERT_TRUE(name->hasFocus());
        name->clear();
        // Key by key, as a keyboard types Thai.
        for (const QChar c : m_typed.takeFirst())
            QTest::sendKeyEvent(QTest::Click, name, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        QTest::keyClick(name, Qt::Key_Return);
    }

    QStringList m_typed;
    QTimer m_timer;
};

struct FileSave : ::testing::Test {
    void SetUp() override
    {
        // The user's own folders are the test's: a home with its documents.
        savedHome = qgetenv("HOME");
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        qputenv("HOME", QFile::encodeName(home.path()));
        savedCurrent = QDir::currentPath();
        SetAppFolderCurrent();
        report = std::make_unique<reports::Report>(reports::LayoutParser::parse(QStringLiteral(R"(layout 1
page A4
margins 10 10 10 10
section Details height=20
  field Name 0 0 100 8
)"),
                                                                               QStringLiteral("save.rpt")));
        auto data = std::make_shared<reports::MemoryData>(QStringList{QStringLiteral("Name")});
        data->addRow({QStringLiteral("นายสมชาย ใจดี")});
        report->SetDataSource(data);
        host = &forms::New<frmSaveHost>();
        host->Show();
        host->CRViewer1.setReportSource(report.get());
        host->CRViewer1.ViewReport();
        SetTraceListener([this](qint16 level, const QString& text) {
            if (level == 10)
                traced << text;
        });
    }
    void TearDown() override
    {
        SetTraceListener({});
        forms::FormRegistry::instance().clear();
        QDir::setCurrent(savedCurrent);
        qputenv("HOME", savedHome);
    }

    // The save as the user starts it: the viewer's PDF button (a failure
    // reaches the program's own error sink), or the return's export.
    void save(Save which)
    {
        if (which == Save::Pdf) {
            forms::qtWidget(host->CRViewer1)->findChild<QToolButton*>(QStringLiteral("export"))->click();
            return;
        }
        returns::OnlineFilingExport exporter(host->CommonDialog1, 1, [](ado::Recordset& page, int) {
            return QStringLiteral("|\"") + vb::TextOf(page.value(QStringLiteral("s1"))) + QLatin1Char('"');
        });
        exporter.run([] {
            auto rs = std::make_shared<ado::Recordset>();
            rs->setCursorLocation(ado::adUseClient);
            rs->Fields().Append(QStringLiteral("s1"), ado::adVarChar, 50);
            rs->Open();
            rs->AddNew();
            rs->Fields(QStringLiteral("s1")).setValue(QStringLiteral("ก1"));
            rs->Update();
            return rs;
        });
    }
    static QString suffixOf(Save which) { return which == Save::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt"); }
    // What a written file of the save starts with.
    static QByteArray startOf(Save which) { return which == Save::Pdf ? QByteArray("%PDF-") : QByteArray("|\"\xA1" "1"); }

    CoreTestDatabase db{TestDatabase::programFolderWithRows()};
    vb::ScriptedMsgBox boxes;
    std::unique_ptr<reports::Report> report;
    frmSaveHost* host = nullptr;
    QTemporaryDir home;
    QByteArray savedHome;
    QString savedCurrent;
    QStringList traced;
};

}  // namespace

// A name with double quotes, an apostrophe, Thai letters, dots and blanks
// is the name of one file: typed whole with its folder, or without it in
// the folder the dialog shows, it is written there and nowhere else. The
// first dialog opens outside the program folder (the program's current
// folder); the next in the folder last chosen.
TEST_F(FileSave, ANameTypedIntoTheDialogIsWrittenExactlyWhereItWasNamed)
{
    const QString quoted = QStringLiteral("ภ.ง.ด.1 O'Neil \"q2\" ธ.ค.");
    for (const Save which : {Save::Pdf, Save::OnlineFiling}) {
        SCOPED_TRACE(nameOf(which));
        QTemporaryDir chosen;
        ASSERT_TRUE(QDir(chosen.path()).mkdir(QStringLiteral("ปี 2567")));
        const QString suffix = suffixOf(which);
        struct Case {
            const char* name;
            QString typed;
            QString written;
        };
        const Case cases[] = {
            {"the full path", QDir(chosen.path()).filePath(quoted + suffix), QDir(chosen.path()).filePath(quoted + suffix)},
            {"a name alone, without its suffix, in the folder shown", QStringLiteral("  ") + quoted + QStringLiteral(" "),
             QDir(chosen.path()).filePath(QStringLiteral("  ") + quoted + QStringLiteral(" ") + suffix)},
            {"a name under a folder of the folder shown", QStringLiteral("ปี 2567/\"ม.ค.\" ") + quoted,
             QDir(chosen.path()).filePath(QStringLiteral("ปี 2567/\"ม.ค.\" ") + quoted + suffix)},
        };
        QStringList written;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            boxes.clear();
            const auto programBefore = contentsOf(db.folder());
            const QString start = forms::DialogStartFolder();
            {
                DialogUser user({c.typed});
                save(which);
                ASSERT_EQ(user.folders.size(), 1);
                const QString shown = user.folders[0];
                EXPECT_FALSE(os::IsInProgramFolder(shown)) << shown.toStdString();
                if (&c == &cases[0]) {
                    EXPECT_EQ(shown, start);
                    EXPECT_EQ(entriesOf(shown), user.entriesAtShow[0]) << "nothing is written in the folder first shown";
                } else {
                    EXPECT_EQ(QDir(shown).canonicalPath(), QDir(chosen.path()).canonicalPath());
                }
            }
            written << c.written;
            EXPECT_TRUE(firstBytes(c.written, 8).startsWith(startOf(which))) << c.written.toStdString();
            QStringList files;
            for (const auto& [path, bytes] : contentsOf(chosen.path())) {
                if (QFileInfo(path).isFile())
                    files << path;
            }
            QStringList expected = written;
            files.sort();
            expected.sort();
            EXPECT_EQ(files, expected);
            EXPECT_EQ(contentsOf(db.folder()), programBefore);
            if (which == Save::OnlineFiling) {
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(boxes.last().prompt, QStringLiteral("สร้างเอกสารเรียบร้อย: ") + c.written);
            } else {
                EXPECT_TRUE(boxes.shown().empty()) << boxes.last().prompt.toStdString();
            }
        }
    }
}

// The program folder is never a place to save in: a name there, an
// existing file of the program's or a new one, is refused with a message
// saying to choose another folder, and the dialog stays for another name.
// Nothing of the program's changes. A database the program has open
// elsewhere is refused too, with its side files, and the settings store.
TEST_F(FileSave, TheProgramsOwnFilesAreRefusedAndKeepTheirBytes)
{
    // The company's database as the program holds it: open, with its log.
    gConnection->Execute(QStringLiteral("SELECT count(*) FROM COMPANY"));
    ASSERT_TRUE(QFile::exists(db.databasePath() + QStringLiteral("-wal")));
    const QString layout = QDir(db.filePath(QStringLiteral("Report"))).entryList(QDir::Files).value(0);
    ASSERT_FALSE(layout.isEmpty());
    const QStringList ownFiles = {
        db.filePath(QStringLiteral("errmsg.txt")),
        db.filePath(QStringLiteral("Report/") + layout),
        db.dataLinkPath(),
        db.databasePath(),
        db.databasePath() + QStringLiteral("-wal"),
        db.databasePath() + QStringLiteral("-shm"),
        db.filePath(QStringLiteral("ภ.ง.ด.1 ใหม่")),
        db.filePath(QStringLiteral("Report/ใหม่")),
    };
    const auto before = contentsOf(db.folder());
    for (const Save which : {Save::Pdf, Save::OnlineFiling}) {
        for (const QString& own : ownFiles) {
            SCOPED_TRACE(std::string(nameOf(which)) + ": " + own.toStdString());
            boxes.clear();
            DialogUser user({own});
            save(which);
            EXPECT_EQ(user.folders.size(), 2) << "the dialog stays for another name";
            ASSERT_EQ(boxes.shown().size(), 1u);
            const QString& refusal = boxes.last().prompt;
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("ไม่ได้บันทึกไฟล์ ") + own)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QStringLiteral("กรุณาเลือกโฟลเดอร์อื่น"))) << refusal.toStdString();
            EXPECT_EQ(contentsOf(db.folder()), before);
        }
    }

    QTemporaryDir elsewhere;
    const QString company = QDir(elsewhere.path()).filePath(QStringLiteral("บริษัท.db"));
    TestDatabase::runOn(company, QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE T (A VARCHAR(10));"));
    const auto open = ado::SqliteDatabase::open(company);
    for (const QString& side : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        SCOPED_TRACE(side.toStdString());
        const QString refusal = forms::SaveTargetRefusal(company + side);
        EXPECT_TRUE(refusal.contains(QStringLiteral("ฐานข้อมูลบริษัท"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("กรุณาเลือกโฟลเดอร์อื่น"))) << refusal.toStdString();
    }
    EXPECT_TRUE(forms::SaveTargetRefusal(QDir(elsewhere.path()).filePath(QStringLiteral("บริษัท.pdf"))).isEmpty());
    // Nor is the settings store (which holds the passwords) written over.
    EXPECT_FALSE(forms::SaveTargetRefusal(os::SettingsFile(os::App::Title())).isEmpty());
}

namespace {

// A write that fails is told in Thai by the last message: which file, why,
// that nothing was made, what to do; the system's words only in the trace.
void expectFailureTold(const vb::ScriptedMsgBox& boxes, const QStringList& traced, Save which, const QString& path,
                       const QString& why)
{
    ASSERT_FALSE(boxes.shown().empty());
    const QString& told = boxes.last().prompt;
    const QString start = which == Save::OnlineFiling ? QStringLiteral("สร้างเอกสารไม่สำเร็จ: บันทึกไฟล์ ")
                                                      : QStringLiteral("บันทึกไฟล์ ");
    EXPECT_TRUE(told.startsWith(start + path + QLatin1Char(' '))) << told.toStdString();
    EXPECT_TRUE(told.contains(why)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ระบบไม่ได้สร้างหรือเปลี่ยนแปลงไฟล์นี้"))) << told.toStdString();
    for (const char* english : {"Error", "denied", "not found", "Disk full", "No such", "error", "("})
        EXPECT_FALSE(told.contains(QLatin1String(english))) << told.toStdString();
    ASSERT_FALSE(traced.isEmpty());
    EXPECT_TRUE(traced.last().contains(path)) << traced.last().toStdString();
}

// Runs `which` to `path` from the scripted dialog; an existing file is
// replaced on the export's question.
void saveTo(FileSave& fixture, Save which, const QString& path)
{
    fixture.boxes.clear();
    fixture.traced.clear();
    if (which == Save::OnlineFiling && QFile::exists(path))
        fixture.boxes.answer(vb::vbYes);
    forms::ScriptedDialogs dialogs;
    dialogs.file(path);
    fixture.save(which);
}

}  // namespace

TEST_F(FileSave, AWriteThatFailsIsToldInThaiAndLeavesNoFile)
{
    for (const Save which : {Save::Pdf, Save::OnlineFiling}) {
        QTemporaryDir dir;
        QFile plain(QDir(dir.path()).filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("x");
        plain.close();
        const QString old = QDir(dir.path()).filePath(QStringLiteral("เดิม") + suffixOf(which));
        QFile oldFile(old);
        ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
        oldFile.write("old bytes");
        oldFile.close();
        struct Case {
            const char* name;
            QString path;
            QString why;
            bool fullDisk;
        };
        const Case cases[] = {
            {"a missing folder", QDir(dir.path()).filePath(QStringLiteral("ไม่มี/ภ.ง.ด.1") + suffixOf(which)),
             QStringLiteral("ไม่พบโฟลเดอร์ ") + dir.path() + QStringLiteral("/ไม่มี"), false},
            {"a folder that is a file", QDir(dir.path()).filePath(QStringLiteral("plain/ภ.ง.ด.1") + suffixOf(which)),
             QStringLiteral("ไม่พบโฟลเดอร์"), false},
            {"a full disk, replacing a file", old, QStringLiteral("เต็ม"), true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(which)) + ": " + c.name);
            {
                std::optional<testsupport::FullDisk> full;
                if (c.fullDisk)
                    full.emplace(2);
                saveTo(*this, which, c.path);
            }
            expectFailureTold(boxes, traced, which, c.path, c.why);
            EXPECT_EQ(firstBytes(old, 100), QByteArray("old bytes"));
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                      (QStringList{QStringLiteral("plain"), QStringLiteral("เดิม") + suffixOf(which)}));
        }
    }
}

// A folder the user may not write: both saves are told in Thai and leave
// nothing in it.
TEST_F(FileSave, AFolderWithoutWritePermissionIsToldInThaiAndGetsNoFile)
{
    testsupport::WriteInLockedFolder(kLockedFolderVariable, [this](const QString& locked) {
        for (const Save which : {Save::Pdf, Save::OnlineFiling}) {
            SCOPED_TRACE(nameOf(which));
            const QString path = QDir(locked).filePath(QStringLiteral("ภ.ง.ด.1 \"ม.ค.\"") + suffixOf(which));
            saveTo(*this, which, path);
            expectFailureTold(boxes, traced, which, path, QStringLiteral("ไม่มีสิทธิ์เขียนไฟล์ในโฟลเดอร์ ") + locked);
        }
    });
}

// A save refused in a folder the user may not write leaves the next save
// dialog where a file was last written, not in the folder refused: the
// PDF's dialog, and the export's, which proposes the name chosen last.
TEST_F(FileSave, AfterASaveRefusedTheNextDialogOpensWhereAFileWasLastWritten)
{
    testsupport::WriteInLockedFolder(kLockedFolderVariable, [this](const QString& locked) {
        for (const Save which : {Save::Pdf, Save::OnlineFiling}) {
            SCOPED_TRACE(nameOf(which));
            QTemporaryDir written;
            const QString name = QStringLiteral("ภ.ง.ด.1 ม.ค.") + suffixOf(which);
            {
                DialogUser user({QDir(written.path()).filePath(name)});
                save(which);
            }
            ASSERT_TRUE(firstBytes(QDir(written.path()).filePath(name), 8).startsWith(startOf(which)));
            boxes.clear();
            traced.clear();
            {
                DialogUser user({QDir(locked).filePath(name)});
                save(which);
                ASSERT_EQ(user.folders.size(), 1);
            }
            expectFailureTold(boxes, traced, which, QDir(locked).filePath(name),
                              QStringLiteral("ไม่มีสิทธิ์เขียนไฟล์ในโฟลเดอร์ ") + locked);
            DialogUser user({});
            save(which);
            ASSERT_EQ(user.folders.size(), 1);
            EXPECT_EQ(QDir(user.folders[0]).canonicalPath(), QDir(written.path()).canonicalPath())
                << "opened in " << user.folders[0].toStdString();
        }
    });
}
