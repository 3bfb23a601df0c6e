#pragma once

#include "app/dialogs/end_hidden.h"
#include "app/dialogs/file_dialog.h"
#include "app/settings_file.h"
#include "common/message_sink.h"
#include "files/title_table.h"

#include <QDialog>
#include <QIcon>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QTreeWidget;

namespace vorna {

// The list of all titles, from which the user picks the one to play. All that it is handed outlives it.
//
// The player keeps one for good. Qt's style caches what it draws under a key of each widget's palette, and each new
// widget with colours of its own has a new key, so a new dialog for every load would leave behind cache entries that
// are never drawn again.
class CLoadDialog final : public CEndsHidden<QDialog> {
public:
    // `selInfo` follows what the user does, also if the dialog is cancelled. An empty `availability` is filled, by a
    // search of the ROM folders if RomCheck is on; whoever keeps it for the next dialog saves that search. `messages`
    // hears of a title list that could not be written.
    CLoadDialog(const PlayerSettings& settings, const CTitleData& titleData, SelInfo& selInfo,
                std::vector<AvailabilityEntry>& availability, CMessageSink& messages, QWidget* parent = nullptr);

    // Before the dialog is opened again: lists the titles anew from `selInfo`, `availability` (searching the folders
    // again if it was emptied) and the colours of the settings, and forgets the last choice.
    void Refresh();

    // Null unless the dialog was accepted since the last Refresh.
    const TitleRecord* GetSelectedTitle() const { return m_pSelected; }

    void accept() override;

private:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    void CreateList();
    QLayout* CreateControls();
    void FollowChoice(QComboBox* combo, int& code);
    void ShowChoices();

    void FillList();
    void ShowRows();
    void SelectLastTitle();
    void OnColumnClick(int column);
    void SaveList(const QString& defaultName, std::string (*formatLine)(const TitleRecord&));

    const PlayerSettings& m_settings;
    const CTitleData& m_titleData;
    SelInfo& m_selInfo;
    std::vector<AvailabilityEntry>& m_availability;
    CMessageSink& m_messages;
    const QIcon m_marks[2]; // for a set that is there, and for one that is missing
    QTreeWidget* m_pList = nullptr;
    QComboBox* m_pKinds = nullptr;
    QComboBox* m_pFilters = nullptr;
    QCheckBox* m_pAvailable = nullptr;
    std::vector<int> m_rows; // indexes of TitleTable, as they are listed
    const TitleRecord* m_pSelected = nullptr;
    CLastDialog m_saveDialog;
};

} // namespace vorna
