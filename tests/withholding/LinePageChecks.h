#pragma once

// The checks the page tests of the returns with typed lines share: each
// page's record and row as expected, the entry numbers running on over the
// pages, the slots after a page's last line holding nothing.
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/returns/LineEntryPages.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

// A cell of the current page row as text.
inline QString pageRowCell(const ado::Recordset& rs, const QString& column)
{
    return vb::TextOf(rs.value(column));
}

struct ExpectedPage {
    const char* type;
    int firstGid;
    int lines;
    const char* positions;
};

// `emptyColumns` name slot columns ("name", "salary#c": "#" stands for the
// slot's number, a name without one takes it at its end).
inline void expectLinePages(const lineentry::PageBuild& b, const std::vector<ExpectedPage>& pages, int slotCount,
                            const std::vector<const char*>& emptyColumns)
{
    ASSERT_EQ(b.pageCount, qint16(pages.size()));
    ASSERT_EQ(b.pages.pages.size(), pages.size());
    ado::Recordset& rs = *b.rs;
    ASSERT_EQ(rs.RecordCount(), int(pages.size()));
    if (pages.empty())
        return;
    EXPECT_EQ(rs.AbsolutePosition(), rs.RecordCount());  // the last page is current
    rs.MoveFirst();
    const auto cell = [&rs](const QString& column) { return vb::TextOf(rs.value(column)); };
    for (size_t p = 0; p < pages.size(); ++p, rs.MoveNext()) {
        const ExpectedPage& page = pages[p];
        SCOPED_TRACE(p + 1);
        const clsPageType& record = b.pages.pages[p];
        EXPECT_EQ(record.GetIndexAll(), qint16(p + 1));
        EXPECT_EQ(record.GetPageType(), QString::fromLatin1(page.type));
        EXPECT_EQ(record.GetIndexOfPageType(), page.lines);
        EXPECT_EQ(record.GetPosition(), QString::fromLatin1(page.positions));
        EXPECT_EQ(cell(QStringLiteral("id")), QString::number(p + 1));
        EXPECT_EQ(cell(QStringLiteral("Gtype")), QString::fromLatin1(page.type));
        for (int slot = 1; slot <= slotCount; ++slot) {
            SCOPED_TRACE(slot);
            const QString n = QString::number(slot);
            if (slot <= page.lines) {
                EXPECT_EQ(cell(QStringLiteral("gid") + n), QString::number(page.firstGid + slot - 1));
                EXPECT_EQ(cell(QStringLiteral("type") + n), QString::fromLatin1(page.type));
                continue;
            }
            for (const char* column : emptyColumns) {
                QString name = QString::fromLatin1(column);
                name = name.contains(u'#') ? name.replace(u'#', n) : name + n;
                EXPECT_TRUE(rs.value(name).isNull()) << name.toStdString();
            }
        }
    }
}
