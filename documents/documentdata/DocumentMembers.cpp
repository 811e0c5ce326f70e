/*
 * Builds the print field lists a document's print data is made from and answers what a copy rule
 * means for printing, from the arguments alone.
 */
#include "documents/documentdata/DocumentMembers.h"

std::vector<PrintField> linePrintFields(const QString& copyFieldName)
{
    std::vector<PrintField> fields = {
        {QStringLiteral("Header"), 500, PrintSource::Title},
        {copyFieldName, 500, PrintSource::Copy},
    };
    // Taking the line's columns from itemPrintFields keeps their names, sizes and order the same
    // in print data with and without title and copy.
    const std::vector<PrintField> items = itemPrintFields();
    fields.insert(fields.end(), items.begin(), items.end());
    return fields;
}

std::vector<PrintField> itemPrintFields()
{
    return {
        {QStringLiteral("ItemNo"), 500, PrintSource::LineNumber},
        {QStringLiteral("ItemName"), 500, PrintSource::LineName},
        {QStringLiteral("ItemDescription"), 1002, PrintSource::LineDescription},
        {QStringLiteral("ItemQuantity"), 500, PrintSource::LineQuantity},
        {QStringLiteral("ItemUOM"), 20, PrintSource::LineUom},
        {QStringLiteral("ItemUnitPrice"), 20, PrintSource::LineUnitPrice},
        {QStringLiteral("ItemAmount"), 500, PrintSource::LineAmount},
    };
}

int numberedCopies(CopyPrinting rule)
{
    // OneSet also gives 3 here, so the count has meaning only where readsPaperSetting is true.
    return rule == CopyPrinting::TwoByCompanyPaper ? 2 : 3;
}

bool readsPaperSetting(CopyPrinting rule)
{
    return rule != CopyPrinting::OneSet;
}

bool keepsPaperSetting(CopyPrinting rule)
{
    return rule == CopyPrinting::ThreeByKeptPaper;
}
