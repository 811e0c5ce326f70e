#pragma once

#include "core/returns/ReportViewerMember.h"
#include "platform/forms/Form.h"
#include "platform/reportview/ReportViewer.h"

#include <QString>

#include <memory>

namespace ado {
class Recordset;
}
namespace reports {
class Report;
}

// A child window of the main window that shows one official form in the
// report viewer. Creating it opens its layout (a missing or unreadable
// file raises vb::Error naming the file, and no window is made); the
// opener (`forms::New<ReportViewerWindow>(member)`) fills the layout's objects through Report() and, for a pages
// member, hands its page rows to `rs`, then shows the window. A pages
// member shown with no `rs` binds an empty recordset. Every print makes
// new windows; each owns its report.
class ReportViewerWindow : public forms::Form {
public:
    explicit ReportViewerWindow(ReportViewerMember member);
    ~ReportViewerWindow() override;

    reports::ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};
    std::shared_ptr<ado::Recordset> rs;

    reports::Report& Report();
    const ReportViewerRow& row() const { return m_row; }

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& Cancel);

    const ReportViewerRow& m_row;
    std::unique_ptr<reports::Report> m_report;
    std::shared_ptr<void> m_escapeCloses;
};
