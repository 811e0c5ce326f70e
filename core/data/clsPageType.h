#pragma once

#include <QString>

// One printed attachment page of a return with typed lines: which grid rows
// it holds (their numbers joined by ":"), its number over all pages, the
// income type of its rows and how many rows it holds.
class clsPageType {
public:
    void SetPosition(const QString& position) { m_position = position; }
    void SetIndexAll(qint16 index) { m_indexAll = index; }
    void SetPageType(const QString& pType) { m_pageType = pType; }
    void SetIndexOfPageType(qint16 rows) { m_rows = rows; }

    qint16 GetIndexAll() const { return m_indexAll; }
    QString GetPosition() const { return m_position; }
    QString GetPageType() const { return m_pageType; }
    qint16 GetIndexOfPageType() const { return m_rows; }

private:
    QString m_position;
    qint16 m_indexAll = 0;
    QString m_pageType;
    qint16 m_rows = 0;
};
