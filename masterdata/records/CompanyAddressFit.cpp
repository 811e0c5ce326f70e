#include "masterdata/records/CompanyAddressFit.h"

#include "core/returns/FormTextFit.h"

#include <vector>

namespace companyaddress {

namespace {

using returns::FormTextBox;

// The box of the room on each form that prints the company's address part
// by part, in the order of the returns. The social-security forms print no
// room of their own: SPS1-03/1 and SPS6-09 leave it out, SPS1-10 joins the
// address on two lines; the certificate joins it on one.
const std::vector<FormTextBox>& roomBoxes()
{
    static const std::vector<FormTextBox> boxes = {
        {QStringLiteral("reportpnd1head.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.1")},
        {QStringLiteral("reportpnd1khead.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.1ก")},
        {QStringLiteral("reportpnd2head.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.2")},
        {QStringLiteral("reportpnd2khead.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.2ก")},
        {QStringLiteral("reportpnd3head.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.3")},
        {QStringLiteral("reportpnd53.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.53")},
        {QStringLiteral("reportpnd54.rpt"), QStringLiteral("TextAddr2"), QStringLiteral("ภ.ง.ด.54")},
        {QStringLiteral("reportpp30.rpt"), QStringLiteral("Addr2"), QStringLiteral("ภ.พ.30")},
    };
    return boxes;
}

}  // namespace

QString RoomRefusal(const QString& caption, const QString& text)
{
    return returns::FormTextRefusal(roomBoxes(), caption, text);
}

}  // namespace companyaddress
