#pragma once

// Runs `write` on a folder this process may not write, and checks that
// nothing was left in it. The administrator's writes are refused by no
// folder: as the administrator, the running test is run again in a copy of
// this test program that gave up its rights (RunAsNobody), told the folder
// by `variable`, and that copy calls `write`; the test is skipped where no
// copy can give up its rights. Each test calls it once, first.
#include "NobodyChild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace testsupport {

inline void WriteInLockedFolder(const char* variable, const std::function<void(const QString& folder)>& write)
{
    if (const QString lockedByParent = qEnvironmentVariable(variable); !lockedByParent.isEmpty()) {
        write(lockedByParent);
        return;
    }
    QTemporaryDir dir(QStringLiteral("/tmp/kestrova-locked-XXXXXX"));
    const QString locked = dir.path();
    if (::geteuid() == 0) {
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const NobodyRun run = RunAsNobody(variable, locked,
                                          QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.')
                                              + QString::fromUtf8(test->name()));
        ASSERT_TRUE(run.finished);
        if (run.skipped)
            GTEST_SKIP() << "this process cannot take another user's rights";
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
    } else {
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        write(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QStringList left = QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

}  // namespace testsupport
