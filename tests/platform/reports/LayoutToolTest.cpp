// The layout tool writes its PDF whole or not at all.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int status = -1;
    QString errors;
};

// Runs the tool on a disk that holds no more than a kilobyte a file (a
// write beyond fails as on a full disk), or without that limit.
ToolRun runTool(const QStringList& arguments, bool fullDisk)
{
    QProcess tool;
    const QString limit = fullDisk ? QStringLiteral("trap '' XFSZ; ulimit -f 1; ") : QString();
    tool.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), limit + QStringLiteral("exec \"$0\" \"$@\""),
                                                      QStringLiteral(KESTROVA_LAYOUT_TOOL)}
                                              + arguments);
    ToolRun run;
    if (!tool.waitForFinished(60000))
        return run;
    run.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.errors = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

}  // namespace

TEST(LayoutTool, AFullDiskKeepsTheOldPdfAndSaysWhy)
{
    const QString layout = QStringLiteral(KESTROVA_TEST_LAYOUTS "/pnd3-cover.rpt");
    for (const char* how : {"plain", "grid"}) {
        SCOPED_TRACE(how);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("cover.pdf"));
        QStringList arguments{layout, QStringLiteral("-o"), out};
        if (QByteArray(how) == "grid")
            arguments << QStringLiteral("--grid");
        const ToolRun first = runTool(arguments, false);
        ASSERT_EQ(first.status, 0) << qPrintable(first.errors);
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        ASSERT_TRUE(before.startsWith("%PDF"));

        const ToolRun full = runTool(arguments, true);
        EXPECT_NE(full.status, 0);
        EXPECT_TRUE(full.errors.contains(QStringLiteral("Disk full"))) << qPrintable(full.errors);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cover.pdf")});
    }
}

// What a page cuts is listed after the warnings, a line a page.
TEST(LayoutTool, ListsTheCutsOfEachPage)
{
    QTemporaryDir dir;
    const QString layout = dir.filePath(QStringLiteral("cut.rpt"));
    QFile f(layout);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("layout 1\nsection Details height=20\n  text Name 0 0 10 8 \"ห้างหุ้นส่วนจำกัด ศรีสยามการค้า\"\n"
            "  text Fits 0 10 80 8 \"ok\"\n");
    f.close();
    const ToolRun run = runTool({layout, QStringLiteral("-o"), dir.filePath(QStringLiteral("cut.pdf"))}, false);
    ASSERT_EQ(run.status, 0) << qPrintable(run.errors);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("\ncut on page 1: Name\n"))) << qPrintable(run.errors);
}
