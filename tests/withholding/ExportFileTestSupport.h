#pragma once

// The online-filing files as the export tests read and prepare them: a
// file's bytes, an earlier file of the chosen name, and a written file
// compared with its golden file whole and line by line (so a fault names
// its line).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace exporttest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void writeEarlierFile(const QString& path, const QByteArray& bytes)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly)) << path.toStdString();
    old.write(bytes);
}

inline void expectSameFile(const QByteArray& written, const QByteArray& expected)
{
    EXPECT_EQ(written, expected);
    const QList<QByteArray> writtenLines = written.split('\n');
    const QList<QByteArray> expectedLines = expected.split('\n');
    for (qsizetype i = 0; i < std::min(writtenLines.size(), expectedLines.size()); ++i)
        EXPECT_EQ(writtenLines[i], expectedLines[i]) << "line " << i + 1;
    EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
}

}  // namespace exporttest
