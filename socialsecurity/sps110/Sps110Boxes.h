#pragma once

#include "core/recordmode/CountBox.h"

#include <QString>

#include <functional>
#include <vector>

namespace sps110 {

// The header boxes of an SPS1-10 return, by the number of the box bound to
// each column of SPS110.
namespace Box {
inline constexpr int Month = 0;           // SPS_MONTH
inline constexpr int Year = 1;            // SPS_YEAR
inline constexpr int Puhark = 2;          // PUHARK
inline constexpr int Type1 = 3;           // TYPE1
inline constexpr int Type1Detail = 4;     // TYPE1_DETAIL
inline constexpr int Type2 = 5;           // TYPE2
inline constexpr int Type2Detail = 6;     // TYPE2_DETAIL
inline constexpr int Type3 = 7;           // TYPE3
inline constexpr int Type4 = 8;           // TYPE4
inline constexpr int Type4Detail = 9;     // TYPE4_DETAIL
inline constexpr int PayName = 10;        // PAY_NAME
inline constexpr int PayPosition = 11;    // PAY_POSITION
inline constexpr int PrintDate = 12;      // PRINT_DATE
inline constexpr int SalaryTotal = 13;    // SALARY_TOTAL
inline constexpr int EmployeeTotal = 14;  // EMPLOYEE_TOTAL
inline constexpr int CompanyTotal = 15;   // COMPANY_TOTAL
inline constexpr int GrandTotal = 16;     // GRAND_TOTAL
inline constexpr int Id = 17;             // ID
inline constexpr int Address = 18;        // PUHARK_ADDR
inline constexpr int PostCode = 19;       // PUHARK_POSTCODE
inline constexpr int Tel = 20;            // PUHARK_TEL
inline constexpr int Fax = 21;            // PUHARK_FAX
inline constexpr int Branch = 22;         // PUHARK_BRANCH
inline constexpr int BookBank = 23;       // PUHARK_BOOKBANK
inline constexpr int BookBranch = 24;     // PUHARK_BOOKBRANCH
inline constexpr int PrintedRate = 25;    // PUHARK_PSP_RATE
inline constexpr int InsuredRate = 26;    // PUHARK_PSP_RATE2
inline constexpr int EmployerRate = 27;   // PUHARK_PSP_RATE_COMPANY
inline constexpr int Count = 28;
}  // namespace Box

// The column each box is bound to, box by box.
const QString& boxColumn(int box);

// The counts kept as text, with the largest of each: the sheets of the
// contribution details attached, and the disks filed (the cover prints
// their count before "แผ่น").
const std::vector<CountBox>& countBoxes();

// How the engine reads and writes the window's header boxes, so that no
// window is needed to compute, save or print a return.
using BoxReader = std::function<QString(int box)>;
using BoxWriter = std::function<void(int box, const QString& text)>;

}  // namespace sps110
