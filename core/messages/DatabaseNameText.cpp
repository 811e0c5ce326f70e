/*
 * Words a database's name and its missing tables and columns in Thai. NotCompanyDatabaseText sorts
 * the shortfall into whole tables and incomplete ones, then joins both after the name.
 */
#include "core/messages/DatabaseNameText.h"

#include "platform/ado/ProviderError.h"

#include <QStringList>

namespace {

// Columns named one by one before the rest are counted.
constexpr qsizetype kColumnsNamed = 6;

// With 8 missing columns the first 6 are named and the tail counts the other 2; with 6 or fewer
// there is no tail.
QString missingColumnsText(const ado::MissingTable& table)
{
    QString text = QStringLiteral("ตาราง %1 ไม่มีคอลัมน์ %2")
                       .arg(table.name, table.columns.mid(0, kColumnsNamed).join(QStringLiteral(", ")));
    if (table.columns.size() > kColumnsNamed)
        text += QStringLiteral(" และอีก %1 คอลัมน์").arg(table.columns.size() - kColumnsNamed);
    return text;
}

}  // namespace

// An empty host marks a database file; otherwise database and host are both named.
QString DatabaseNameText(const ado::DatabaseName& name)
{
    if (name.host.isEmpty())
        return QStringLiteral("ไฟล์ฐานข้อมูล %1").arg(name.database);
    return QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2").arg(name.database, name.host);
}

QString NotCompanyDatabaseText(const ado::DatabaseName& name, const ado::Shortfall& missing)
{
    QStringList wholeTables;
    QStringList parts;
    for (const ado::MissingTable& table : missing) {
        // A table listed without columns is missing altogether.
        if (table.columns.isEmpty())
            wholeTables << table.name;
        else
            parts << missingColumnsText(table);
    }
    // Whole tables become one part, put first whatever their place in the shortfall. With no parts
    // the sentence ends after the name.
    if (!wholeTables.isEmpty())
        parts.prepend(QStringLiteral("ไม่มีตาราง ") + wholeTables.join(QStringLiteral(" และ ")));
    QString text = DatabaseNameText(name) + QStringLiteral(" ไม่ใช่ฐานข้อมูลของบริษัท");
    if (!parts.isEmpty())
        text += QLatin1Char(' ') + parts.join(QStringLiteral(" และ"));
    return text;
}
