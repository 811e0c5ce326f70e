#include "masterdata/records/CompanyAddressFit.h"

#include "core/returns/FormTextFit.h"

#include <algorithm>
#include <vector>

namespace companyaddress {

namespace {

using returns::FormTextBox;

// A form that prints the company's address part by part: its layout, the
// name of its object of part n without the number ("TextAddr" and 1 print
// the building), and its title.
struct AddressForm {
    const char* layout;
    const char* objectStem;
    const char* formName;
};

// The forms, in the order of the returns. The social-security forms and
// the certificate join the parts into one address of their own.
constexpr AddressForm kAddressForms[] = {
    {"reportpnd1head.rpt", "TextAddr", "ภ.ง.ด.1"},  {"reportpnd1khead.rpt", "TextAddr", "ภ.ง.ด.1ก"},
    {"reportpnd2head.rpt", "TextAddr", "ภ.ง.ด.2"},  {"reportpnd2khead.rpt", "TextAddr", "ภ.ง.ด.2ก"},
    {"reportpnd3head.rpt", "TextAddr", "ภ.ง.ด.3"},  {"reportpnd53.rpt", "TextAddr", "ภ.ง.ด.53"},
    {"reportpnd54.rpt", "TextAddr", "ภ.ง.ด.54"},    {"reportpp30.rpt", "Addr", "ภ.พ.30"},
};

// The boxes of each part on every form: part n (from 1) at n - 1.
const std::vector<std::vector<FormTextBox>>& partBoxesOnForms()
{
    static const std::vector<std::vector<FormTextBox>> parts = [] {
        std::vector<std::vector<FormTextBox>> all(PartBoxes.size());
        for (size_t part = 0; part < all.size(); ++part) {
            for (const AddressForm& form : kAddressForms)
                all[part].push_back({QString::fromLatin1(form.layout),
                                     QString::fromLatin1(form.objectStem) + QString::number(part + 1),
                                     QString::fromUtf8(form.formName)});
        }
        return all;
    }();
    return parts;
}

}  // namespace

QString PartRefusal(int box, const QString& caption, const QString& text)
{
    const auto at = std::find(PartBoxes.begin(), PartBoxes.end(), box);
    if (at == PartBoxes.end())
        return {};
    return returns::FormTextRefusal(partBoxesOnForms()[size_t(at - PartBoxes.begin())], caption, text);
}

}  // namespace companyaddress
