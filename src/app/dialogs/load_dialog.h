#pragma once

#include "app/settings_file.h"
#include "common/message_sink.h"
#include "files/title_table.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QTreeWidget;

namespace vorna {

// The list of all titles, from which the user picks the one to play. All that it is handed outlives it.
class CLoadDialog final : public QDialog {
public:
    // `selInfo` follows what the user does, also if the dialog is cancelled. An empty `availability` is filled, by a
    // search of the ROM folders if RomCheck is on; whoever keeps it for the next dialog saves that search. `messages`
    // hears of a title list that could not be written.
    CLoadDialog(const PlayerSettings& settings, const CTitleData& titleData, SelInfo& selInfo,
                std::vector<AvailabilityEntry>& availability, CMessageSink& messages, QWidget* parent = nullptr);

    // Null unless the dialog was accepted.
    const TitleRecord* GetSelectedTitle() const { return m_pSelected; }

    void accept() override;

private:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    void CreateList(const ColorSettings& colors);
    QLayout* CreateControls(const ColorSettings& colors);
    void FollowChoice(QComboBox* combo, int& code);

    void FillList();
    void ShowRows();
    void SelectLastTitle();
    void OnColumnClick(int column);
    void SaveList(const QString& defaultName, std::string (*formatLine)(const TitleRecord&));

    SelInfo& m_selInfo;
    const std::vector<AvailabilityEntry>& m_availability;
    CMessageSink& m_messages;
    QTreeWidget* m_pList = nullptr;
    std::vector<int> m_rows; // indexes of TitleTable, as they are listed
    const TitleRecord* m_pSelected = nullptr;
};

} // namespace vorna
