#pragma once

#include "platform/reports/Layout.h"

#include <QString>

namespace reports {

// Reads the plain-text layout format of the program's reports. A layout is
// written by hand, one statement a line:
//
//   layout 1
//   title "ใบแนบ ภ.ง.ด.3"
//   page A4 landscape                  (A3 A4 A5 B5 Letter Legal, or 241x279)
//   margins 0 0 0 0                    (left top right bottom, mm)
//   font "AngsanaUPC" 14               (the default font: face, points, styles)
//   style amount align=right format="#,##0"   (attributes shared by name)
//   section Details name=Section3 height=190 newpageafter
//   section Details height=190 landscape   (its pages turned, whatever `page` says)
//     text 10 5 60 6 "ชื่อ" bold             (anonymous static text)
//     text TextPayName 20 5 60 6              (a text that code sets)
//     field pthname1 30 12 80 6               (bound to the column of that name)
//     field Amount1 110 12 30 6 source=typeamount11 style=amount
//     line 10 20 200 20 width=0.3 stroke=dot
//     box 10 30 50 20 radius=2 fill=#e6e6e6
//     charbox TaxId 100 5 60 6 groups=1-4-5-2-1 dash source=vat_id
//     tick PicM1 12 40 4 4 box suppress
//     picture picLogo 5 5 25 25
//     special 250 200 40 6 "หน้า {page}/{pages}"
//     repeat i=1..6 dy=21.5
//       field pthname{i} 30 40 80 6
//     end
//
// Geometry is x, y, width, height in millimetres (x1 y1 x2 y2 for lines),
// from the left margin and the section's top. A line starting with "#" is a
// comment. Faults raise error 321 naming the file and the line.
class LayoutParser {
public:
    // From a file or a Qt resource (":/..."); a missing one raises 53.
    static Layout readFile(const QString& path);
    static Layout parse(const QString& text, const QString& sourceName,
                        const QString& folder = QString());
};

}  // namespace reports
