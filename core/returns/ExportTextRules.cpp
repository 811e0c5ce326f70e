/*
 * Splits payee names, packs addresses into parts of limited length and finds characters the filing
 * file cannot hold. Name splitting happens in personNameParts on views into the caller's strings;
 * splitPersonName copies the result for callers that keep it. Addresses pass through an ordered
 * list of replacements and are then dealt out word by word. refuseUncarriable builds its error on
 * the search in uncarriableCharacter.
 */
#include "core/returns/ExportTextRules.h"

#include "platform/vb/CodePage874.h"
#include "platform/vb/Error.h"

#include <QVarLengthArray>

#include <algorithm>

namespace returns {

namespace {

const QChar kBlank = QLatin1Char(' ');

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// "\"|\" (U+007C)" for a visible character, the code alone for a line break.
QString characterText(QChar c)
{
    const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    // A line break shown as itself would split the message.
    if (isLineBreak(c))
        return code;
    return QLatin1Char('"') + QString(c) + QStringLiteral("\" (") + code + QLatin1Char(')');
}

// The result points into the same characters and is valid only while they live. A text of blanks
// alone gives an empty view, as the second loop stops at `from`.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == kBlank)
        ++from;
    while (to > from && text.at(to - 1) == kBlank)
        --to;
    return text.sliced(from, to - from);
}

}  // namespace

