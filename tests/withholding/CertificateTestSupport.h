#pragma once

// The certificate tests: the shipped database with its rows (the company,
// the default rates), payees and agents, the message catalogue beside it,
// scripted message boxes and dialogs, and the window driven as a user
// drives it.

// The core's record tests lend their helpers: enabledButtons, click.
#include "RecordTestSupport.h"

#include "withholding/certificates/frmBiNaTiJai5.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace certtest {

class CertificateFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window, loaded (and shown, for the focus and the keyboard).
    frmBiNaTiJai5& window();
    // The windows and messages of a case before are gone.
    void forget();

    // A stored certificate: book, number, payee, amounts of rows 1 and 13
    // at 3 %, with the tax of row 1 as given.
    static void storeCertificate(const QString& book, const QString& number, const QString& amount1 = "1,000.00",
                                 const QString& tax1 = "30.00", const QString& amount13 = "0.00");
    static void run(const QString& sql, const std::vector<vb::Variant>& values = {});
    static int rowCount(const QString& sql);
    // SQLite's own SQL (a trigger that refuses a write).
    static void runNative(const QString& sql);
    static QString stored(const QString& column, const QString& book, const QString& number);

    // The coded messages the next `n` message dialogs show land in `codes`.
    void expectMessages(QStringList& codes, int n = 1);
    // Fills a new certificate that passes every check: payee "บริษัท ก", an
    // amount in row 1.
    void fillNew(frmBiNaTiJai5& w, const QString& amount = QStringLiteral("10,000.00"));
    static void press(forms::Form& w, int qtKey);

    std::unique_ptr<CoreTestDatabase> db;
    vb::ScriptedMsgBox msgs;
    std::unique_ptr<forms::ScriptedDialogs> dialogs;
};

using recordtest::click;
using recordtest::enabledButtons;

}  // namespace certtest
