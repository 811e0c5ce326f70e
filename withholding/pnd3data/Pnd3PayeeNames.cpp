#include "withholding/pnd3data/Pnd3PayeeNames.h"

#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd3data/Pnd3ExportLine.h"

#include <QRegularExpression>

namespace {

constexpr int kSlotsPerPage = 6;
// The attachment page's one section: the whole page, one row a page.
const QString kPageSection = QStringLiteral("Section3");

}  // namespace

Pnd3PrintedName SplitPrintedName(const QString& payee)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    const QString name = QString(payee).replace(blanks, QStringLiteral(" ")).trimmed();
    const QString title = GetNameTitle(name);
    if (title.isEmpty())
        return {name, QString()};
    // The first word after the title ends the name; a title written apart
    // ("นาย สมชาย ใจดี") keeps its blank.
    qsizetype from = title.size();
    if (from < name.size() && name.at(from) == QLatin1Char(' '))
        ++from;
    const qsizetype end = name.indexOf(QLatin1Char(' '), from);
    if (end < 0)
        return {name, QString()};
    return {name.left(end), name.mid(end + 1)};
}

void showPayeeNames(reports::Report& pages)
{
    pages.setFormatHook(kPageSection, [](reports::Report& page) {
        for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
            const QString s = QString::number(slot);
            const Pnd3PrintedName printed =
                SplitPrintedName(vb::TextOf(page.fieldValue(QStringLiteral("pthname") + s)));
            page.SetText(Pnd3NameObject + s, vb::Variant(printed.name));
            page.SetText(Pnd3SurnameObject + s, vb::Variant(printed.surname));
        }
    });
}
