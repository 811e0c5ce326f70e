#include "masterdata/records/CompanyAddressFit.h"

#include "core/returns/PrintedTextBoxes.h"

namespace companyaddress {

namespace {

// The forms, in the order of the returns. The social-security forms and
// the certificate join the parts into one address of their own.
constexpr returns::NumberedFormBoxes kAddressForms[] = {
    {"reportpnd1head.rpt", "TextAddr", "ภ.ง.ด.1"},  {"reportpnd1khead.rpt", "TextAddr", "ภ.ง.ด.1ก"},
    {"reportpnd2head.rpt", "TextAddr", "ภ.ง.ด.2"},  {"reportpnd2khead.rpt", "TextAddr", "ภ.ง.ด.2ก"},
    {"reportpnd3head.rpt", "TextAddr", "ภ.ง.ด.3"},  {"reportpnd53.rpt", "TextAddr", "ภ.ง.ด.53"},
    {"reportpnd54.rpt", "TextAddr", "ภ.ง.ด.54"},    {"reportpp30.rpt", "Addr", "ภ.พ.30"},
};

}  // namespace

const returns::PrintedTextBoxes& PrintedParts()
{
    static const returns::PrintedTextBoxes parts = [] {
        returns::PrintedTextBoxes all;
        for (size_t part = 0; part < PartBoxes.size(); ++part)
            all.addPart(PartBoxes[part], kAddressForms, int(part) + 1);
        return all;
    }();
    return parts;
}

}  // namespace companyaddress
