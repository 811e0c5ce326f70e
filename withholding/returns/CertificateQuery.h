#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <vector>

// Who withholds on a return: the company itself, a filing agent acting
// for it, or not chosen yet.
enum class WithholderKind { Company, Agent, None };

// The certificates a return lists: those flagged for its form (`flagColumn`
// '1') whose CREATE_DATE ("dd/mm/yyyy", Buddhist year) falls in the month
// (compared as a number) and year, and whose withholder is the return's:
// for the company, its tax id or name with no agent (DOTRAN_VATID empty);
// for an agent, the agent's tax id. Ordered by the certificate number as a
// number, whatever the book; with no withholder chosen, in no set order.
struct CertificateSelection {
    QString flagColumn;  // "P3"
    int month = 0;       // 1..12; 0 when none is chosen
    QString year;
    WithholderKind withholder = WithholderKind::None;
    QString withholderName;
    QString withholderVatId;
};

// The statement and its values, every one a bound parameter.
struct BoundQuery {
    QString sql;
    std::vector<vb::Variant> parameters;
};

BoundQuery BuildCertificateQuery(const CertificateSelection& selection);
