// Where a file dialog opens: never in the program folder, which is the
// program's current folder and holds its own files; the folder a window
// names, else the folder of the file last chosen while it is there, else
// the user's documents folder, else the home folder.
#include "platform/forms/DialogFolder.h"
#include "platform/os/App.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

TEST(DialogFolder, OpensOutsideTheProgramFolder)
{
    QTemporaryDir home, program, chosen, named;
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Report")));
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QString savedCurrent = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    os::App::setPath(program.path());
    ASSERT_TRUE(QDir::setCurrent(program.path()));
    // A folder chosen before that has gone since is no place to open in.
    {
        QTemporaryDir gone;
        forms::RememberDialogFolder(QDir(gone.path()).filePath(QStringLiteral("x.pdf")));
    }

    struct Case {
        const char* name;
        std::function<void()> before;
        QString asked;
        QString opens;
    };
    const Case cases[] = {
        {"nothing chosen yet", {}, {}, documents},
        {"the program folder named", {}, program.path(), documents},
        {"a folder under the program folder named", {}, QDir(program.path()).filePath(QStringLiteral("Report")),
         documents},
        {"a file chosen in the program folder",
         [&] { forms::RememberDialogFolder(QDir(program.path()).filePath(QStringLiteral("ภ.ง.ด.1.pdf"))); }, {},
         documents},
        {"a file chosen elsewhere",
         [&] { forms::RememberDialogFolder(QDir(chosen.path()).filePath(QStringLiteral("ภ.ง.ด.1 \"q2\".pdf"))); }, {},
         chosen.path()},
        {"the program folder named, after it", {}, program.path(), chosen.path()},
        {"a folder of the user's named", {}, named.path(), named.path()},
        {"no documents folder, the folder chosen gone",
         [&] {
             QDir(documents).removeRecursively();
             chosen.remove();
         },
         {}, home.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            c.before();
        EXPECT_EQ(forms::DialogStartFolder(c.asked), c.opens);
    }

    QDir::setCurrent(savedCurrent);
    os::App::setPath(QString());
    qputenv("HOME", savedHome);
    if (!savedConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", savedConfig);
}
