#pragma once

#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"

#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <vector>

// One layout whose cover prints portrait and whose detail pages, one a
// row, print landscape, and how to read the sides of its pages back.
namespace turnedreport {

inline std::unique_ptr<reports::Report> orientedReportOf(const QString& text)
{
    return std::make_unique<reports::Report>(reports::LayoutParser::parse(text, QStringLiteral("turned.rpt")));
}

// A portrait paper with a landscape body: the cover, then a page a row.
inline const QString kCoverAndPages = QStringLiteral(R"(layout 1
page A4 %1
margins 0 0 0 0
section ReportHeader height=290 newpageafter %2
  text 10 10 50 8 "cover"
section PageHeader height=10
  special 0 0 50 8 "page {page}"
section Details height=150 newpageafter %3
  field Name 10 10 100 8
section PageFooter height=7
  text 0 0 50 7 "foot"
)");

inline std::shared_ptr<reports::MemoryData> numberedRows(int count)
{
    auto data = std::make_shared<reports::MemoryData>(QStringList{QStringLiteral("Name")});
    for (int i = 1; i <= count; ++i)
        data->addRow({QStringLiteral("row %1").arg(i)});
    return data;
}

inline std::vector<bool> orientations(reports::Report& report)
{
    std::vector<bool> out;
    for (int p = 0; p < report.pageCount(); ++p)
        out.push_back(report.page(p).landscape);
    return out;
}

// The media boxes of a PDF's pages, width and height in points, in order.
inline std::vector<QSizeF> mediaBoxes(const QString& path)
{
    QFile f(path);
    std::vector<QSizeF> boxes;
    if (!f.open(QIODevice::ReadOnly))
        return boxes;
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    for (auto it = box.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext();) {
        const auto m = it.next();
        boxes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return boxes;
}

inline bool wide(const QSizeF& s)
{
    return s.width() > s.height();
}

}  // namespace turnedreport
