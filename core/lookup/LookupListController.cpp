/*
 * Runs a lookup dialog and keeps the row picked in it. The constructor loads the window, the
 * setters prepare it, and Initialize reads the rows and shows it modally. Picking or closing
 * unloads the window, and the Unload listener copies the values out before m_window becomes null.
 * The setters and Initialize therefore belong before the close, GetDescA and GetTrimDescA after
 * it.
 */
#include "core/lookup/LookupListController.h"

#include "core/lookup/LookupListForm.h"
#include "core/lookup/PickGestures.h"
#include "core/messages/DatabaseFailureBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/ListItem.h"
#include "platform/vb/Error.h"

LookupListController::LookupListController(LookupListForm& window) : m_window(&window)
{
    isSelect = false;
    for (auto& listener : PickGestures::watch(window.ListView1, [this] { pick(); }, [this] { close(); }))
        keep(std::move(listener));
    // A cancelled unload leaves the window open, so nothing is taken yet.
    keep(window.Unload.listen([this](int& cancel) {
        if (cancel == 0)
            setPickedValues();
    }));
    forms::Load(window);
}

LookupListController::~LookupListController()
{
    // Dropping the listeners first keeps this unload from running setPickedValues.
    m_listeners.clear();
    if (m_window && m_window->IsLoaded())
        forms::Unload(*m_window);
}

void LookupListController::AssignSQL(const QString& sSql)
{
    m_window->Adodc1.setRecordSource(sSql);
}

void LookupListController::SetCon(ado::Connection* Connect)
{
    m_connection = Connect;
    m_connectionSet = true;
}

void LookupListController::AssignCon(const QString& Connect)
{
    m_window->Adodc1.setConnectionString(Connect);
}

void LookupListController::setTitle(const QString& sTitle)
{
    m_window->setCaption(sTitle);
    m_window->lblTitle.setCaption(sTitle);
}

void LookupListController::setColumnID(const QString& strcol)
{
    m_window->ColumnID = strcol;
}

void LookupListController::setColumnName(const QString& strcol)
{
    m_window->ColumnName = strcol;
}

void LookupListController::Initialize()
{
    try {
        m_window->Adodc1.Refresh();
        m_window->fill_listView_detailheader(Header_Name);
        m_window->showDataList();
    } catch (...) {
        // The dialog isn't shown after a failed read; the window stays loaded until the destructor
        // unloads it.
        ShowDatabaseFailure(vb::toError(std::current_exception()), DatabaseStep::Read);
        return;
    }
    m_window->Show(forms::vbModal);
}

void LookupListController::pick()
{
    // Set before the unload, because setPickedValues reads it while the window closes.
    isSelect = true;
    forms::Unload(*m_window);
}

void LookupListController::close()
{
    forms::Unload(*m_window);
}

void LookupListController::setPickedValues()
{
    // With three columns, entry 0 is the row's trimmed text, 1 and 2 its subitems, and 3 stays
    // empty. Without a pick all four are empty.
    const int columns = m_window->columnCount();
    // One entry per column, and one more that stays empty.
    m_values = QStringList(columns + 1, QString());
    if (isSelect) {
        if (const forms::ListItem* row = m_window->ListView1.SelectedItem()) {
            m_values[0] = row->Text().trimmed();
            for (int k = 1; k < columns; ++k)
                m_values[k] = row->SubItems(k);
        }
    }
    // The dialog goes once it has closed.
    m_listeners.clear();
    m_window = nullptr;
}

QString LookupListController::GetDescA(qint16 index) const
{
    return index >= 0 && index < m_values.size() ? m_values.at(index) : QString();
}

QString LookupListController::GetTrimDescA(qint16 index) const
{
    return GetDescA(index).trimmed();
}
