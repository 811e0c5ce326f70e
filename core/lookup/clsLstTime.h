#pragma once

#include <QString>

#include <memory>
#include <vector>

class frmListTime;

// A pick list of the times of day from 07:00 to 22:00 every half hour.
// Create, Title, Initialize, then GetCode: the highlighted time when the
// user picked (double-click, Enter or Esc), else the empty text.
class clsLstTime {
public:
    clsLstTime();
    ~clsLstTime();
    clsLstTime(const clsLstTime&) = delete;
    clsLstTime& operator=(const clsLstTime&) = delete;

    bool isSelect = false;

    void setTitle(const QString& sTitle);
    // Accepted for the same order of calls as the other lists; no use.
    void AssignCon(const QString&) {}
    void AssignSQL(const QString&) {}
    void Initialize();
    QString GetCode() const { return m_code; }

    frmListTime& window() { return *m_frmLOV; }

private:
    frmListTime* m_frmLOV;
    QString m_code;
    std::vector<std::shared_ptr<void>> m_listeners;
};
