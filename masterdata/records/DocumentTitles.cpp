/*
 * Carries the document titles between the Header table and a fixed array of English and Thai
 * pairs. Load splits each stored text at the separator, and Save joins the pair again. Both keep
 * HeaderID n in slot n - 1. Save only updates, so a row that is absent from the table is not
 * created.
 */
#include "masterdata/records/DocumentTitles.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

namespace {

const QString kSeparator = QStringLiteral("::");

}  // namespace

QString DocumentTitles::EnglishPart(const QString& title)
{
    const qsizetype at = title.indexOf(kSeparator);
    return at < 0 ? title : title.left(at);
}

QString DocumentTitles::ThaiPart(const QString& title)
{
    const qsizetype at = title.indexOf(kSeparator);
    if (at < 0)
        return {};
    // In "A::B::C" the first separator is at 1, so start is 3; the next is at 4, which gives "B".
    // The rest is left out, and a later Join does not bring it back.
    const qsizetype start = at + kSeparator.size();
    const qsizetype end = title.indexOf(kSeparator, start);
    return end < 0 ? title.mid(start) : title.mid(start, end - start);
}

QString DocumentTitles::Join(const Title& title)
{
    return title.english + kSeparator + title.thai;
}

DocumentTitles::Titles DocumentTitles::Load(ado::Connection& connection)
{
    Titles titles;
    // By HeaderID, not by the order the rows happen to come back in.
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT HeaderID, HeaderTitle FROM Header ORDER BY HeaderID"), connection,
            ado::adOpenStatic, ado::adLockReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const vb::Variant id = rs.value(0);
        if (!vb::IsNumeric(id))
            continue;
        const double headerId = vb::CDbl(id);
        // Ids such as 0, 7 or 2.5 are passed over. The test must come before the cast below, which
        // would index outside the array or cut 2.5 down to row 2's slot.
        if (headerId < 1 || headerId > Count || headerId != vb::Int(headerId))
            continue;
        const QString text = vb::TextOf(rs.value(1));
        titles[size_t(headerId) - 1] = {EnglishPart(text), ThaiPart(text)};
    }
    rs.Close();
    return titles;
}

void DocumentTitles::Save(ado::Connection& connection, const Titles& titles)
{
    for (int i = 0; i < Count; ++i)
        connection.Execute(QStringLiteral("Update Header Set HeaderTitle = ? Where HeaderID = ?"),
                           {vb::Variant(Join(titles[size_t(i)])), vb::Variant(qint32(i + 1))});
}
