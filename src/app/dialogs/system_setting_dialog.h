#pragma once

#include "app/dialogs/end_hidden.h"
#include "common/player_settings.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace vorna {

// The folders, the ROM check and the way OPL chips are played. The settings are written only by OK.
class CSystemSettingDialog final : public CEndsHidden<QDialog> {
public:
    // `softwareOplOnly` is what IsWinNT says.
    CSystemSettingDialog(PlayerSettings& settings, bool softwareOplOnly, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* CreateDirectoryGroup();
    QWidget* CreateOplGroup(bool softwareOplOnly);

    PlayerSettings& m_settings;
    QLineEdit* m_pRomsDir = nullptr;
    QLineEdit* m_pZipRomsDir = nullptr;
    QLineEdit* m_pWavDir = nullptr;
    QCheckBox* m_pRomCheck = nullptr;
    QCheckBox* m_pListTitle = nullptr;
    QButtonGroup* m_pOplChoice = nullptr;
    QLineEdit* m_pPort = nullptr;
    QCheckBox* m_pVolumeAdjust = nullptr;
    CLastDialog m_lastBox;
};

} // namespace vorna
