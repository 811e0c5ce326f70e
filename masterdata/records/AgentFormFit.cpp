/*
 * Builds, on first use, one table that links each box of the agent window to the text boxes of the
 * printed forms that show it. The name goes to both covers and the certificate, while an address
 * part goes to the covers, the certificate or both. Covers are added before the certificate, which
 * keeps the forms in their order.
 */
#include "masterdata/records/AgentFormFit.h"

#include "core/returns/PrintedTextBoxes.h"

namespace agentfit {

namespace {

using returns::FormTextBox;

// The covers of the returns an agent files, as the withholder's boxes
// print its parts.
constexpr returns::NumberedFormBoxes kCovers[] = {
    {"reportpnd3head.rpt", "TextAddr", "ภ.ง.ด.3"},
    {"reportpnd53.rpt", "TextAddr", "ภ.ง.ด.53"},
};

constexpr int kPostcode = 11;
constexpr int kPhone = 12;

FormTextBox certificateBox(const char* object)
{
    return {QStringLiteral("ReportNaTiJai911.rpt"), QString::fromLatin1(object),
            QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย")};
}

}  // namespace

const returns::PrintedTextBoxes& PrintedBoxes()
{
    static const returns::PrintedTextBoxes boxes = [] {
        returns::PrintedTextBoxes all;
        for (const returns::NumberedFormBoxes& cover : kCovers)
            all.add(NameBox, {QString::fromLatin1(cover.layout), QStringLiteral("TextPuharkName"),
                              QString::fromUtf8(cover.formName)});
        all.add(NameBox, certificateBox("dotran_name"));
        // Part 1 is box 3 and part 12 is box 14. Part 11 is added for the certificate alone, part
        // 12 for the covers alone, and the other ten for both.
        for (int part = 1; part <= Parts; ++part) {
            const int box = FirstPartBox + part - 1;
            if (part != kPostcode)
                all.addPart(box, kCovers, part);
            // The certificate joins the parts up to the postcode.
            if (part != kPhone)
                all.add(box, certificateBox("dotran_address"));
        }
        return all;
    }();
    return boxes;
}

}  // namespace agentfit
