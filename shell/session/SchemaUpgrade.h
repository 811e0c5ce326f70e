#pragma once

#include <QString>
#include <QStringList>

// Brings a database made by an earlier release up to the shape this one
// needs: missing columns, widened text columns, unique indexes on the
// document numbers and the certificates' key. Runs on gConnection at every
// start; each change tests the database first, so an up-to-date database
// is not touched.
//
// Every change is one unit, made whole or not at all. A unit that fails is
// reported with its statement and the database's reason, and the rest still
// run; because each unit tests for its own result, the next start tries
// the failed ones again (duplicate invoice numbers block only their index
// until they are put right).
class SchemaUpgrade {
public:
    struct Failure {
        QString statement;
        QString reason;
    };

    // The steps in their order.
    void Run();

    const QList<Failure>& Failures() const { return m_failures; }
    // The statements that ran (or were tried), in order.
    const QStringList& Executed() const { return m_executed; }

    void UpgradeWithholdingColumns();
    void UpgradeChequePayWidth();
    void UpgradeRunningNumber();
    void UpgradeVatIdWidth();
    void UpgradeBranchColumns();
    void UpgradeSocialSecurityRate();
    void UpgradeSocialSecurityBranchWidth();
    void UpgradeReturnLinkAmounts();

private:
    void UpgradeChequeLogo();
    void UpgradeBankLayout();
    void UpgradeNameWidths();
    void UpgradeDocumentIndexes();
    void UpgradeCertificateKey();
    void UpgradePurchaseOrderLineId();
    // Adds the columns after `statements` when `column` is missing in `table`.
    void AddWhenMissing(const QString& table, const QString& column, const QStringList& statements);
    // Runs the statements as one unit; false (and reported) when one fails.
    bool RunUnit(const QStringList& statements);
    // True when `table` has an index named `index` (letter case ignored);
    // the table's key is not counted. False when the table is missing.
    static bool IndexExists(const QString& table, const QString& index);

    QList<Failure> m_failures;
    QStringList m_executed;
};
