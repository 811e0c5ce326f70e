/*
 * Turns a selection into one SQL text and its values, which must be added in the order of the
 * question marks they fill.
 */
#include "withholding/returns/CertificateQuery.h"

#include "core/data/sysQueries.h"

BoundQuery BuildCertificateQuery(const CertificateSelection& selection)
{
    // The column name is joined into the SQL text, where no parameter can stand, so it is checked
    // before any text is built.
    RequirePlainName(selection.flagColumn);
    BoundQuery q;
    q.sql = QStringLiteral(
                " SELECT * FROM BIHARKNATIJAI "
                " WHERE ( ")
            + selection.flagColumn
            + QStringLiteral("='1' ) and ( val(mid(Create_date,4,2)) = ? ) AND mid(Create_date,7,4) = ? ");
    // For "05/03/2567" the statement compares val("03") = 3 with the month and "2567" with the
    // year.
    q.parameters = {vb::Variant(qint32(selection.month)), vb::Variant(selection.year)};
    switch (selection.withholder) {
    case WithholderKind::Company:
        q.sql += QStringLiteral(" and ( PUHARK_VATID = ? or PUHARK_NAME = ? ) and DOTRAN_VATID = '' "
                                " ORDER BY val([NUMBER]), ID");
        q.parameters.emplace_back(selection.withholderVatId);
        q.parameters.emplace_back(selection.withholderName);
        break;
    case WithholderKind::Agent:
        q.sql += QStringLiteral(" and DOTRAN_VATID = ? ORDER BY val([NUMBER]), ID");
        q.parameters.emplace_back(selection.withholderVatId);
        break;
    case WithholderKind::None:
        break;
    }
    return q;
}
