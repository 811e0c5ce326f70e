#pragma once

#include "vat/pp30data/Pp30PrintData.h"

// Printing a PP30 return on the official form: the print start that opens
// a new "พิมพ์ใบรายงานภาษีขาย" viewer (ReportViewerMember::frmPrintPP30) on
// the print data of its texts (Pp30PrintData.h).
namespace pp30print {

// Opens a new print viewer on the return and shows it; earlier viewers
// stay open. A flag shows its tick when it reads as the whole number 1 and
// the month its picture when it reads as 1 to 12; an empty flag or month
// shows nothing. When the form cannot be filled (its layout or one of its
// objects missing, an amount that is empty or no number, a flag or month
// that is no number) the reason is shown in a message, no viewer opens and
// gReportRecordset keeps what it held.
void printPP30(const Pp30Texts& texts);

}  // namespace pp30print
