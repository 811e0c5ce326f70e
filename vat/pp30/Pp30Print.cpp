#include "vat/pp30/Pp30Print.h"

#include "platform/ado/Recordset.h"

namespace pp30print {

std::shared_ptr<ado::Recordset> createRecordset(const Pp30Texts&)
{
    return nullptr;
}

void printPP30(const Pp30Texts&) {}

}  // namespace pp30print
