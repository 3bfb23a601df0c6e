#pragma once

#include "app/dialogs/end_hidden.h"
#include "common/player_settings.h"

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace vorna {

// The sound device, its rate and its buffering. The settings are written only by OK.
class CDeviceSettingDialog final : public CEndsHidden<QDialog> {
public:
    CDeviceSettingDialog(PlayerSettings& settings, std::vector<std::string> deviceNames, QWidget* parent = nullptr);

    void accept() override;

private:
    bool CheckRange(QLineEdit* edit);

    PlayerSettings& m_settings;
    std::vector<std::string> m_deviceNames; // as they are listed
    QComboBox* m_pDevice = nullptr;
    QComboBox* m_pRate = nullptr;
    QLineEdit* m_pBlockTime = nullptr;
    QLineEdit* m_pBlockCount = nullptr;
    CLastDialog m_lastBox;
};

} // namespace vorna
