/*
 * Compares a return's stored totals with its ticked certificates and words the difference for the
 * user. ChangesSinceSave settles first whether the totals differ, and only then uses the links to
 * find which certificates moved. The ChangedReturn it yields feeds the text builders:
 * ChangedRefusal embeds ChangedList, while ChangedNotice names just the first certificate. None of
 * them writes anything back, and only StoredCertificateName reads the database.
 */
#include "withholding/returns/ChangedCertificates.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/ForwardRead.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"

#include <QStringList>

#include <map>
#include <set>

namespace certreturn {

namespace {

// A stored total as the cover prints it: blank is nought; any other text
// that is no amount agrees with nothing.
std::optional<Money> storedTotal(const QString& text)
{
    // An empty optional equals no Money, so a text that cannot be read always counts as a
    // difference.
    if (text.trimmed().isEmpty())
        return Money();
    return Money::tryParse(text);
}

// How many certificates a message names before it counts the rest.
constexpr int kNamedAtMost = 10;

// "ภาษี 450.00 เป็น 999.00": each amount that moved, then and now.
QString movedAmounts(const Sums& saved, const Sums& now)
{
    // The parts are gathered first so that the comma appears only when both amounts moved.
    QStringList moved;
    if (saved.income != now.income)
        moved << QStringLiteral("เงินได้ %1 เป็น %2").arg(saved.income.format(), now.income.format());
    if (saved.tax != now.tax)
        moved << QStringLiteral("ภาษี %1 เป็น %2").arg(saved.tax.format(), now.tax.format());
    return moved.join(QStringLiteral(", "));
}

// One certificate's line: its name and what moved.
QString describe(const ChangedCertificate& c)
{
    // Tested before the sums are read: an unlisted certificate may have no saved sums either. When
    // `now` is set, ChangesSinceSave has set `saved` too, which the dereferences below depend on.
    if (!c.now)
        return c.name + QStringLiteral(": ไม่อยู่ในรายการของแบบนี้แล้ว");
    return c.name + QStringLiteral(": ") + movedAmounts(*c.saved, *c.now);
}

// Takes texts, not Money, so that stored totals can be shown exactly as the boxes hold them.
QString sumsText(const QString& income, const QString& tax)
{
    return QStringLiteral("เงินได้ %1 ภาษี %2").arg(income, tax);
}

}  // namespace

std::optional<ChangedReturn> ChangesSinceSave(const QString& storedIncome, const QString& storedTax,
                                              const LineTable& lines, const TickSelection& ticks,
                                              const std::vector<ReturnLinks::Link>& links,
                                              const std::function<QString(qint32)>& nameOfUnlisted)
{
    const std::vector<certgrid::CertificateSums> ticked = certgrid::WalkTickedCertificates(lines, ticks);
    ChangedReturn out;
    out.storedIncome = storedIncome;
    out.storedTax = storedTax;
    for (const certgrid::CertificateSums& c : ticked) {
        out.now.income += c.paid;
        out.now.tax += c.tax;
    }
    // The totals alone decide. If one certificate's tax goes from 30 to 40 and another's from 40
    // to 30, the sum stays 70 and no change is reported, whatever the links say.
    if (storedTotal(storedIncome) == out.now.income && storedTotal(storedTax) == out.now.tax)
        return std::nullopt;

    // The sums each link kept, the first link of a certificate linked twice.
    std::map<qint32, const ReturnLinks::Link*> linked;
    // emplace leaves an existing key alone, which is what keeps the first link. The map holds
    // pointers into `links`, so that vector must stay unchanged while the map is in use.
    for (const ReturnLinks::Link& link : links)
        linked.emplace(link.certificate, &link);
    std::set<qint32> seen;
    for (const certgrid::CertificateSums& c : ticked) {
        // A line without an ID cannot be matched to a link, yet its amounts are already in
        // out.now.
        const std::optional<int> id = lines.code(c.line, certgrid::ColId);
        if (!id)
            continue;
        // Marked before the link is examined, so that a ticked certificate whose link kept no sums
        // is not reported again below as unlisted.
        seen.insert(qint32(*id));
        const auto it = linked.find(qint32(*id));
        const Sums now{c.paid, c.tax};
        // A ticked certificate with no link at all is counted here too, as is one whose link lacks
        // either of the two sums.
        if (it == linked.end() || !it->second->income || !it->second->tax) {
            ++out.unknown;
            continue;
        }
        const Sums saved{*it->second->income, *it->second->tax};
        if (saved != now)
            out.changed.push_back({certgrid::CertificateName(lines, c.line), saved, now});
    }
    // The map runs by ID, so the unlisted certificates follow in ascending ID order.
    for (const auto& [id, link] : linked) {
        if (seen.count(id))
            continue;
        std::optional<Sums> saved;
        // With only one of the sums kept, `saved` stays empty and the certificate is still
        // reported, by name alone.
        if (link->income && link->tax)
            saved = Sums{*link->income, *link->tax};
        // A link of nothing, listed no longer, moves no total.
        if (saved && saved->income.isZero() && saved->tax.isZero())
            continue;
        // The name is asked for only after the filters above, so a lookup that reads the database
        // runs just for certificates that are reported.
        out.changed.push_back({nameOfUnlisted(id), saved, std::nullopt});
    }
    return out;
}

QString StoredCertificateName(qint32 id)
{
    ado::ForwardRead read(*gConnection,
                          QStringLiteral("select BOOK_NUMBER, [NUMBER], PUTUKHARK_NAME from BIHARKNATIJAI where ID = ?"),
                          {vb::Variant(id)});
    // No row means the certificate is gone, and its ID is all that is left to name it by.
    if (!read.next())
        return QStringLiteral("รหัส %1 (ถูกลบแล้ว)").arg(id);
    return read.text(0) + QLatin1Char('/') + read.text(1) + QLatin1Char(' ') + read.text(2);
}

QString ChangedList(const ChangedReturn& changed)
{
    QStringList lines;
    const int count = int(changed.changed.size());
    // With 12 changed certificates, ten are described and the line after the loop counts the other
    // 2.
    for (int i = 0; i < count && i < kNamedAtMost; ++i)
        lines << describe(changed.changed[size_t(i)]);
    if (count > kNamedAtMost)
        lines << QStringLiteral("และอีก %1 ใบ").arg(count - kNamedAtMost);
    if (changed.unknown > 0) {
        lines << QStringLiteral("หนังสือรับรอง %1 ใบเชื่อมกับแบบไว้ก่อนที่โปรแกรมจะเก็บยอดของแต่ละใบ "
                                "จึงบอกไม่ได้ว่าใบใดในนั้นเปลี่ยน")
                     .arg(changed.unknown);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ChangedRefusal(const ChangedReturn& changed, const QString& formName, Refused refused)
{
    // One flag picks both the opening and the closing words, so the two name the same action.
    const bool print = refused == Refused::Print;
    QStringList lines;
    lines << (print ? QStringLiteral("พิมพ์แบบไม่ได้: ") : QStringLiteral("สร้างเอกสารนำส่งภาษี online ไม่ได้: "))
                   + QStringLiteral("ยอดรวมที่บันทึกไว้ในแบบ %1 ไม่ตรงกับหนังสือรับรองการหักภาษีที่แนบ").arg(formName);
    // An empty box shows as empty here, although the comparison took it as nought.
    lines << QStringLiteral("ยอดที่บันทึกไว้: ") + sumsText(changed.storedIncome, changed.storedTax);
    lines << QStringLiteral("ยอดของหนังสือรับรองตอนนี้: ")
                   + sumsText(changed.now.income.format(), changed.now.tax.format());
    // The heading goes by the named certificates only, since the list below may consist of nothing
    // but the count of unknown ones.
    if (!changed.changed.empty())
        lines << QStringLiteral("หนังสือรับรองที่เปลี่ยนไปหลังบันทึกแบบ:");
    // The list is empty when the totals differ but each link agrees with its certificate; skipping
    // it avoids a blank line.
    if (const QString list = ChangedList(changed); !list.isEmpty())
        lines << list;
    lines << QStringLiteral("ให้กดปุ่มแก้ไขข้อมูล โปรแกรมจะคำนวณยอดรวมใหม่จากหนังสือรับรองทันที "
                            "ตรวจดูแล้วกดปุ่มจัดเก็บข้อมูล จากนั้นจึง")
                   + (print ? QStringLiteral("พิมพ์แบบ") : QStringLiteral("สร้างเอกสารนำส่ง"));
    return lines.join(QLatin1Char('\n'));
}

QString ChangedNotice(const ChangedReturn& changed)
{
    // The tax, unless only the income moved.
    const bool taxMoved = storedTotal(changed.storedTax) != changed.now.tax;
    // When both totals moved, only the tax is told, to keep the notice short.
    const QString first =
        (taxMoved ? QStringLiteral("ยอดรวมไม่ตรงกับหนังสือรับรองที่แนบ: ภาษีที่บันทึกไว้ %1 หนังสือรับรองรวมได้ %2")
                        .arg(changed.storedTax, changed.now.tax.format())
                  : QStringLiteral("ยอดรวมไม่ตรงกับหนังสือรับรองที่แนบ: เงินได้ที่บันทึกไว้ %1 หนังสือรับรองรวมได้ %2")
                        .arg(changed.storedIncome, changed.now.income.format()));
    QString which;
    if (!changed.changed.empty()) {
        which = QStringLiteral("เปลี่ยนหลังบันทึกแบบ: ") + changed.changed.front().name;
        // Three changed certificates give the first one's name and a count of 2; those in
        // `unknown` are not mentioned.
        if (changed.changed.size() > 1)
            which += QStringLiteral(" และอีก %1 ใบ").arg(changed.changed.size() - 1);
        which += QLatin1Char(' ');
    }
    return first + QLatin1Char('\n') + which + QStringLiteral("กดแก้ไขข้อมูลแล้วจัดเก็บก่อนพิมพ์");
}

}  // namespace certreturn
