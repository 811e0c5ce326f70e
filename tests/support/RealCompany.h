#pragma once

// A real company's values, as long as ordinary ones get: a Bangkok address
// with every part filled, long Thai names, a 13-digit tax id, a branch
// number and amounts in the ten millions. The printed-form tests fill every
// official form with them: each prints whole on paper.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace realcompany {

inline const QString kName = QStringLiteral("บริษัท ศรีสยามอุตสาหกรรมการพิมพ์และบรรจุภัณฑ์ จำกัด");
inline const QString kTaxId = QStringLiteral("0105551234567");
inline const QString kBranch = QStringLiteral("00012");
inline const QString kBuilding = QStringLiteral("อาคารสาทรซิตี้ทาวเวอร์");
// A longer building, as an office tower's name gets.
inline const QString kOfficeTower = QStringLiteral("อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์");
// The buildings as a form prints them after its own word "อาคาร".
inline const QString kBuildingOnForm = QStringLiteral("สาทรซิตี้ทาวเวอร์");
inline const QString kOfficeTowerOnForm = QStringLiteral("เซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์");
inline const QString kRoom = QStringLiteral("1205/17");
inline const QString kFloor = QStringLiteral("12");
inline const QString kNumber = QStringLiteral("175/1234");
inline const QString kMoo = QStringLiteral("11");
inline const QString kSoi = QStringLiteral("ซอยสุขุมวิท 101/1");
inline const QString kRoad = QStringLiteral("ถนนเจริญกรุง");
// The road as a form prints it after its own word "ถนน".
inline const QString kRoadOnForm = QStringLiteral("เจริญกรุง");
inline const QString kSubDistrict = QStringLiteral("แขวงบางกระเจ้า");
inline const QString kDistrict = QStringLiteral("เขตบางคอแหลม");
inline const QString kProvince = QStringLiteral("กรุงเทพมหานคร");
inline const QString kPostcode = QStringLiteral("10120");
inline const QString kPhone = QStringLiteral("02-123-4567 ต่อ 1234");

// A person: the first name and the surname, as the forms with a box for each print them.
inline const QString kPersonFirstName = QStringLiteral("นางสาวกาญจนาภรณ์");
inline const QString kPersonSurname = QStringLiteral("ศรีวัฒนพงศ์ไพบูลย์");
inline const QString kPerson = kPersonFirstName + QLatin1Char(' ') + kPersonSurname;
inline const QString kPersonId = QStringLiteral("3101234567891");

// Amounts as a return holds them, up to the largest.
inline const QString kLargestAmount = QStringLiteral("12,345,678.90");
inline const QStringList kAmounts{QStringLiteral("12,345,678.90"), QStringLiteral("1,234,567.89"),
                                  QStringLiteral("987,654.32"), QStringLiteral("45,678.12")};

inline const QString kFax = QStringLiteral("02-123-4568");
// The branch as the profile names it for the documents' heads.
inline const QString kBranchName = QStringLiteral("สาขาที่ 00012 (สาขาบางคอแหลม)");

// A customer like it: a long name, a branch on an industrial estate, a
// contact whose surname is one long word.
inline const QString kCustomer = QStringLiteral("บริษัท ไทยรุ่งเรืองบรรจุภัณฑ์และการพิมพ์อุตสาหกรรม จำกัด (มหาชน)");
inline const QString kCustomerTaxId = QStringLiteral("0105559876543");
inline const QString kCustomerBranch = QStringLiteral("สาขาที่ 00015 (สาขานิคมอุตสาหกรรมนวนคร)");
inline const QString kContact = QStringLiteral("นายสมศักดิ์ ศรีสวัสดิ์วงศ์ไพบูลย์");

// What it sells: names of sixty characters, with the blanks such names are
// written with.
inline const QStringList kItemNames{
    QStringLiteral("กล่องกระดาษลูกฟูกพิมพ์ 4 สี ขนาด 30x40x25 ซม. บรรจุอาหารแห้ง"),
    QStringLiteral("ฟิล์มพลาสติกหดรัดใส ชนิดโพลีโอเลฟิน หนา 19 ไมครอน ยาว 500 ม."),
    QStringLiteral("กาวน้ำสูตรพิเศษสำหรับเครื่องปะกล่องอัตโนมัติ บรรจุถัง 20 กก."),
    QStringLiteral("กระดาษอาร์ตการ์ดสองหน้า 350 แกรม ขนาด 31x43 นิ้ว ห่อ 50 แผ่น"),
    QStringLiteral("ค่าบริการออกแบบบรรจุภัณฑ์ และทำแม่พิมพ์ตัดกล่อง 2 ชุด ส่งมอบ"),
};

