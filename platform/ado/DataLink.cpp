/*
 * Turns OLE DB init strings into an ordered list of key and value pairs and back into text.
 * Reading a file picks out its init string and hands it to the same parser that takes a string
 * directly. Lookups and changes scan the list ignoring letter case, so the order read is the order
 * written. Both output forms share one builder, which either keeps the password pairs, for the
 * file, or drops them, for display.
 */
#include "platform/ado/DataLink.h"

#include "platform/ado/ProviderError.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"

namespace ado {

namespace {

const QString kHeader = QStringLiteral("[oledb]");
const QString kComment = QStringLiteral("; Everything after this line is an OLE DB initstring");

// A value that needs quoting in an init string (it holds ";", starts with
// a quote, or has blanks at either end, which an unquoted value loses) goes
// in double quotes, a double quote inside doubled.
QString quotedValue(const QString& value)
{
    if (!value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('"'))
        && !value.startsWith(QLatin1Char('\'')) && value == value.trimmed())
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}  // namespace

DataLink DataLink::read(const QString& path)
{
    QString text;
    try {
        text = os::ReadTextUtf16(path);
    } catch (const vb::Error& e) {
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The data-link file %1 cannot be read: %2")
                     .arg(os::NormalisePath(path), e.description()));
    }
    // The init string is the first line that is neither the header nor a comment.
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Splitting at LF leaves the CR of a CR LF line end on the line; trimming takes it off,
        // without which the header would not compare equal.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.compare(kHeader, Qt::CaseInsensitive) == 0)
            continue;
        return fromInitString(line);
    }
    raiseAdo(AdoErr::ProviderFailure,
             QStringLiteral("The data-link file %1 holds no connection settings.")
                 .arg(os::NormalisePath(path)));
}

// Scans once from left to right, each round taking one key and its value and leaving i just past
// the ";" that ends them. A repeated key is kept as a pair of its own, and property() then answers
// with the first. An empty string gives a link without properties.
DataLink DataLink::fromInitString(const QString& initString)
{
    DataLink link;
    int i = 0;
    const int n = int(initString.size());
    while (i < n) {
        const int eq = int(initString.indexOf(QLatin1Char('='), i));
        if (eq < 0)
            break;  // trailing text without "=" carries nothing
        // Text up to a ";" before the "=" (an empty pair, a word without
        // a value) carries nothing: the key is what follows the last ";".
        const QStringView pair = QStringView(initString).mid(i, eq - i);
        // For "Foo;Mode=Read" the text before "=" is "Foo;Mode", and the key becomes "Mode".
        const QString key = pair.mid(pair.lastIndexOf(QLatin1Char(';')) + 1).trimmed().toString();
        i = eq + 1;
        while (i < n && initString[i] == QLatin1Char(' '))
            ++i;
        QString value;
        if (i < n && (initString[i] == QLatin1Char('"') || initString[i] == QLatin1Char('\''))) {
            // Inside quotes a ";" is plain text and a doubled mark stands for one: "x;""y""" in
            // double quotes reads as x;"y". A value whose closing mark is absent runs to the end
            // of the string.
            const QChar mark = initString[i++];
            while (i < n) {
                if (initString[i] == mark) {
                    if (i + 1 < n && initString[i + 1] == mark) {
                        value += mark;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += initString[i++];
            }
            // Text between the closing mark and the next ";" is dropped.
            const int semi = int(initString.indexOf(QLatin1Char(';'), i));
            i = semi < 0 ? n : semi + 1;
        } else {
            const int semi = int(initString.indexOf(QLatin1Char(';'), i));
            const int end = semi < 0 ? n : semi;
            value = initString.mid(i, end - i).trimmed();
            // Without a further ";" end is n, so i becomes n + 1, which ends the loop as well.
            i = end + 1;
        }
        if (!key.isEmpty())
            link.m_properties.append({key, value});
    }
    return link;
}

QString DataLink::property(const QString& name) const
{
    for (const auto& p : m_properties) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    }
    return QString();
}

bool DataLink::hasProperty(const QString& name) const
{
    for (const auto& p : m_properties) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void DataLink::setProperty(const QString& name, const QString& value)
{
    for (auto& p : m_properties) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            // Changed in place, so the pair keeps its position when the string is written.
            p.second = value;
            return;
        }
    }
    m_properties.append({name, value});
}

bool DataLink::isPasswordKey(const QString& key)
{
    // The suffix test also takes in prefixed keys such as "Jet OLEDB:Database Password".
    return key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0
        || key.endsWith(QLatin1String("Database Password"), Qt::CaseInsensitive);
}

bool DataLink::hasPassword() const
{
    for (const auto& p : m_properties) {
        // A password key with an empty value does not count as a password.
        if (isPasswordKey(p.first) && !p.second.isEmpty())
            return true;
    }
    return false;
}

QString DataLink::initString(bool withPassword) const
{
    QStringList parts;
    for (const auto& p : m_properties) {
        if (withPassword || !isPasswordKey(p.first))
            parts.append(p.first + QLatin1Char('=') + quotedValue(p.second));
    }
    return parts.join(QLatin1Char(';'));
}

QString DataLink::displayString() const
{
    return initString(false);
}

void DataLink::write(const QString& path) const
{
    const QString crlf = QStringLiteral("\r\n");
    os::WriteTextUtf16(path, kHeader + crlf + kComment + crlf + initString(true) + crlf);
}

}  // namespace ado
