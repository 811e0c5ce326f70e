/*
 * Holds the fixed facts about the header boxes of a return: the database column behind each box,
 * and the upper limits of the two count boxes. Both tables are built at the first call and handed
 * out by reference, which stays valid until the program ends.
 */
#include "socialsecurity/sps110/Sps110Boxes.h"

#include "platform/vb/Error.h"

#include <array>

namespace sps110 {

const QString& boxColumn(int box)
{
    // The position in the list is the box number, so the names must keep the order of the Box
    // constants: the entry at 17 is ID, as Box::Id is 17.
    static const std::array<QString, Box::Count> columns = {
        QStringLiteral("SPS_MONTH"),       QStringLiteral("SPS_YEAR"),
        QStringLiteral("PUHARK"),          QStringLiteral("TYPE1"),
        QStringLiteral("TYPE1_DETAIL"),    QStringLiteral("TYPE2"),
        QStringLiteral("TYPE2_DETAIL"),    QStringLiteral("TYPE3"),
        QStringLiteral("TYPE4"),           QStringLiteral("TYPE4_DETAIL"),
        QStringLiteral("PAY_NAME"),        QStringLiteral("PAY_POSITION"),
        QStringLiteral("PRINT_DATE"),      QStringLiteral("SALARY_TOTAL"),
        QStringLiteral("EMPLOYEE_TOTAL"),  QStringLiteral("COMPANY_TOTAL"),
        QStringLiteral("GRAND_TOTAL"),     QStringLiteral("ID"),
        QStringLiteral("PUHARK_ADDR"),     QStringLiteral("PUHARK_POSTCODE"),
        QStringLiteral("PUHARK_TEL"),      QStringLiteral("PUHARK_FAX"),
        QStringLiteral("PUHARK_BRANCH"),   QStringLiteral("PUHARK_BOOKBANK"),
        QStringLiteral("PUHARK_BOOKBRANCH"), QStringLiteral("PUHARK_PSP_RATE"),
        QStringLiteral("PUHARK_PSP_RATE2"), QStringLiteral("PUHARK_PSP_RATE_COMPANY"),
    };
    // The test must come before the cast below, which would turn -1 into a huge index.
    if (box < 0 || box >= Box::Count)
        vb::Raise(9, QStringLiteral("No box %1 on the SPS1-10 header").arg(box));
    return columns[size_t(box)];
}

const std::vector<CountBox>& countBoxes()
{
    static const std::vector<CountBox> boxes = {{Box::Type1Detail, 999}, {Box::Type2Detail, 999}};
    return boxes;
}

}  // namespace sps110
