/*
 * Declares the certificate grid's columns from one list of captions, widths and formats. Columns()
 * walks that list by column number and builds a LineColumn from each entry. The mark column
 * differs from the rest: its width comes from the caller, and it gets a tick editor and a font of
 * its own.
 */
#include "withholding/returns/CertificateGridColumns.h"

#include "withholding/returns/ReturnGridWidths.h"
#include "withholding/returns/WithholdingAlignments.h"

#include <array>

namespace certgrid {

namespace {

struct ColumnLook {
    const char* caption;
    int width;
    LineFormat format;
};

// The position in this list is the column number, so a new column needs its entry at the same
// place as its value in certgrid::Column.
const std::array<ColumnLook, ColumnCount> kColumnLooks = {{
    {"เลือก", 500, LineFormat::Text},
    {"เลขที่ใบหักภาษี", 1300, LineFormat::Text},
    {"ผู้ถูกหักภาษี", 2500, LineFormat::Text},
    {"วันที่หัก", 1000, LineFormat::Text},
    {"ประเภท", returngrid::kIncomeTypeWidth, LineFormat::Text},
    {"อัตราภาษี", 900, LineFormat::Amount},
    // The largest amount a certificate takes, 99,999,999,999.99, whole.
    {"จำนวนที่จ่าย", 1560, LineFormat::Amount},
    {"จำนวนที่หักไว้", 1560, LineFormat::Amount},
    {"รหัส", 1200, LineFormat::Code},
    {"เลขผู้เสียภาษี", returngrid::kIdWidth, LineFormat::Text},
    {"บัตรประชาชน", returngrid::kIdWidth, LineFormat::Text},
    {"ที่อยู่", 1200, LineFormat::Text},
    {"เงื่อนไข", 1200, LineFormat::Code},
}};

}  // namespace

std::vector<LineColumn> Columns(int markWidth)
{
    std::vector<LineColumn> columns;
    for (int c = 0; c < ColumnCount; ++c) {
        const ColumnLook& look = kColumnLooks[size_t(c)];
        LineColumn column;
        column.caption = QString::fromUtf8(look.caption);
        column.width = c == ColMark ? markWidth : look.width;
        // True for columns 1 to 7, number through tax; the others are centred.
        const bool left = c == ColNumber || c == ColPayee || (c >= ColDate && c <= ColTax);
        column.alignment = left ? whalign::GridLeft : whalign::GridCentre;
        column.format = look.format;
        if (c == ColMark) {
            // The marks are characters that look like boxes only in this font, so editor and font
            // belong together.
            column.editor = LineEditorKind::Tick;
            column.cellFontName = MarkFont();
            column.cellFontSize = kMarkFontSize;
        }
        columns.push_back(column);
    }
    return columns;
}

}  // namespace certgrid
