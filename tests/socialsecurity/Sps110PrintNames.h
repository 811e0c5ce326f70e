/*
 * Lists the object names of the cover and the field names of the attachment pages, and turns such
 * lists into layout text that the report parser reads. The name lists are also the default
 * arguments of the two layout builders, so a test gets a whole layout by passing nothing and a
 * faulty one by passing a changed list. The same lists serve as expected values, so a name changed
 * here changes both the layout and what the tests compare against.
 */
#pragma once

// The objects of the two SPS1-10 layouts as the print fills them, and
// stand-in layouts holding exactly those (texts show "-" until set,
// pictures start hidden; fields of the pages' detail section).
#include "core/returns/CoverFiller.h"

#include <QStringList>

#include <set>

namespace sps110test {

inline QStringList coverTexts()
{
    QStringList names = {"TextPuharkName", "TextBranchName", "TextAddress", "TextPostCode", "TextTel", "TextFax",
                         "TextRate"};
    names << returns::numberedObjects(QStringLiteral("TextP"), 1, 6);
    // An object ending in 2 holds the satang of the amount named before it.
    names << QStringList{"TextAmount", "TextAmount2", "TextHarkvi", "TextHarkvi2", "TextOther", "TextOther2",
                         "TextTotal", "TextTotal2", "TextTotalThai", "TextMonth", "TextYear", "TextPayDay",
                         "TextPayMonth", "TextPayYear", "TextPayName", "TextPosition"};
    names << returns::numberedObjects(QStringLiteral("TextB"), 1, 10);
    // The small t in Texttype4detail belongs to the name: the sets compare names with their case.
    names << QStringList{"TextDisk", "Texttype4detail", "TextPages", "TextRecCount"};
    return names;
}

inline QStringList coverPictures()
{
    return returns::numberedObjects(QStringLiteral("PicT"), 1, 4);
}

// The 73 fields of a page row, in their order.
inline QStringList pageFields()
{
    QStringList names = {"id", "bookbank", "branch", "companyname", "month", "year"};
    // Each slot keeps its six fields together, with the satang field salary1c between salary1 and
    // pay1; the recordset is compared in this order.
    for (int slot = 1; slot <= 10; ++slot) {
        for (const char* base : {"gid", "name", "cardid", "salary"})
            names << QString::fromLatin1(base) + QString::number(slot);
        names << QStringLiteral("salary%1c").arg(slot) << QStringLiteral("pay%1").arg(slot);
    }
    return names << QStringList{"salarysum", "salarysumc", "paysum", "pay_day", "pay_month", "pay_year", "pay_name"};
}

inline QString coverLayoutText(const QStringList& texts = coverTexts(), const QStringList& pictures = coverPictures())
{
    QStringList layout = {QStringLiteral("layout 1"), QStringLiteral("page A4 landscape"), QStringLiteral("margins 0"),
                          QStringLiteral("section PageHeader height=190")};
    // Tops step by 4 and wrap at 180, which keeps any number of texts inside the section height of
    // 190.
    for (qsizetype i = 0; i < texts.size(); ++i)
        layout << QStringLiteral("text %1 0 %2 150 3 \"-\"").arg(texts[i]).arg(i * 4 % 180);
    for (qsizetype i = 0; i < pictures.size(); ++i)
        layout << QStringLiteral("tick %1 180 %2 3 3 mark=check suppress").arg(pictures[i]).arg(4 * i);
    return layout.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

inline QString pagesLayoutText(const QStringList& fields = pageFields())
{
    QStringList layout = {QStringLiteral("layout 1"), QStringLiteral("page A4 landscape"), QStringLiteral("margins 0"),
                          QStringLiteral("section Details height=190 newpageafter")};
    // Integer division starts a new column every 70 fields: field 69 sits at left 0, top 172.5,
    // and field 70 at left 70, top 0. A single column of 73 or more would run close to the
    // section's 190 or past it.
    for (qsizetype i = 0; i < fields.size(); ++i)
        layout << QStringLiteral("field %1 %2 %3 60 2").arg(fields[i]).arg(i / 70 * 70).arg(i % 70 * 2.5);
    return layout.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

inline std::set<QString> nameSet(const QStringList& names)
{
    return {names.begin(), names.end()};
}

}  // namespace sps110test
