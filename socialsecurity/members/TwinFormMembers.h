#pragma once

#include "socialsecurity/members/SocialSecurityMembers.h"

// The SPS1-03/1 and SPS6-09 forms: the same 22 header columns over their
// own tables, boxes numbered alike.
namespace twinform {

enum Box : int {
    BoxEmployer = 0,
    BoxPayName = 1,
    BoxPayPosition = 2,
    BoxPrintDate = 3,
    BoxId = 4,
    BoxAddress = 5,
    BoxPostcode = 6,
    BoxPhone = 7,
    BoxFax = 8,
    BoxBranch = 9,
    BoxAccount = 10,
    BoxAccountBranch = 11,
    BoxFirstAddressPart = 12,  // 12..21: building .. province
    BoxCount = 22,
};

// A twin's members: its window, title and header table.
SocialSecurityMembers Members(const QString& windowName, const QString& title, const QString& table);

}  // namespace twinform