QString trimBlanks(const QString& text)
{
    const QStringView trimmed = trimmedBlanks(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString collapseBlanks(QString text)
{
    // A text without two blanks in a row is left as it is.
    if (!text.contains(QStringLiteral("  ")))
        return text;
    // Each pass halves a run, rounding up: 8 goes to 4, 2 and 1, while 9 goes to 5, 3 and 2.
    for (int pass = 0; pass < 3; ++pass)
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

const QStringList& personTitles()
{
    // The first match wins, so a longer title must come before one it starts with: "นางสาว" before
    // "นาง", "ว่าที่ ร.ต.หญิง" before "ว่าที่ ร.ต.".
    static const QStringList titles{
        QStringLiteral("นางสาว"), QStringLiteral("นาง"),            QStringLiteral("นาย"),
        QStringLiteral("น.ส."),   QStringLiteral("คุณ"),            QStringLiteral("ว่าที่ ร.ต.หญิง"),
        QStringLiteral("ดร."),    QStringLiteral("ว่าที่ ร.ต."),
    };
    return titles;
}

QString nameTitle(const QString& name, const QStringList& titles)
{
    for (const QString& title : titles) {
        // Nothing is trimmed here, so a leading blank hides the title; personNameParts trims
        // before it compares.
        if (name.startsWith(title))
            return title;
    }
    return {};
}

PersonName splitPersonName(const QString& name, const QStringList& titles)
{
    QString collapsed;
    const PersonNameParts parts = personNameParts(name, collapsed, titles);
    return {parts.title.toString(), parts.firstName.toString(), parts.lastName.toString()};
}

// Both `name` and `collapsed` must outlive the returned views and stay unchanged meanwhile.
// `collapsed` is written only when the name has two blanks in a row.
PersonNameParts personNameParts(const QString& name, QString& collapsed, const QStringList& titles)
{
    QStringView whole(name);
    if (whole.contains(u"  ")) {
        collapsed = collapseBlanks(name);
        whole = collapsed;
    }
    whole = trimmedBlanks(whole);
    PersonNameParts out;
    for (const QString& title : titles) {
        if (whole.startsWith(title)) {
            out.title = whole.first(title.size());
            break;
        }
    }
    // Drops a blank between title and name, so "นาย สมชาย" and "นายสมชาย" split alike.
    const QStringView rest = trimmedBlanks(whole.sliced(out.title.size()));
    if (rest.isEmpty())
        return out;
    // The first two blank-separated words, found without splitting the rest.
    const qsizetype firstEnd = rest.indexOf(kBlank);
    if (firstEnd < 0) {
        out.firstName = rest;
        return out;
    }
    out.firstName = rest.first(firstEnd);
    const qsizetype secondEnd = rest.indexOf(kBlank, firstEnd + 1);
    // In "ab cd ef" the blanks are at 2 and 5, so the last name starts at 3 and has 5 - 2 - 1 = 2
    // characters. Without a second blank the text's size stands in for 5.
    out.lastName = rest.sliced(firstEnd + 1, (secondEnd < 0 ? rest.size() : secondEnd) - firstEnd - 1);
    return out;
}

const TextReplacements& addressAbbreviations()
{
    // Each step sees the result of the earlier ones: "ถ. " followed by another blank becomes "ถนน
    // ", and the next step removes that blank. CR LF comes before CR and LF alone so that the pair
    // gives one blank, not two.
    static const TextReplacements steps{
        {QStringLiteral("อ. "), QStringLiteral("อ.")},
        {QStringLiteral("ต. "), QStringLiteral("ต.")},
        {QStringLiteral("จ. "), QStringLiteral("จ.")},
        {QStringLiteral("ถ. "), QStringLiteral("ถนน")},
        {QStringLiteral("ถนน "), QStringLiteral("ถนน")},
        {QStringLiteral("ซ. "), QStringLiteral("ซอย")},
        {QStringLiteral("แขวง "), QStringLiteral("แขวง")},
        {QStringLiteral("ตำบล "), QStringLiteral("ตำบล")},
        {QStringLiteral("\r\n"), QStringLiteral(" ")},
        {QStringLiteral("\r"), QStringLiteral(" ")},
        {QStringLiteral("\n"), QStringLiteral(" ")},
    };
    return steps;
}

QStringList packAddress(const QString& address, const TextReplacements& replacements, int partLength, int parts)
{
    QString text = address;
    for (const auto& [find, replaceBy] : replacements) {
        // Most steps find nothing: a look for the first character, then
        // for the whole text, spares building a matcher.
        if (!find.isEmpty() && text.contains(find.front()) && text.contains(find))
            text.replace(find, replaceBy);
    }

    // Parts 0..parts-1 and the rest (index `parts`).
    QStringList packed(parts + 1);
    if (text.isEmpty())
        return packed;
    int current = 0;
    // The part's blanks at either end go, then a blank and the word (a word
    // holds no blank) follow, in place.
    const auto join = [&packed](int index, QStringView word) {
        // A first word "a" is stored as " a"; adding "b" trims that blank and gives "a b".
        QString& part = packed[index];
        qsizetype end = part.size();
        while (end > 0 && part.at(end - 1) == kBlank)
            --end;
        part.truncate(end);
        qsizetype from = 0;
        while (from < part.size() && part.at(from) == kBlank)
            ++from;
        part.remove(0, from);
        part += kBlank;
        part += word;
    };
    const QStringView all(text);
    qsizetype from = 0;
    // The bound includes the size itself, so a text ending in a blank yields one last empty word;
    // `from` then passes the size and the loop ends.
    while (from <= all.size()) {
        qsizetype to = all.indexOf(kBlank, from);
        if (to < 0)
            to = all.size();
        const QStringView word = all.sliced(from, std::min<qsizetype>(to - from, partLength));
        from = to + 1;
        bool taken = false;
        for (int part = current; part < parts && !taken; ++part) {
            // The blank that join adds is not counted. With a partLength of 4, " a" takes "b" (1 +
            // 2) and becomes "a b", which takes "c" (1 + 3) and becomes "a b c", five characters.
            if (word.size() + packed[part].size() <= partLength) {
                join(part, word);
                // Earlier parts are not tried again even when a short word would fit, which keeps
                // the words in address order.
                current = part;
                taken = true;
            }
        }
        if (!taken) {
            join(parts, word);
            // The loop over the parts now has nothing left to visit, so the remaining words go to
            // the rest too.
            current = parts;
        }
    }
    return packed;
}

QChar uncarriableCharacter(const QString& field, QStringView reserved)
{
    // Below 128 the code page has every character, U+0000 included, so
    // only the reserved ones and the line breaks are refused there.
    QVarLengthArray<QChar, 8> refused(reserved.begin(), reserved.end());
    refused.append(QLatin1Char('\r'));
    refused.append(QLatin1Char('\n'));
    const qsizetype at = vb::cp874::firstUnencodable(field, QStringView(refused.constData(), refused.size()));
    // Null can mean "nothing found" because U+0000 is not refused, as long as `reserved` does not
    // contain it.
    return at < 0 ? QChar() : field.at(at);
}

void refuseUncarriable(const QStringList& fields, const QString& who, QStringView reserved)
{
    for (const QString& field : fields) {
        if (const QChar c = uncarriableCharacter(field, reserved); !c.isNull())
            vb::Raise(vb::ErrNo::InvalidProcedureCall,
                      who + QStringLiteral(": ข้อความ \"") + field + QStringLiteral("\" มีอักขระ ") + characterText(c)
                          + QStringLiteral(" ซึ่งใช้ในไฟล์นำส่งภาษีไม่ได้"));
    }
}

}  // namespace returns
