#pragma once

class QPrinter;

namespace reports {

class Report;

// Sets paper and orientation of a printer to the report's: a report on the
// printer's own paper (a custom continuous form) keeps the paper the
// printer is set to and takes only its side.
void configurePrinter(const Report& report, QPrinter& printer);

// Prints the pages the printer asks for (all of them, or its page range),
// each on the printer's paper turned the way the page lies. Raises 482 when
// the printer cannot print.
void printReport(Report& report, QPrinter& printer);

}  // namespace reports