// Forty lines that make the largest totals a document holds: 39 of
// 2,336,448.60 and the last of 2,336,448.52 (VAT 163,551.40 and 163,551.47),
// 93,457,943.92 in all, with 7 % VAT 6,542,056.07 and 99,999,999.99.
struct FortyLines {
    static constexpr int count = 40;
    // The name, the amount and the VAT of line `i` (from 0).
    static QString name(int i) { return kItemNames[i % kItemNames.size()]; }
    static QString amountOf(int i) { return i == count - 1 ? lastAmount() : QStringLiteral("2,336,448.60"); }
    static QString vatOf(int i) { return i == count - 1 ? QStringLiteral("163,551.47") : QStringLiteral("163,551.40"); }
    static QString lastAmount() { return QStringLiteral("2,336,448.52"); }
    static QString lastVat() { return vatOf(count - 1); }
    // The sum of the amounts, of the VAT, and of both.
    static QString total() { return QStringLiteral("93,457,943.92"); }
    static QString totalVat() { return QStringLiteral("6,542,056.07"); }
    static QString netTotal() { return QStringLiteral("99,999,999.99"); }
};

// The company's address, part by part, as the profile keeps it
// (COMPANY_ADDR1 to COMPANY_ADDR10).
inline const QStringList kAddressParts{kBuilding, kRoom, kFloor, kNumber, kMoo,
                                       kSoi,      kRoad, kSubDistrict, kDistrict, kProvince};

// The Company row's columns and their values.
inline std::vector<std::pair<QString, QString>> companyColumns()
{
    std::vector<std::pair<QString, QString>> columns{
        {QStringLiteral("COMPANY_NAME"), kName},       {QStringLiteral("COMPANY_VATID"), kTaxId},
        {QStringLiteral("COMPANY_BRANCH"), kBranch},   {QStringLiteral("COMPANY_POSTCODE"), kPostcode},
        {QStringLiteral("COMPANY_PHONE"), kPhone},
    };
    for (int i = 0; i < kAddressParts.size(); ++i)
        columns.emplace_back(QStringLiteral("COMPANY_ADDR%1").arg(i + 1), kAddressParts[i]);
    return columns;
}

// The company as an agent keeps it when it files for another (DOTRAN): its
// address in the agent's twelve parts, the building an office tower's, the
// postcode and the telephone last.
inline const QStringList kAgentAddressParts{kOfficeTower, kRoom,     kFloor,    kNumber,   kMoo,      kSoi,
                                            kRoad,        kSubDistrict, kDistrict, kProvince, kPostcode, kPhone};

// The agent's columns and their values.
inline std::vector<std::pair<QString, QString>> agentColumns()
{
    std::vector<std::pair<QString, QString>> columns{
        {QStringLiteral("DOTRAN_NAME"), kName},
        {QStringLiteral("DOTRAN_VATID"), kTaxId},
        {QStringLiteral("DOTRAN_BRANCH"), kBranch},
    };
    for (int i = 0; i < kAgentAddressParts.size(); ++i)
        columns.emplace_back(QStringLiteral("DOTRAN_ADDR%1").arg(i + 1), kAgentAddressParts[i]);
    return columns;
}

// The address on one line, as a payee's or a withholder's address is kept.
inline QString oneLineAddress()
{
    return kBuilding + QStringLiteral(" ห้อง ") + kRoom + QStringLiteral(" ชั้น ") + kFloor + QStringLiteral(" เลขที่ ")
        + kNumber + QStringLiteral(" หมู่ ") + kMoo + QLatin1Char(' ') + kSoi + QLatin1Char(' ') + kRoad
        + QLatin1Char(' ') + kSubDistrict + QLatin1Char(' ') + kDistrict + QLatin1Char(' ') + kProvince
        + QLatin1Char(' ') + kPostcode;
}

// The address without the room and the moo (125 characters): as an
// employee living in an office tower's flats gives it.
inline QString homeAddress()
{
    return kBuilding + QStringLiteral(" ชั้น ") + kFloor + QStringLiteral(" เลขที่ ") + kNumber + QLatin1Char(' ') + kSoi
        + QLatin1Char(' ') + kRoad + QLatin1Char(' ') + kSubDistrict + QLatin1Char(' ') + kDistrict + QLatin1Char(' ')
        + kProvince + QLatin1Char(' ') + kPostcode;
}

// The address from the house number on: what a return's attachment line
// holds of an address (the whole one is refused where it is typed there).
inline QString streetAddress()
{
    return kNumber + QStringLiteral(" หมู่ ") + kMoo + QLatin1Char(' ') + kSoi + QLatin1Char(' ') + kRoad + QLatin1Char(' ')
        + kSubDistrict + QLatin1Char(' ') + kDistrict + QLatin1Char(' ') + kProvince + QLatin1Char(' ') + kPostcode;
}

// The address from the house number on without the moo and the soi: what
// the PND1K attachment's column holds of an employee's address (the street
// address is refused where it is typed there).
inline QString roadAddress()
{
    return kNumber + QLatin1Char(' ') + kRoad + QLatin1Char(' ') + kSubDistrict + QLatin1Char(' ') + kDistrict
        + QLatin1Char(' ') + kProvince + QLatin1Char(' ') + kPostcode;
}

}  // namespace realcompany
