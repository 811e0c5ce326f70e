/*
 * Holds two fixed sets of Thai captions for the same five income types, one for the totals page
 * and one for the grid's legend.
 */
#include "withholding/returns/EmployeeIncomeTypes.h"

namespace lineentry {

// Entry 0 is type 1, so a type's caption is at its number less one.
const QStringList& EmployeeTotalsCaptions()
{
    // Built on the first call and shared by later ones, so callers may keep the reference.
    static const QStringList captions = {
        QStringLiteral("1. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีทั่วไป"),
        QStringLiteral("2. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีได้รับอนุมัติจาก     "
                       "กรมสรรพกรใหัหักอัตราร้อยละ 3"),
        QStringLiteral("3. เงินได้ตามมาตรา 40(1)(2) กรณีนายจ้างจ่ายให้ครั้งเดียวเพราะเหตุ           ออกจากงาน"),
        QStringLiteral("4. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้เป็นผู้อยู่ในประเทศไทย"),
        QStringLiteral("5. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้มิได้เป็นผู้อยู่ในประเทศไทย"),
    };
    return captions;
}

const std::vector<QString>& EmployeeLegendCaptions()
{
    // Kept apart from the totals captions because the blanks differ: those in type 3 fall at
    // another word here. Trimming or merging the texts would move the legend's line breaks.
    static const std::vector<QString> texts = {
        QStringLiteral("1. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีทั่วไป"),
        QStringLiteral("2. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีได้รับอนุมัติ           จากกรมสรรพกรใหัหักอัตราร้อยละ 3"),
        QStringLiteral("3. เงินได้ตามมาตรา 40(1)(2) กรณีนายจ้างจ่ายให้ครั้งเดียวเพราะ                 เหตุออกจากงาน"),
        QStringLiteral("4. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้เป็นผู้อยู่ในประเทศไทย "),
        QStringLiteral("5. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้มิได้เป็นผู้อยู่ในประเทศ     ไทย            "),
    };
    return texts;
}

}  // namespace lineentry
