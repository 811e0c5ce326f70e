#include "documents/documentdata/DocumentColumns.h"

#include <QStringList>

#include <algorithm>

namespace doccolumns {

namespace {

int DocumentBoxes::*boxOf(DocumentPart part)
{
    switch (part) {
    case DocumentPart::None: return nullptr;
    case DocumentPart::Number: return &DocumentBoxes::number;
    case DocumentPart::PaymentTerm: return &DocumentBoxes::paymentTerm;
    case DocumentPart::PoReference: return &DocumentBoxes::poReference;
    case DocumentPart::Date: return &DocumentBoxes::date;
    case DocumentPart::SellerTaxId: return &DocumentBoxes::sellerTaxId;
    case DocumentPart::Name: return &DocumentBoxes::name;
    case DocumentPart::Address: return &DocumentBoxes::address;
    case DocumentPart::Phone: return &DocumentBoxes::phone;
    case DocumentPart::Fax: return &DocumentBoxes::fax;
    case DocumentPart::GrandTotal: return &DocumentBoxes::grandTotal;
    case DocumentPart::Vat: return &DocumentBoxes::vat;
    case DocumentPart::NetTotal: return &DocumentBoxes::netTotal;
    case DocumentPart::Comment: return &DocumentBoxes::comment;
    case DocumentPart::SourceInvoice: return &DocumentBoxes::sourceInvoice;
    case DocumentPart::Type: return &DocumentBoxes::type;
    case DocumentPart::UseVat: return &DocumentBoxes::useVat;
    case DocumentPart::VatRate: return &DocumentBoxes::vatRate;
    case DocumentPart::DiscountAmount: return &DocumentBoxes::discountAmount;
    case DocumentPart::DiscountPercent: return &DocumentBoxes::discountPercent;
    case DocumentPart::BuyerTaxId: return &DocumentBoxes::buyerTaxId;
    case DocumentPart::BuyerBranch: return &DocumentBoxes::buyerBranch;
    case DocumentPart::Validity: return &DocumentBoxes::validity;
    case DocumentPart::Contact: return &DocumentBoxes::contact;
    case DocumentPart::UseSign: return &DocumentBoxes::useSign;
    case DocumentPart::Signer: return &DocumentBoxes::signer;
    case DocumentPart::Attention: return &DocumentBoxes::attention;
    case DocumentPart::Email: return &DocumentBoxes::email;
    }
    return nullptr;
}

std::vector<const DocumentColumn*> inBoxOrder(const std::vector<DocumentColumn>& columns)
{
    std::vector<const DocumentColumn*> ordered;
    for (const DocumentColumn& c : columns)
        ordered.push_back(&c);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DocumentColumn* a, const DocumentColumn* b) { return a->box < b->box; });
    return ordered;
}

std::vector<ColumnToBox> filled(const std::vector<DocumentColumn>& columns, ColumnSource DocumentColumn::*source)
{
    std::vector<std::pair<int, ColumnToBox>> steps;
    for (const DocumentColumn& c : columns) {
        const ColumnSource& from = c.*source;
        if (from.step > 0)
            steps.push_back({from.step, {from.column, c.box}});
    }
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ColumnToBox> out;
    for (auto& [step, pair] : steps)
        out.push_back(std::move(pair));
    return out;
}

}  // namespace

DocumentBoxes boxes(const std::vector<DocumentColumn>& columns)
{
    DocumentBoxes b;
    for (const DocumentColumn& c : columns) {
        if (int DocumentBoxes::*field = boxOf(c.part))
            b.*field = c.box;
    }
    return b;
}

QString selectList(const std::vector<DocumentColumn>& columns)
{
    QStringList names;
    for (const DocumentColumn* c : inBoxOrder(columns))
        names.append(c->column);
    return QStringLiteral("  SELECT ") + names.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

std::vector<int> requiredBoxes(const std::vector<DocumentColumn>& columns)
{
    std::vector<int> out;
    for (const DocumentColumn* c : inBoxOrder(columns)) {
        if (c->required)
            out.push_back(c->box);
    }
    return out;
}

std::vector<std::pair<int, QString>> labelCodes(const std::vector<DocumentColumn>& columns)
{
    std::vector<std::pair<int, QString>> out;
    for (const DocumentColumn* c : inBoxOrder(columns)) {
        if (!c->labelCode.isEmpty())
            out.emplace_back(c->box, c->labelCode);
    }
    return out;
}

bool selectsOnFocus(const std::vector<DocumentColumn>& columns, int box)
{
    return std::any_of(columns.begin(), columns.end(),
                       [box](const DocumentColumn& c) { return c.box == box && c.selectOnFocus; });
}

const DocumentColumn* column(const std::vector<DocumentColumn>& columns, DocumentPart part)
{
    for (const DocumentColumn& c : columns) {
        if (c.part == part)
            return &c;
    }
    return nullptr;
}

QString caption(const std::vector<DocumentColumn>& columns, DocumentPart part)
{
    const DocumentColumn* c = column(columns, part);
    return c ? c->caption : QString();
}

std::vector<ColumnToBox> importedColumns(const std::vector<DocumentColumn>& columns)
{
    return filled(columns, &DocumentColumn::imported);
}

std::vector<ColumnToBox> copiedColumns(const std::vector<DocumentColumn>& columns)
{
    return filled(columns, &DocumentColumn::copied);
}

}  // namespace doccolumns
