#pragma once

#include "vat/registers/VatRegisterFeature.h"

// The sales register's button "นำเข้าข้อมูล": the month's receipts and
// delivery orders, of the month and year picked in the lists, replace the
// lines; it is enabled with the entry boxes.
class VatMonthImport : public VatRegisterFeature {
public:
    explicit VatMonthImport(VatRegisterWindow& window);

    void enableControls(bool enabled) override;

private:
    void importMonth();

    VatRegisterWindow& m_window;
};
