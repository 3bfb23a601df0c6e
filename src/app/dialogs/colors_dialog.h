#pragma once

#include "app/dialogs/end_hidden.h"
#include "common/player_settings.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;

namespace vorna {

class CColorSwatch;

// The colours and the background of the main window. The settings are written only by OK.
class CColorsDialog final : public CEndsHidden<QDialog> {
public:
    static constexpr int kColorCount = 7;

    // The bitmaps on offer are those in the folder "bitmap" of the program directory.
    CColorsDialog(ColorSettings& settings, const std::filesystem::path& programDirectory, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* CreateWindowGroup();
    QWidget* CreateLevelMeterGroup();
    QWidget* CreatePresetGroup();
    void AddColorRow(QGridLayout* grid, const QString& label, int index);

    void PickColor(int index);
    void ApplyPreset(int row);

    ColorSettings& m_settings;
    std::vector<std::string> m_bitmapNames; // as they are listed; the first is empty
    std::array<CColorSwatch*, kColorCount> m_swatches{};
    QComboBox* m_pBitmap = nullptr;
    QCheckBox* m_pSyncRomName = nullptr;
    CLastDialog m_lastPicker;
};

} // namespace vorna
