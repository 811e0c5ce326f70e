#include "core/returns/PayeeAddressFit.h"

#include "core/returns/FormTextFit.h"

namespace returns {

namespace {

// The address line of the attachment of `form`: every slot of a page has
// the width of the first.
const FormTextBox& addressLine(PayeeReturn form)
{
    static const FormTextBox pnd3{QStringLiteral("reportpnd3detail.rpt"), QStringLiteral("pthaddr1"),
                                  QStringLiteral("ภ.ง.ด.3")};
    static const FormTextBox pnd53{QStringLiteral("reportpnd53.rpt"), QStringLiteral("pthaddr1"),
                                   QStringLiteral("ภ.ง.ด.53")};
    static const FormTextBox pnd1k{QStringLiteral("reportpnd1kdetail.rpt"), QStringLiteral("address1"),
                                   QStringLiteral("ภ.ง.ด.1ก")};
    switch (form) {
    case PayeeReturn::Pnd53:
        return pnd53;
    case PayeeReturn::Pnd1k:
        return pnd1k;
    case PayeeReturn::Pnd3:
        break;
    }
    return pnd3;
}

}  // namespace

QString PayeeAddressRefusal(PayeeReturn form, const QString& caption, const QString& address)
{
    return FormTextRefusal({addressLine(form)}, caption, address);
}

}  // namespace returns
