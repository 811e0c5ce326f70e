#include "documents/quotations/QuotationWindows.h"

#include "core/startup/MenuRegistry.h"

void registerQuotationWindows()
{
}
