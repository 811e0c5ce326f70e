#include "core/returns/PayeeAddressFit.h"

#include "core/returns/FormTextFit.h"

namespace returns {

QString PayeeAddressRefusal(PayeeReturn form, const QString& caption, const QString& address)
{
    // Every slot of a page has the width of the first.
    static const FormTextBox pnd3{QStringLiteral("reportpnd3detail.rpt"), QStringLiteral("pthaddr1"),
                                  QStringLiteral("ภ.ง.ด.3")};
    static const FormTextBox pnd53{QStringLiteral("reportpnd53.rpt"), QStringLiteral("pthaddr1"),
                                   QStringLiteral("ภ.ง.ด.53")};
    return FormTextRefusal({form == PayeeReturn::Pnd53 ? pnd53 : pnd3}, caption, address);
}

}  // namespace returns
