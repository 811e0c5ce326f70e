#pragma once

// The rows a data file of tests/withholding/data holds for one form: its
// lines that begin with the form's name and a tab, in file order.

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace heldrows {

inline QStringList formRows(const QString& fileName, const QString& form)
{
    QFile file(QStringLiteral(KESTROVA_SOURCE_DIR "/tests/withholding/data/") + fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << fileName.toStdString();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(form + QLatin1Char('\t')))
            lines << line;
    }
    return lines;
}

}  // namespace heldrows
