/*
 * Splits a payee's one name text at the blank after the first word, and hangs that split on a
 * report section so that each slot's two texts are set as the section is laid out.
 */
#include "core/returns/PrintedPayeeName.h"

#include "core/returns/ExportTextRules.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

#include <QRegularExpression>

namespace returns {

PrintedPayeeName splitPrintedName(const QString& payee)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    // Runs are folded first, so at most one blank can follow the title and a single step past it
    // reaches the first word.
    const QString name = QString(payee).replace(blanks, QStringLiteral(" ")).trimmed();
    const QString title = nameTitle(name);
    if (title.isEmpty())
        return {name, QString()};
    // The first word after the title ends the name; a title written apart
    // ("นาย สมชาย ใจดี") keeps its blank.
    qsizetype from = title.size();
    if (from < name.size() && name.at(from) == QLatin1Char(' '))
        ++from;
    // With the title "นาย", "นาย สมชาย ใจดี" moves `from` from 3 to 4 and finds the blank at 9:
    // "นาย สมชาย" and "ใจดี".
    const qsizetype end = name.indexOf(QLatin1Char(' '), from);
    if (end < 0)
        return {name, QString()};
    return {name.left(end), name.mid(end + 1)};
}

void showPayeeNames(reports::Report& pages, const PayeeNameBlanks& blanks)
{
    // The hook runs after this call has returned, so it holds its own copy of `blanks`.
    pages.setFormatHook(blanks.section, [blanks](reports::Report& page) {
        for (int slot = 1; slot <= blanks.slotCount; ++slot) {
            const QString s = QString::number(slot);
            const PrintedPayeeName printed = splitPrintedName(vb::TextOf(page.fieldValue(blanks.field + s)));
            page.SetText(blanks.nameObject + s, vb::Variant(printed.name));
            page.SetText(blanks.surnameObject + s, vb::Variant(printed.surname));
        }
    });
}

}  // namespace returns
