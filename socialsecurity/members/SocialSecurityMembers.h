#pragma once

#include "core/returns/ReturnPrintPlan.h"
#include "socialsecurity/members/EmployerBlock.h"

#include <QString>

#include <map>

// Which control array holds a form's filing-date button.
enum class CalendarButtons {
    ListCompType,  // cmdListCompType
    CmdField,      // CmdField, enabled with the boxes by the controller
};

// What one social-security form states of itself: its window and title,
// its header table's record source in box order, the boxes the family
// works on, its line table, where its filing-date button lives, and its
// labels. The forms are SocialSecurityForm with one of these each (their
// own controls and steps in a subclass); the family's behaviour is the
// base's.
struct SocialSecurityMembers {
    QString windowName;    // "frmSPS110"
    QString title;         // lblTitle, starting with a blank
    QString recordSource;  // the header's columns in box order, FROM, ORDER BY
    QString headerTable;   // the table of the record source, keyed by ID
    int boxCount = 0;

    socialsecurity::EmployerBoxes employer;
    int payName = -1;
    int payPosition = -1;
    int printDate = -1;
    int id = -1;

    // The lines' table, deleted with the header by their SPS_ID.
    QString lineTable;
    CalendarButtons calendar = CalendarButtons::ListCompType;
    // The viewers the form's print opens, in order.
    returns::PrintPlan printPlan;
    // Adodc1 ("select * from PUHARK") is refreshed with the signers.
    bool hasPuharkSource = true;

    // The message codes of the labels (lblName index: code); the
    // required-field check names an empty box by the label of its index.
    std::map<int, QString> labelCodes;
    // The label of the filing date ("วันที่"); -1: none.
    int dateLabel = -1;
};
